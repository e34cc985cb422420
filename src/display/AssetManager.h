#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "display/Texture.h"
#include "display/TextureAtlas.h"

namespace display {

// A store of textures by name. Queue embedded blobs or a folder, then
// loadQueue(): a worker thread decodes the items while the frames go on, and
// a zero-delay timer each frame hands what it finished to the UI thread, so a
// loading bar fed by the progress moves. Atlases queued for later are decoded
// the same way once prepared. Atlas sub-textures and single pictures share
// one name space. A name that is not there yields nothing.
class AssetManager {
 public:
  explicit AssetManager(double scaleFactor = 1);
  ~AssetManager();
  AssetManager(const AssetManager&) = delete;
  AssetManager& operator=(const AssetManager&) = delete;

  [[nodiscard]] double scaleFactor() const { return mScaleFactor; }

  // When an atlas is decoded: with the queue, or later (their maps are read
  // at once, so their names are known), which keeps atlases a screen does not
  // use out of memory until they are prepared or one of their pictures is
  // asked for.
  enum class Load { WITH_QUEUE, ON_FIRST_USE };
  // The bytes must stay valid until loading is done (compiled-in data does).
  void enqueueAtlas(std::string name, std::span<const std::uint8_t> image, std::span<const std::uint8_t> xml,
                    Load when = Load::WITH_QUEUE);
  void enqueueTexture(std::string name, std::span<const std::uint8_t> image);
  void enqueueAtlasFiles(std::string name, std::string imageFile, std::string xmlFile, Load when = Load::WITH_QUEUE);
  // Atlases queued for later and not yet in the store.
  [[nodiscard]] std::size_t numDeferredAtlases() const { return mLater.size(); }
  // Decodes atlases queued for later on a worker while the frames go on (one
  // a frame where there are no threads): those named, or every one for none.
  // onProgress gets the ratio of them in the store after each one, and 1 once
  // all are (on the next frame when they already are), on the UI thread
  // between frames. A set of pictures is switched this way: removeAtlas() the
  // old ones, queue the new ones for later, prepare them and show them at 1.
  void prepareAtlases(std::vector<std::string> atlases = {}, std::function<void(double)> onProgress = {});
  // None of the named atlases (for none: of any) is still to be decoded.
  [[nodiscard]] bool atlasesReady(const std::vector<std::string>& atlases = {}) const;
  // Pictures decoded on the calling thread so far (the UI thread decodes none
  // where there is a worker).
  [[nodiscard]] static std::size_t decodesOnThisThread();
  // Every picture of the folder: "a.png" with "a.xml" beside it is an atlas,
  // any other picture a texture named after its file without extension.
  void enqueueFolder(const std::string& path);
  [[nodiscard]] std::size_t numQueuedAssets() const { return mQueue.size(); }

  // onProgress gets a ratio in (0, 1] after each item, and 1 once the queue
  // is done (also for an empty queue, on the next frame), always on the UI
  // thread between frames. Items queued while loading wait for the next call.
  void loadQueue(std::function<void(double)> onProgress);
  // When set (the default: headless runs and tests), each frame waits for the
  // next item, so exactly one completes per frame whatever the machine; in a
  // window a frame takes what the worker finished and never blocks.
  static void setWaitForWorker(bool wait);
  // The same, all at once (tools and tests).
  void loadQueueNow(const std::function<void(double)>& onProgress = {});
  [[nodiscard]] bool isLoading() const { return mLoading; }

  // nullptr when missing; reported once on stderr.
  [[nodiscard]] std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // nullptr when missing, silently (probing for optional art).
  [[nodiscard]] std::shared_ptr<Texture> findTexture(const std::string& name) const;
  [[nodiscard]] std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
  [[nodiscard]] std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
  void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
  void addAtlas(const TextureAtlas& atlas);
  void removeTexture(const std::string& name);
  // Drops the textures of what was queued under `name` (an atlas, or a
  // picture), loaded, being decoded or still waiting: a set of pictures
  // swapped for another is freed once no image shows it.
  void removeAtlas(const std::string& name);
  void purge();

  // Problems met while loading (unreadable pictures or maps), in order.
  [[nodiscard]] const std::vector<std::string>& errors() const { return mErrors; }

 private:
  struct Item {
    std::string name;
    std::span<const std::uint8_t> image, xml;
    std::string imageFile, xmlFile;
  };
  // An item's textures (or why there are none), made on any thread.
  struct Decoded {
    std::string name;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
    std::string error;
  };
  class Worker;
  // An atlas queued for later: wanted once prepared or asked for.
  struct Later {
    Item item;
    std::vector<std::string> names;
    enum class State { WAITING, WANTED, DECODING } state = State::WAITING;
  };
  struct Preparing {
    std::vector<std::string> atlases;
    std::function<void(double)> onProgress;
    double reported = 0;
  };
  static Decoded decode(const Item& item, double scaleFactor);
  // On the UI thread: the textures join the store (their pages go to the
  // renderers at once), an error is recorded.
  void keep(Decoded decoded) const;
  void nextFrame();
  void step();
  void defer(Item item);
  // The named atlases still waiting are to be decoded.
  void want(const std::vector<std::string>& atlases) const;
  void nextPrepareFrame();
  // Hands the wanted atlases to a worker unless one is busy.
  void startPreparing() const;
  // What the worker finished (waiting for the next one when `wait`).
  void takePrepared(bool wait) const;
  void prepareStep();
  // Every atlas queued for later is decoded now (by the worker, while the
  // UI thread waits) once one holds `name` (or, as a prefix, a name starting with it).
  void finishLater(const std::string& name, bool prefix) const;
  [[nodiscard]] bool isLater(const std::string& atlas) const;

  double mScaleFactor;
  std::vector<Item> mQueue;
  mutable std::vector<Later> mLater;
  mutable std::unique_ptr<Worker> mLaterWorker;
  // The atlases the worker decodes, in its order, and how many it handed over.
  mutable std::vector<std::string> mLaterDecoding;
  mutable std::size_t mLaterTaken = 0;
  std::vector<Preparing> mPreparing;
  std::uint64_t mPrepareTimer = 0;
  mutable std::map<std::string, std::shared_ptr<Texture>> mTextures;
  // The texture names each loaded item brought, by the item's name.
  mutable std::map<std::string, std::vector<std::string>> mItemTextures;
  mutable std::vector<std::string> mErrors;
  bool mLoading = false;
  std::size_t mLoaded = 0;
  std::size_t mTotal = 0;
  std::function<void(double)> mOnProgress;
  std::uint64_t mTimer = 0;
  std::unique_ptr<Worker> mWorker;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace display
