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
// loading bar fed by the progress moves. Atlas sub-textures and single
// pictures share one name space. A name that is not there yields nothing.
class AssetManager {
 public:
  explicit AssetManager(double scaleFactor = 1);
  ~AssetManager();
  AssetManager(const AssetManager&) = delete;
  AssetManager& operator=(const AssetManager&) = delete;

  [[nodiscard]] double scaleFactor() const { return mScaleFactor; }

  // When an atlas is decoded: with the queue, or only once a picture of it
  // or of another such atlas is first asked for (their maps are read at once,
  // so their names are known), which keeps atlases a screen does not use out
  // of memory.
  enum class Load { WITH_QUEUE, ON_FIRST_USE };
  // The bytes must stay valid until loading is done (compiled-in data does).
  void enqueueAtlas(std::string name, std::span<const std::uint8_t> image, std::span<const std::uint8_t> xml,
                    Load when = Load::WITH_QUEUE);
  void enqueueTexture(std::string name, std::span<const std::uint8_t> image);
  void enqueueAtlasFiles(std::string name, std::string imageFile, std::string xmlFile, Load when = Load::WITH_QUEUE);
  // Atlases waiting for their first use.
  [[nodiscard]] std::size_t numDeferredAtlases() const { return mDeferred.size(); }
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
  // picture), loaded or still waiting for its first use: a set of pictures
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
  static Decoded decode(const Item& item, double scaleFactor);
  // On the UI thread: the textures join the store, an error is recorded.
  void keep(Decoded decoded) const;
  void nextFrame();
  void step();
  void defer(Item item);
  // Decodes every deferred atlas once one holds `name` (or, as a prefix, any
  // name starting with it).
  void loadDeferred(const std::string& name, bool prefix) const;

  double mScaleFactor;
  std::vector<Item> mQueue;
  // Loaded on first use: the atlas items and the names each one holds.
  mutable std::vector<std::pair<Item, std::vector<std::string>>> mDeferred;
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
