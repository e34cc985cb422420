/*
 * Loads pictures and atlases and hands out their textures by name. Items queued for loading are
 * decoded by a Worker thread, and a timer step on the UI thread takes the results, lets keep()
 * upload and store them, and reports progress. Atlases meant for first use wait in mLater with
 * just their texture names known; prepareAtlases() decodes them ahead over several frames, while a
 * lookup that needs one blocks until all are done. Timer callbacks and progress loops check
 * mAlive, because the store may be destroyed in between.
 */
#include "display/AssetManager.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "display/Diagnostics.h"
#include "platform/core/Timers.h"

namespace display {

namespace fs = std::filesystem;

namespace {
// Shared by all stores. When set, a step waits for exactly one item, so each frame brings one;
// otherwise it takes what is finished and never blocks.
bool waitForWorker = true;
// One counter per thread, so a caller can tell whether decoding ran on its own thread or on a
// worker.
thread_local std::size_t decodedHere = 0;

// The image decoders set themselves up on first use, which is not safe on two
// threads at once; once set up, decoding is.
void prepareDecoders() {
  // A function's static is initialised once, and other threads arriving meanwhile wait for it. It
  // is called before a Worker is created.
  static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
  (void)ready;
}
}  // namespace

// Decodes the items in order on its own thread; the UI thread takes the
// results. Stopping waits for the item being decoded, then drops the rest.
class AssetManager::Worker {
 public:
  Worker(std::vector<Item> items, double scaleFactor) : mItems(std::move(items)), mScaleFactor(scaleFactor) {
    try {
      // Assigned in the body, when the mutex, the condition and the queue that run() uses already
      // exist.
      mThread = std::thread([this] {
        run();
        // SDL keeps per-thread data (its error text) that only its own threads free.
        SDL_TLSCleanup();
      });
    } catch (const std::system_error&) {
      // No thread to be had: take() decodes one item a frame itself.
    }
  }
  ~Worker() {
    {
      std::lock_guard lock(mMutex);
      mStop = true;
    }
    // Joined without holding the mutex, which run() needs to hand over its current item and see
    // the stop flag.
    if (mThread.joinable()) mThread.join();
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The finished items: the next one, waiting for it, or whatever is there.
  std::vector<Decoded> take(bool wait) {
    std::vector<Decoded> out;
    if (!mThread.joinable()) {
      // Without a thread each call decodes one item here, whatever `wait` says, and returns
      // nothing once all are done.
      if (mNext < mItems.size()) out.push_back(decode(mItems[mNext++], mScaleFactor));
      return out;
    }
    std::unique_lock lock(mMutex);
    // Waiting needs an item still to come, or it would never end. The callers count what they took
    // and drop the worker after the last one.
    if (wait) mReady.wait(lock, [this] { return !mDone.empty(); });
    const std::size_t n = wait ? 1 : mDone.size();
    for (std::size_t i = 0; i < n; ++i) {
      out.push_back(std::move(mDone.front()));
      mDone.pop_front();
    }
    return out;
  }

 private:
  void run() {
    for (const Item& item : mItems) {
      {
        std::lock_guard lock(mMutex);
        if (mStop) return;
      }
      // Decoded outside the lock, so take() is not held up by a picture in work. A failed item is
      // handed over too, with its error, which keeps the callers' counts right.
      Decoded decoded = decode(item, mScaleFactor);
      std::lock_guard lock(mMutex);
      mDone.push_back(std::move(decoded));
      mReady.notify_one();
    }
  }

  const std::vector<Item> mItems;
  const double mScaleFactor;
  std::size_t mNext = 0;  // without a thread only
  std::mutex mMutex;
  std::condition_variable mReady;
  std::deque<Decoded> mDone;
  bool mStop = false;
  std::thread mThread;
};

void AssetManager::setWaitForWorker(bool wait) {
  waitForWorker = wait;
}

AssetManager::AssetManager(double scaleFactor) : mScaleFactor(scaleFactor) {}

AssetManager::~AssetManager() {
  *mAlive = false;
  // The flag is lowered before this, so a callback loop still running on its own copy of it stops.
  // Resetting the workers below blocks until the picture each one is decoding is finished.
  if (mTimer) platform::Timers::current().cancel(mTimer);
  if (mPrepareTimer) platform::Timers::current().cancel(mPrepareTimer);
  mWorker.reset();
  mLaterWorker.reset();
}

std::size_t AssetManager::decodesOnThisThread() {
  return decodedHere;
}

void AssetManager::enqueueAtlas(std::string name, std::span<const std::uint8_t> image,
                                std::span<const std::uint8_t> xml, Load when) {
  Item item{std::move(name), image, xml, {}, {}};
  if (when == Load::ON_FIRST_USE) {
    defer(std::move(item));
  } else {
    mQueue.push_back(std::move(item));
  }
}

void AssetManager::defer(Item item) {
  // The map is parsed right away, without its image, to learn which texture names the atlas will
  // bring; finishLater() needs them to find out whether a lookup concerns it. An atlas whose map
  // cannot be parsed is recorded as an error and not deferred.
  std::string text;
  if (item.xmlFile.empty()) {
    text.assign(reinterpret_cast<const char*>(item.xml.data()), item.xml.size());
  } else {
    std::ifstream in(item.xmlFile, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<TextureAtlas::Entry> entries;
  std::string imagePath, error;
  if (!TextureAtlas::parseXml(text, entries, imagePath, error)) {
    mErrors.push_back(item.name + ": atlas map: " + error);
    return;
  }
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (auto& e : entries)
    names.push_back(std::move(e.name));
  mLater.push_back(Later{std::move(item), std::move(names)});
}

bool AssetManager::isLater(const std::string& atlas) const {
  return std::any_of(mLater.begin(), mLater.end(), [&](const Later& l) { return l.item.name == atlas; });
}

bool AssetManager::atlasesReady(const std::vector<std::string>& atlases) const {
  // No names means all deferred atlases. A name that is not deferred counts as ready, even if it
  // was never queued; one being decoded does not, as it stays in mLater until its result is taken.
  if (atlases.empty()) return mLater.empty();
  return std::none_of(atlases.begin(), atlases.end(), [&](const std::string& a) { return isLater(a); });
}

void AssetManager::prepareAtlases(std::vector<std::string> atlases, std::function<void(double)> onProgress) {
  if (atlases.empty()) {
    for (const Later& l : mLater)
      atlases.push_back(l.item.name);
  }
  // Names that are loaded or unknown are dropped. If none are left, the callback still gets its
  // 1.0, but from the next frame and not from within this call.
  std::erase_if(atlases, [&](const std::string& a) { return !isLater(a); });
  want(atlases);
  mPreparing.push_back({std::move(atlases), std::move(onProgress)});
  startPreparing();
  if (!mPrepareTimer) nextPrepareFrame();
}

void AssetManager::want(const std::vector<std::string>& atlases) const {
  for (Later& l : mLater) {
    // Marks waiting atlases alone; one already being decoded keeps its state and is not decoded
    // twice.
    if (l.state == Later::State::WAITING && std::find(atlases.begin(), atlases.end(), l.item.name) != atlases.end())
      l.state = Later::State::WANTED;
  }
}

void AssetManager::nextPrepareFrame() {
  std::weak_ptr<bool> alive = mAlive;
  mPrepareTimer = platform::Timers::current().after(0, [this, alive] {
    // The timer may outlive the store, so the flag is asked before `this` is touched.
    if (auto a = alive.lock(); a && *a) prepareStep();
  });
}

void AssetManager::startPreparing() const {
  // One worker at a time: atlases wanted meanwhile keep their mark, and takePrepared() starts them
  // when this batch is through.
  if (mLaterWorker) return;
  std::vector<Item> items;
  mLaterDecoding.clear();
  mLaterTaken = 0;
  for (Later& l : mLater) {
    if (l.state != Later::State::WANTED) continue;
    l.state = Later::State::DECODING;
    // Copied, not moved: the entry stays in mLater, so the atlas counts as not ready and its names
    // can be found until the result is in.
    items.push_back(l.item);
    mLaterDecoding.push_back(l.item.name);
  }
  if (items.empty()) return;
  prepareDecoders();
  mLaterWorker = std::make_unique<Worker>(std::move(items), mScaleFactor);
}

void AssetManager::takePrepared(bool wait) const {
  if (!mLaterWorker) return;
  for (auto& decoded : mLaterWorker->take(wait)) {
    // Counts dropped results as well, because the count tells when the worker has nothing left to
    // deliver.
    ++mLaterTaken;
    // Removed (or queued again) while it was being decoded: not wanted as it is.
    const auto it = std::find_if(mLater.begin(), mLater.end(), [&](const Later& l) {
      return l.item.name == decoded.name && l.state == Later::State::DECODING;
    });
    if (it == mLater.end()) continue;
    mLater.erase(it);
    keep(std::move(decoded));
  }
  if (mLaterTaken < mLaterDecoding.size()) return;
  mLaterWorker.reset();
  // Goes on with what was marked as wanted during the batch.
  startPreparing();
}

void AssetManager::prepareStep() {
  mPrepareTimer = 0;
  takePrepared(waitForWorker);
  // Progress for each caller; the callbacks may prepare more or destroy the store.
  std::vector<std::pair<std::function<void(double)>, double>> reports;
  for (auto it = mPreparing.begin(); it != mPreparing.end();) {
    const auto left = std::count_if(it->atlases.begin(), it->atlases.end(), [&](const auto& a) { return isLater(a); });
    const auto all = static_cast<std::ptrdiff_t>(it->atlases.size());
    // With 4 atlases asked for and 1 still deferred this is 0.75. A list left without names is
    // complete at once.
    const double ratio = all == 0 ? 1.0 : static_cast<double>(all - left) / static_cast<double>(all);
    if (ratio >= 1) {
      reports.emplace_back(std::move(it->onProgress), 1.0);
      it = mPreparing.erase(it);
      continue;
    }
    // Reported when it is above the last frame's ratio, so frames without progress stay silent.
    if (ratio > it->reported) reports.emplace_back(it->onProgress, ratio);
    it->reported = ratio;
    want(it->atlases);  // one queued again since it was asked for
    ++it;
  }
  startPreparing();
  // The timer is set before the callbacks run: a callback that calls prepareAtlases() then starts
  // no second one, and no member is needed after a callback that destroys the store.
  if (mLaterWorker || !mPreparing.empty()) nextPrepareFrame();
  const std::shared_ptr<bool> alive = mAlive;
  for (auto& [report, ratio] : reports) {
    if (!*alive) return;
    if (report) report(ratio);
  }
}

void AssetManager::finishLater(const std::string& name, bool prefix) const {
  // A name that no deferred atlas lists costs no decoding. As a prefix, an empty name matches them
  // all.
  const bool wanted = std::any_of(mLater.begin(), mLater.end(), [&](const Later& l) {
    return std::any_of(l.names.begin(), l.names.end(),
                       [&](const std::string& n) { return prefix ? n.compare(0, name.size(), name) == 0 : n == name; });
  });
  if (!wanted) return;
  // All of them at once: the screen that needs one (the table) needs the
  // others soon. The app's screens prepare theirs ahead and never wait here.
  for (Later& l : mLater) {
    if (l.state == Later::State::WAITING) l.state = Later::State::WANTED;
  }
  startPreparing();
  // If a batch is already running, startPreparing() did nothing; the loop finishes that batch, and
  // takePrepared() then starts the newly wanted ones.
  while (mLaterWorker)
    takePrepared(true);
}

void AssetManager::enqueueTexture(std::string name, std::span<const std::uint8_t> image) {
  mQueue.push_back(Item{std::move(name), image, {}, {}, {}});
}

void AssetManager::enqueueAtlasFiles(std::string name, std::string imageFile, std::string xmlFile, Load when) {
  Item item{std::move(name), {}, {}, std::move(imageFile), std::move(xmlFile)};
  if (when == Load::ON_FIRST_USE) {
    defer(std::move(item));
  } else {
    mQueue.push_back(std::move(item));
  }
}

void AssetManager::enqueueFolder(const std::string& path) {
  std::error_code ec;
  // A sorted set makes the loading order independent of the directory's. It matters when two
  // pictures share a name, as "a.jpg" and "a.png" do: the later one replaces the earlier.
  std::set<fs::path> files;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.insert(it->path());
  }
  // Files found before the failure are still queued.
  if (ec) mErrors.push_back("cannot read folder " + path + ": " + ec.message());
  static const std::set<std::string> pictures = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tga", ".webp"};
  for (const auto& f : files) {
    std::string ext = f.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!pictures.count(ext)) continue;
    fs::path xml = f;
    xml.replace_extension(".xml");
    Item item{f.stem().string(), {}, {}, f.string(), {}};
    // A picture with an .xml of the same name beside it becomes an atlas; an .xml without a
    // picture is ignored.
    if (files.count(xml)) item.xmlFile = xml.string();
    mQueue.push_back(std::move(item));
  }
}

// Runs on the worker or on the caller's thread, so it leaves the store alone: textures and errors
// go into the result, and keep() files them on the UI thread. Exceptions are caught here, as one
// leaving the worker's thread would end the program.
AssetManager::Decoded AssetManager::decode(const Item& item, double scaleFactor) {
  ++decodedHere;
  Decoded out{item.name, {}, {}};
  try {
    std::string error;
    if (!item.xmlFile.empty() || !item.xml.empty()) {
      auto atlas =
          item.xmlFile.empty()
              ? TextureAtlas::create(item.image, {reinterpret_cast<const char*>(item.xml.data()), item.xml.size()},
                                     scaleFactor, &error)
              : TextureAtlas::createFromFiles(item.imageFile, item.xmlFile, scaleFactor, &error);
      if (atlas) {
        // An atlas's textures go by the names in its map, a single picture by the item's name.
        for (const auto& n : atlas->getNames())
          out.textures.emplace_back(n, atlas->getTexture(n));
      } else {
        out.error = item.name + ": " + error;
      }
      return out;
    }
    auto texture = item.imageFile.empty() ? Texture::fromImageBytes(item.image, scaleFactor, &error)
                                          : Texture::fromFile(item.imageFile, scaleFactor, &error);
    if (texture) {
      texture->setName(item.name);
      out.textures.emplace_back(item.name, std::move(texture));
    } else {
      out.error = item.name + ": " + error;
    }
  } catch (const std::exception& e) {
    // Out of memory for one picture: the others may still fit.
    out.textures.clear();
    out.error = item.name + ": " + e.what();
  }
  return out;
}

void AssetManager::keep(Decoded decoded) const {
  // Remembers which names the item brought, so that removeAtlas() can take them out again.
  auto& names = mItemTextures[decoded.name];
  const TextureSource* uploaded = nullptr;
  for (auto& [n, t] : decoded.textures) {
    // An atlas's textures share one page.
    if (t->source() && t->source().get() != uploaded) {
      t->source()->upload();
      uploaded = t->source().get();
    }
    names.push_back(n);
    // A texture already stored under this name is replaced.
    mTextures[n] = std::move(t);
  }
  if (!decoded.error.empty()) mErrors.push_back(std::move(decoded.error));
}

void AssetManager::loadQueue(std::function<void(double)> onProgress) {
  // A call during loading is ignored, its callback included. Items queued meanwhile wait for the
  // next loadQueue().
  if (mLoading) return;
  mLoading = true;
  mOnProgress = std::move(onProgress);
  mLoaded = 0;
  mTotal = mQueue.size();
  // With an empty queue no worker is made, and the next frame's step() reports 1.0.
  if (!mQueue.empty()) {
    prepareDecoders();
    mWorker = std::make_unique<Worker>(std::move(mQueue), mScaleFactor);
    mQueue.clear();
  }
  nextFrame();
}

void AssetManager::nextFrame() {
  std::weak_ptr<bool> alive = mAlive;
  mTimer = platform::Timers::current().after(0, [this, alive] {
    if (auto a = alive.lock(); a && *a) step();
  });
}

void AssetManager::step() {
  mTimer = 0;
  std::vector<double> ratios;
  if (mWorker) {
    for (auto& decoded : mWorker->take(waitForWorker)) {
      keep(std::move(decoded));
      ++mLoaded;
      // One ratio per item, even when a frame takes several: 4 items give 0.25, 0.5, 0.75 and 1.
      ratios.push_back(static_cast<double>(mLoaded) / static_cast<double>(mTotal));
    }
  }
  const bool done = mLoaded == mTotal;
  if (done) {
    // Reset before the callbacks run, so that the last one can start another loadQueue() on this
    // store.
    mLoading = false;
    mWorker.reset();  // it has finished: nothing to wait for
    if (ratios.empty()) ratios.push_back(1.0);
    ratios.back() = 1.0;
  } else {
    nextFrame();
  }
  // The callback may start the next store or even destroy this one.
  auto progress = done ? std::move(mOnProgress) : mOnProgress;
  // Cleared before the calls, or it would wipe a callback set by a nested loadQueue().
  if (done) mOnProgress = nullptr;
  const std::shared_ptr<bool> alive = mAlive;
  for (double r : ratios) {
    if (!progress || !*alive) return;
    progress(r);
  }
}

// Blocks and decodes on the calling thread. The callback has to leave the store alive, since the
// loop goes on using it.
void AssetManager::loadQueueNow(const std::function<void(double)>& onProgress) {
  const std::size_t total = mQueue.size();
  std::size_t loaded = 0;
  while (!mQueue.empty()) {
    const Item item = mQueue.front();
    // Taken off before decoding, so the queue being empty marks the last item: its report is left
    // to the final 1.0. Three items give 1/3, 2/3 and 1; an empty queue gives just 1.
    mQueue.erase(mQueue.begin());
    keep(decode(item, mScaleFactor));
    ++loaded;
    if (onProgress && !mQueue.empty()) onProgress(static_cast<double>(loaded) / static_cast<double>(total));
  }
  if (onProgress) onProgress(1.0);
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
  auto t = findTexture(name);
  if (!t) reportOnce("texture:" + name, "texture \"" + name + "\" is not in the store; its element is left out");
  return t;
}

std::shared_ptr<Texture> AssetManager::findTexture(const std::string& name) const {
  auto it = mTextures.find(name);
  if (it != mTextures.end()) return it->second;
  if (mLater.empty()) return nullptr;
  // May block while the deferred atlases are decoded, and changes the map, hence the second
  // search. An atlas that failed to decode leaves the result null.
  finishLater(name, false);
  it = mTextures.find(name);
  return it == mTextures.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
  // Loaded first, or names from deferred atlases would be missing from the list.
  if (!mLater.empty()) finishLater(prefix, true);
  std::vector<std::string> names;
  for (const auto& [n, t] : mTextures) {
    if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
  }
  return names;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& n : getTextureNames(prefix))
    out.push_back(mTextures.at(n));
  return out;
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
  // Null is ignored. Textures added by hand are not tied to an item, so removeAtlas() does not
  // know them.
  if (texture) mTextures[name] = std::move(texture);
}

void AssetManager::addAtlas(const TextureAtlas& atlas) {
  for (const auto& n : atlas.getNames())
    mTextures[n] = atlas.getTexture(n);
}

void AssetManager::removeTexture(const std::string& name) {
  mTextures.erase(name);
}
void AssetManager::removeAtlas(const std::string& name) {
  // If the atlas is being decoded, takePrepared() finds no entry for the result and drops it.
  std::erase_if(mLater, [&](const Later& l) { return l.item.name == name; });
  const auto it = mItemTextures.find(name);
  if (it == mItemTextures.end()) return;
  // Removes by name, so a texture stored later under one of these names goes too. Textures held
  // elsewhere live on through their shared pointers.
  for (const auto& n : it->second)
    mTextures.erase(n);
  mItemTextures.erase(it);
}

void AssetManager::purge() {
  mTextures.clear();
  mItemTextures.clear();
  // Callers waiting in prepareAtlases() get their 1.0 on the next frame, as nothing they asked for
  // is deferred any more. The queue and a running loadQueue() are not stopped.
  mLater.clear();
}

}  // namespace display
