#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "display/AssetManager.h"
#include "display/Diagnostics.h"
#include "display/TextureAtlas.h"
#include "platform/core/Clock.h"
#include "platform/core/Timers.h"
#include "support/TestImages.h"

using namespace display;
using testsupport::atlasXml;
using testsupport::makePng;

namespace {
// Left half red, right half blue, 8 x 4 pixels.
std::vector<std::uint8_t> twoColourPng() {
  // Colours are written as 0xAARRGGBB, the same form that pixelOf returns, so the tests can
  // compare them directly.
  return makePng(8, 4, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
}

// Coordinates are relative to the texture's region on its page, and the RGBA bytes are put
// together as 0xAARRGGBB. Nothing is clipped, so a test can read the margin with x = -1 or x =
// width in pixels, as long as that place still lies on the page.
std::uint32_t pixelOf(const Texture& t, int x, int y) {
  SDL_Surface* s = t.source()->surface();
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + (t.region().y + y) * s->pitch + (t.region().x + x) * 4;
  return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}
}  // namespace

TEST(Atlas, ParsesSubTexturesAndSkipsBadEntries) {
  // Of the four entries, two are good: the second mixes in an entity, single quotes and an extra
  // attribute. The one without a name and the one with x="zero" are each skipped and noted as a
  // problem, and parsing still succeeds.
  const std::string xml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="menu2x.png">
  <SubTexture name="DiscardButtonMC" x="0" y="4" width="120" height="40"/>
  <SubTexture name="q&amp;a" x='1' y='2' width='3' height='4' frameX="-1"/>
  <SubTexture x="0" y="0" width="1" height="1"/>
  <SubTexture name="bad" x="zero" y="0" width="1" height="1"/>
</TextureAtlas>)";
  std::vector<TextureAtlas::Entry> entries;
  std::string image, error;
  std::vector<std::string> problems;
  ASSERT_TRUE(TextureAtlas::parseXml(xml, entries, image, error, &problems));
  EXPECT_EQ(image, "menu2x.png");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "DiscardButtonMC");
  EXPECT_EQ(entries[0].region.y, 4);
  EXPECT_EQ(entries[0].region.width, 120);
  EXPECT_EQ(entries[1].name, "q&a");
  EXPECT_EQ(entries[1].region.height, 4);
  EXPECT_EQ(problems.size(), 2u);

  // A document that is no atlas fails as a whole and gives a reason; the list of problems is
  // optional and left out here.
  EXPECT_FALSE(TextureAtlas::parseXml("<html></html>", entries, image, error));
  EXPECT_FALSE(error.empty());
}

TEST(Atlas, SubTexturesKeepTheirPixelsWithATransparentMargin) {
  const auto png = twoColourPng();
  const auto xml = atlasXml({{"red", {0, 0, 4, 4}}, {"blue", {4, 0, 4, 4}}, {"outside", {100, 100, 4, 4}}});
  std::string error;
  auto atlas = TextureAtlas::create(png, xml, 2, &error);
  ASSERT_TRUE(atlas) << error;
  EXPECT_EQ(atlas->size(), 2u);  // the entry outside the picture is dropped
  auto red = atlas->getTexture("red");
  auto blue = atlas->getTexture("blue");
  ASSERT_TRUE(red && blue);
  EXPECT_EQ(atlas->getTexture("green"), nullptr);
  EXPECT_DOUBLE_EQ(red->width(), 2);  // 4 pixels at 2 pixels a unit
  EXPECT_EQ(pixelOf(*red, 3, 3), 0xFFFF0000u);
  EXPECT_EQ(pixelOf(*blue, 0, 0), 0xFF0000FFu);
  // The neighbour does not bleed into the margin: edge colour, alpha 0.
  EXPECT_EQ(pixelOf(*red, 4, 0), 0x00FF0000u);
  EXPECT_EQ(pixelOf(*red, 5, 0), 0x00FF0000u);
  EXPECT_EQ(pixelOf(*blue, -1, 0), 0x000000FFu);
}

// An atlas laid out as the generator lays them (each picture with a clear
// margin, in the colour of its edge) is held as decoded, with no second
// page; any other is packed. Both look the same to the renderer.
TEST(Atlas, APictureWithMarginsIsItsOwnPageAndLooksAsPackedOne) {
  // Red and blue squares with a clear ring of two pixels; green touches its neighbour.
  const auto png = makePng(24, 10, [](int x, int y) -> std::uint32_t {
    if (y < 3 || y > 6) return 0;
    if (x >= 3 && x <= 6) return 0xFFFF0000u;
    if (x >= 10 && x <= 13) return 0x800000FFu;
    if (x >= 17 && x <= 21) return 0xFF00FF00u;
    return 0;
  });
  struct Case {
    const char* what;
    std::vector<TextureAtlas::Entry> entries;
    bool asDecoded;
  };
  const std::vector<Case> cases = {
      {"clear rings", {{"red", {2, 2, 6, 6}}, {"blue", {9, 2, 6, 6}}}, true},
      {"the same picture twice", {{"red", {2, 2, 6, 6}}, {"alias", {2, 2, 6, 6}}}, true},
      {"a ring holding colour", {{"red", {3, 3, 4, 4}}}, false},
      {"a neighbour in the ring", {{"green", {17, 3, 4, 4}}}, false},
      {"at the picture's edge", {{"corner", {0, 0, 4, 4}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto atlas = TextureAtlas::create(png, atlasXml(c.entries), 2, &error);
    ASSERT_TRUE(atlas) << error;
    const auto first = atlas->getTexture(c.entries.front().name);
    ASSERT_TRUE(first);
    const bool asDecoded = first->source()->width() == 24 && first->source()->height() == 10;
    EXPECT_EQ(asDecoded, c.asDecoded);
    // What packing makes of the same regions, margins included.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    SDL_Surface* decoded = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Texture::Region> regions, placed;
    for (const auto& e : c.entries)
      regions.push_back(e.region);
    auto packed = Texture::packWithMargins(decoded, regions, placed);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const auto t = atlas->getTexture(c.entries[i].name);
      ASSERT_TRUE(t);
      const Texture reference(packed, placed[i], 2);
      for (int y = -Texture::MARGIN; y < t->nativeHeight() + Texture::MARGIN; ++y) {
        for (int x = -Texture::MARGIN; x < t->nativeWidth() + Texture::MARGIN; ++x)
          ASSERT_EQ(pixelOf(*t, x, y), pixelOf(reference, x, y)) << c.entries[i].name << " " << x << "," << y;
      }
    }
    SDL_FreeSurface(decoded);
  }
}

TEST(Atlas, UnreadablePictureOrMapFailsWithAReason) {
  std::string error;
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  // The two failures are told apart by the error text: it names the picture when the image bytes
  // are bad and the map when the XML is.
  EXPECT_EQ(TextureAtlas::create(junk, atlasXml({{"a", {0, 0, 1, 1}}}), 1, &error), nullptr);
  EXPECT_NE(error.find("picture"), std::string::npos);
  EXPECT_EQ(TextureAtlas::create(twoColourPng(), "not xml", 1, &error), nullptr);
  EXPECT_NE(error.find("map"), std::string::npos);
}

namespace {
// Timers of the test's own; the loading mode is put back afterwards.
class AssetLoading : public testing::Test {
 protected:
  void SetUp() override {
    platform::Clock::install(clock);
    platform::Timers::install(timers);
  }
  void TearDown() override {
    AssetManager::setWaitForWorker(true);
    platform::Timers::install(nullptr);
    platform::Clock::install(nullptr);
  }
  // Frames until `done` (or a limit), giving the worker time as a window does.
  void runFramesUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
    // 20000 rounds of at least 200 microseconds give the worker 4 s or more. The limit turns a
    // hang into a failure, so callers must check for themselves that the condition was reached.
    for (int i = 0; i < 20000 && !done(); ++i) {
      timers->update();
      if (eachFrame) eachFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Progress as the callback saw it, and whether each call was on this thread.
  struct Progress {
    std::vector<double> ratios;
    bool onUiThread = true;
    // The UI thread is whichever thread calls this function, so it must be called from the test's
    // own thread. The result refers to this object, which has to outlive the load. One call from
    // another thread leaves onUiThread false for good.
    std::function<void(double)> callback() {
      return [this, ui = std::this_thread::get_id()](double r) {
        ratios.push_back(r);
        onUiThread = onUiThread && std::this_thread::get_id() == ui;
      };
    }
  };

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  std::shared_ptr<platform::Timers> timers = std::make_shared<platform::Timers>();
};

// The shared prefix "p" lets a test list these pictures with getTextureNames("p").
std::string pictureName(int i) {
  std::string name = "p";
  name += std::to_string(i);
  return name;
}

// A picture big enough that decoding it takes a moment.
const std::vector<std::uint8_t>& largePng() {
  // Encoded once and reused by all callers. The largest colour value is 255 * 7 + 255 = 2040,
  // which stays in the low bits and leaves the alpha at 255.
  static const auto png = makePng(256, 256, [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 7 + y); });
  return png;
}
}  // namespace

TEST_F(AssetLoading, HeadlessFramesCompleteOneItemEachAndABadPictureDoesNotStopTheRest) {
  const auto png = twoColourPng();
  const auto xml = atlasXml({{"red", {0, 0, 4, 4}}, {"blue", {4, 0, 4, 4}}});
  const std::vector<std::uint8_t> xmlBytes(xml.begin(), xml.end());
  const std::vector<std::uint8_t> junk = {0, 1};
  AssetManager store(2);
  store.enqueueAtlas("cards", png, xmlBytes);
  store.enqueueTexture("broken", junk);
  store.enqueueTexture("single", png);
  Progress progress;
  store.loadQueue(progress.callback());
  // Queued after loadQueue, so it does not belong to the running load: the ratios stay thirds and
  // do not become quarters.
  store.enqueueTexture("late", png);
  EXPECT_TRUE(store.isLoading());
  EXPECT_TRUE(progress.ratios.empty());  // nothing happens before the next frame
  timers->update();
  EXPECT_EQ(progress.ratios, (std::vector<double>{1.0 / 3}));
  EXPECT_TRUE(store.findTexture("red")) << "a finished item is in the store at once";
  // The second item is the broken picture. It still counts as done and moves the ratio to 2/3; its
  // failure shows up in errors alone.
  timers->update();
  EXPECT_EQ(progress.ratios.size(), 2u);
  // One frame would finish the last item. The two extra frames show that no further callback
  // follows the 1.
  for (int frame = 0; frame < 3; ++frame)
    timers->update();
  EXPECT_EQ(progress.ratios, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
  EXPECT_TRUE(progress.onUiThread);
  EXPECT_FALSE(store.isLoading());
  EXPECT_TRUE(store.getTexture("single"));
  ASSERT_EQ(store.errors().size(), 1u);
  EXPECT_NE(store.errors()[0].find("broken"), std::string::npos);
  // Names come back sorted, not in the order of the map, which lists red before blue.
  EXPECT_EQ(store.getTextureNames(), (std::vector<std::string>{"blue", "red", "single"}));
  EXPECT_EQ(store.numQueuedAssets(), 1u) << "queued while loading: waits for the next load";

  // An empty queue still completes, on the next frame.
  AssetManager empty;
  // With no items there is no fraction to report, yet the callback must still get its single 1, or
  // a caller waiting for the end would wait forever.
  Progress none;
  empty.loadQueue(none.callback());
  EXPECT_TRUE(none.ratios.empty());
  timers->update();
  EXPECT_EQ(none.ratios, (std::vector<double>{1.0}));
  EXPECT_FALSE(empty.isLoading());
}

// In a window a frame takes whatever the worker finished, so several items
// may complete in one frame or none; the callbacks still come one per item on
// the UI thread, rising, with exactly one 1 at the end. The UI thread makes
// and drops pages meanwhile, as drawing labels does, beside the worker's.
TEST_F(AssetLoading, WindowFramesTakeWhatTheWorkerFinished) {
  AssetManager::setWaitForWorker(false);
  AssetManager store(1);
  constexpr int pictures = 12;
  for (int i = 0; i < pictures; ++i)
    store.enqueueTexture(pictureName(i), largePng());
  const std::vector<std::uint8_t> junk = {0, 1};
  store.enqueueTexture("broken", junk);
  Progress progress;
  store.loadQueue(progress.callback());
  // Making and dropping a texture in each frame overlaps with the worker's own page handling,
  // which would expose state shared between the two threads without protection.
  runFramesUntil([&] { return !store.isLoading(); }, [] { auto drawn = Texture::solid(4, 4, 0x336699); });
  ASSERT_FALSE(store.isLoading());
  // Twelve pictures and the broken one give 13 callbacks, however the items were spread over the
  // frames.
  ASSERT_EQ(progress.ratios.size(), pictures + 1u);
  EXPECT_TRUE(progress.onUiThread);
  EXPECT_TRUE(std::is_sorted(progress.ratios.begin(), progress.ratios.end()));
  EXPECT_GT(progress.ratios.front(), 0);
  EXPECT_EQ(std::count(progress.ratios.begin(), progress.ratios.end(), 1.0), 1);
  EXPECT_EQ(progress.ratios.back(), 1.0);
  EXPECT_EQ(store.getTextureNames("p").size(), static_cast<std::size_t>(pictures));
  EXPECT_EQ(store.errors().size(), 1u);
  timers->update();
  EXPECT_EQ(progress.ratios.size(), pictures + 1u) << "nothing after the end";
}

// The store may go while its worker still decodes: the worker is stopped,
// and no callback comes after that, in either mode and at any moment.
TEST_F(AssetLoading, DestroyingTheStoreWhileLoadingStopsTheWorkerAndTheCallbacks) {
  // The three moments cover a load that has delivered nothing, one that is under way, and a store
  // that is destroyed by its own progress callback while it is still on the call stack. Together
  // with the two modes that makes six cases.
  enum class When { BEFORE_THE_FIRST_FRAME, AFTER_ONE_ITEM, INSIDE_THE_CALLBACK };
  for (const bool wait : {true, false}) {
    for (const When when : {When::BEFORE_THE_FIRST_FRAME, When::AFTER_ONE_ITEM, When::INSIDE_THE_CALLBACK}) {
      SCOPED_TRACE(testing::Message() << "wait " << wait << ", case " << static_cast<int>(when));
      AssetManager::setWaitForWorker(wait);
      auto store = std::make_unique<AssetManager>(1);
      for (int i = 0; i < 8; ++i)
        store->enqueueTexture(pictureName(i), largePng());
      int calls = 0;
      store->loadQueue([&](double) {
        ++calls;
        if (when == When::INSIDE_THE_CALLBACK) store.reset();
      });
      if (when != When::BEFORE_THE_FIRST_FRAME) {
        runFramesUntil([&] { return calls > 0; });
        ASSERT_GE(calls, 1);
      }
      // After the callback case the pointer is already null and this does nothing. In the other
      // cases the store is destroyed here with work possibly still going on.
      store.reset();
      // Counted after the reset, since in window mode a single frame may deliver several items. No
      // timer may be left pending, and ten more frames must not add a call.
      const int before = calls;
      EXPECT_EQ(timers->pending(), 0u);
      for (int frame = 0; frame < 10; ++frame)
        timers->update();
      EXPECT_EQ(calls, before);
      if (when == When::INSIDE_THE_CALLBACK) {
        // Items that were finished in the same frame must not be reported once the callback has
        // destroyed the store.
        EXPECT_EQ(calls, 1);
      }
    }
  }
}

namespace {
// Bytes of an atlas map held for as long as the store reads them.
struct AtlasMaps {
  std::vector<std::string> maps;
  std::span<const std::uint8_t> add(const std::vector<TextureAtlas::Entry>& entries) {
    maps.push_back(atlasXml(entries));
    return {reinterpret_cast<const std::uint8_t*>(maps.back().data()), maps.back().size()};
  }
  AtlasMaps() { maps.reserve(16); }
};
}  // namespace

// Atlases queued for later are decoded by a worker once prepared, one a frame
// headless; the caller hears the progress on the UI thread between frames.
TEST_F(AssetLoading, PreparedAtlasesAreDecodedOnTheWorkerWhileTheFramesGoOn) {
  const std::size_t decodedHere = AssetManager::decodesOnThisThread();
  AtlasMaps maps;
  AssetManager store(2);
  store.enqueueAtlas("cards", largePng(), maps.add({{"card", {0, 0, 8, 8}}}), AssetManager::Load::ON_FIRST_USE);
  store.enqueueAtlas("gray", largePng(), maps.add({{"gray", {0, 0, 8, 8}}}), AssetManager::Load::ON_FIRST_USE);
  store.enqueueAtlas("small", largePng(), maps.add({{"small", {0, 0, 8, 8}}}), AssetManager::Load::ON_FIRST_USE);
  EXPECT_FALSE(store.atlasesReady());
  Progress progress;
  store.prepareAtlases({}, progress.callback());
  EXPECT_TRUE(progress.ratios.empty()) << "nothing before the next frame";
  for (int frame = 0; frame < 4; ++frame)
    timers->update();
  EXPECT_EQ(progress.ratios, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
  EXPECT_TRUE(progress.onUiThread);
  EXPECT_TRUE(store.atlasesReady());
  EXPECT_EQ(store.numDeferredAtlases(), 0u);
  EXPECT_TRUE(store.findTexture("card") && store.findTexture("gray") && store.findTexture("small"));
  EXPECT_EQ(AssetManager::decodesOnThisThread(), decodedHere);
  EXPECT_EQ(timers->pending(), 0u) << "no frame is kept going once they are in";

  Progress again;
  store.prepareAtlases({"cards", "unknown"}, again.callback());
  timers->update();
  EXPECT_EQ(again.ratios, (std::vector<double>{1.0})) << "ready already: 1 on the next frame";
}

// Switching a set: the new atlases are prepared by name while the old are
// removed, even mid-decode; a picture asked for before its atlas is in
// waits for the worker instead of decoding on the caller's thread.
TEST_F(AssetLoading, ASetIsSwitchedByNameAndAPictureAskedForEarlyWaitsForTheWorker) {
  const std::size_t decodedHere = AssetManager::decodesOnThisThread();
  AtlasMaps maps;
  AssetManager store(2);
  for (const char* set : {"plain", "four"}) {
    for (const char* kind : {"cards", "gray"}) {
      const std::string atlas = std::string(set) + "_" + kind;
      store.enqueueAtlas(atlas, largePng(), maps.add({{atlas + "_S01", {0, 0, 8, 8}}}),
                         AssetManager::Load::ON_FIRST_USE);
    }
  }
  Progress plain;
  store.prepareAtlases({"plain_cards", "plain_gray"}, plain.callback());
  timers->update();
  store.removeAtlas("plain_gray");  // being decoded or waiting: dropped either way
  Progress four;
  store.prepareAtlases({"four_cards", "four_gray"}, four.callback());
  EXPECT_FALSE(store.atlasesReady({"four_gray"}));
  EXPECT_TRUE(store.findTexture("four_gray_S01")) << "waited for";
  EXPECT_TRUE(store.atlasesReady({"four_cards", "four_gray"}));
  for (int frame = 0; frame < 3; ++frame)
    timers->update();
  EXPECT_EQ(plain.ratios.back(), 1.0);
  EXPECT_EQ(four.ratios, (std::vector<double>{1.0}));
  EXPECT_TRUE(store.findTexture("plain_cards_S01"));
  EXPECT_FALSE(store.findTexture("plain_gray_S01"));
  store.removeAtlas("plain_cards");
  EXPECT_FALSE(store.findTexture("plain_cards_S01")) << "a loaded atlas's pictures leave the store";
  EXPECT_TRUE(store.atlasesReady());
  EXPECT_EQ(AssetManager::decodesOnThisThread(), decodedHere);
}

TEST(AssetManager, FolderGivesAtlasesAndSinglePicturesByName) {
  const std::string dir = testsupport::makeTempDir("poker-skin");
  auto write = [&](const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is read. Binary mode keeps the PNG bytes unchanged.
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  };
  const auto png = twoColourPng();
  const std::string pngText(png.begin(), png.end());
  write("atlas.png", pngText);
  write("atlas.xml", atlasXml({{"header-background-skin", {0, 0, 8, 4}}}));
  write("icon.png", pngText);
  write("notes.txt", "not a picture");
  AssetManager store(1);
  store.enqueueFolder(dir);
  // atlas.png and atlas.xml pair up as one item, icon.png is the second, and the text file is
  // ignored. A paired picture is reachable through the names in its map, not as "atlas".
  EXPECT_EQ(store.numQueuedAssets(), 2u);
  double last = 0;
  store.loadQueueNow([&](double r) { last = r; });
  EXPECT_EQ(last, 1.0);
  EXPECT_TRUE(store.findTexture("header-background-skin"));
  EXPECT_TRUE(store.findTexture("icon"));
  EXPECT_FALSE(store.findTexture("atlas"));
  // Cleans up and also prepares the next check, which needs a path that no longer exists.
  std::filesystem::remove_all(dir);

  AssetManager missing;
  missing.enqueueFolder(dir);  // gone now
  EXPECT_EQ(missing.numQueuedAssets(), 0u);
  EXPECT_EQ(missing.errors().size(), 1u);
}

TEST(AssetManager, AMissingNameYieldsNothingAndIsReportedOnce) {
  // The report count is global, so it is cleared first to make the totals below independent of
  // earlier tests.
  resetReports();
  AssetManager store;
  EXPECT_EQ(store.getTexture("nope"), nullptr);
  EXPECT_EQ(store.getTexture("nope"), nullptr);
  EXPECT_EQ(reportCount(), 1u);
  EXPECT_EQ(store.findTexture("quiet"), nullptr);
  EXPECT_EQ(reportCount(), 1u);
}

// An atlas kept for its first use is not decoded with the queue; asking for
// one of its pictures, or listing names it holds, decodes it then.
TEST(AssetStore, AnAtlasLoadedOnFirstUseWaitsUntilOneOfItsPicturesIsAskedFor) {
  const auto png = twoColourPng();
  const std::string xml = atlasXml({{"cardA", {0, 0, 4, 4}}, {"cardB", {4, 0, 4, 4}}});
  const std::string other = atlasXml({{"menuA", {0, 0, 4, 4}}});
  // The spans only view the strings, which therefore have to stay alive and unchanged while the
  // spans are in use.
  const std::span<const std::uint8_t> xmlBytes(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size());
  const std::span<const std::uint8_t> otherBytes(reinterpret_cast<const std::uint8_t*>(other.data()), other.size());
  const std::string gray = atlasXml({{"grayA", {0, 0, 4, 4}}});
  const std::span<const std::uint8_t> grayBytes(reinterpret_cast<const std::uint8_t*>(gray.data()), gray.size());
  AssetManager store(2);
  store.enqueueAtlas("cards", png, xmlBytes, AssetManager::Load::ON_FIRST_USE);
  store.enqueueAtlas("gray", png, grayBytes, AssetManager::Load::ON_FIRST_USE);
  store.enqueueAtlas("menu", png, otherBytes);
  EXPECT_EQ(store.numQueuedAssets(), 1u) << "only the menu counts for the loading bar";
  store.loadQueueNow();
  EXPECT_EQ(store.numDeferredAtlases(), 2u);
  EXPECT_TRUE(store.findTexture("menuA"));
  EXPECT_EQ(store.numDeferredAtlases(), 2u) << "a picture of a loaded atlas decodes nothing";
  // An unknown name must not trigger decoding either: both atlases remain deferred because neither
  // map contains it.
  EXPECT_FALSE(store.findTexture("nothing"));
  EXPECT_EQ(store.numDeferredAtlases(), 2u);
  auto b = store.findTexture("cardB");
  ASSERT_TRUE(b);
  EXPECT_EQ(pixelOf(*b, 1, 1), 0xFF0000FFu);
  // Asking for cardB also decodes the gray atlas, so the count goes from 2 straight to 0.
  EXPECT_EQ(store.numDeferredAtlases(), 0u) << "the others come with it";
  EXPECT_TRUE(store.findTexture("grayA"));

  AssetManager listed(2);
  listed.enqueueAtlas("cards", png, xmlBytes, AssetManager::Load::ON_FIRST_USE);
  // No load was started here; listing by a prefix that matches deferred names is enough to bring
  // them in.
  EXPECT_EQ(listed.getTextureNames("card"), (std::vector<std::string>{"cardA", "cardB"}));

  AssetManager broken(2);
  const std::string junk = "not a map";
  // The map is read when the atlas is queued, even for first use, so a bad one is reported at once
  // and never joins the deferred atlases.
  broken.enqueueAtlas("junk", png, {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()},
                      AssetManager::Load::ON_FIRST_USE);
  EXPECT_EQ(broken.numDeferredAtlases(), 0u);
  ASSERT_EQ(broken.errors().size(), 1u);
}

// Swapping one set of pictures for another: an atlas still waiting is dropped
// undecoded (it would otherwise come along with the next first use), a loaded
// one leaves the store and is freed once nothing else holds its pictures.
TEST(AssetStore, ARemovedAtlasIsDroppedWaitingOrLoadedAndTheOthersStay) {
  const auto png = twoColourPng();
  const std::string plain = atlasXml({{"cardA", {0, 0, 4, 4}}, {"cardB", {4, 0, 4, 4}}});
  const std::string other = atlasXml({{"cardA@x", {0, 0, 4, 4}}});
  const std::string menu = atlasXml({{"menuA", {0, 0, 4, 4}}});
  auto bytes = [](const std::string& s) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  };
  AssetManager store(2);
  store.enqueueAtlas("plain", png, bytes(plain), AssetManager::Load::ON_FIRST_USE);
  store.enqueueAtlas("menu", png, bytes(menu));
  store.loadQueueNow();
  store.removeAtlas("plain");
  EXPECT_EQ(store.numDeferredAtlases(), 0u);
  EXPECT_FALSE(store.findTexture("cardA"));

  store.enqueueAtlas("other", png, bytes(other), AssetManager::Load::ON_FIRST_USE);
  std::weak_ptr<Texture> shown = store.findTexture("cardA@x");
  ASSERT_FALSE(shown.expired());
  auto held = shown.lock();
  store.removeAtlas("other");
  EXPECT_FALSE(store.findTexture("cardA@x"));
  EXPECT_FALSE(shown.expired()) << "an image showing it keeps it";
  held.reset();
  EXPECT_TRUE(shown.expired());
  EXPECT_TRUE(store.findTexture("menuA"));
  store.removeAtlas("no such atlas");
  EXPECT_TRUE(store.findTexture("menuA"));
}
