#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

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
  return makePng(8, 4, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
}

std::uint32_t pixelOf(const Texture& t, int x, int y) {
  SDL_Surface* s = t.source()->surface();
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + (t.region().y + y) * s->pitch + (t.region().x + x) * 4;
  return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}
}  // namespace

TEST(Atlas, ParsesSubTexturesAndSkipsBadEntries) {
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

TEST(Atlas, UnreadablePictureOrMapFailsWithAReason) {
  std::string error;
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  EXPECT_EQ(TextureAtlas::create(junk, atlasXml({{"a", {0, 0, 1, 1}}}), 1, &error), nullptr);
  EXPECT_NE(error.find("picture"), std::string::npos);
  EXPECT_EQ(TextureAtlas::create(twoColourPng(), "not xml", 1, &error), nullptr);
  EXPECT_NE(error.find("map"), std::string::npos);
}

TEST(AssetManager, LoadsOneItemPerFrameAndReportsProgressToOne) {
  auto clock = std::make_shared<platform::ManualClock>();
  platform::Clock::install(clock);
  auto timers = std::make_shared<platform::Timers>();
  platform::Timers::install(timers);

  const auto png = twoColourPng();
  const auto xml = atlasXml({{"red", {0, 0, 4, 4}}, {"blue", {4, 0, 4, 4}}});
  const std::vector<std::uint8_t> xmlBytes(xml.begin(), xml.end());
  const std::vector<std::uint8_t> junk = {0, 1};
  AssetManager store(2);
  store.enqueueAtlas("cards", png, xmlBytes);
  store.enqueueTexture("single", png);
  store.enqueueTexture("broken", junk);
  std::vector<double> progress;
  store.loadQueue([&](double r) { progress.push_back(r); });
  EXPECT_TRUE(store.isLoading());
  EXPECT_TRUE(progress.empty());  // nothing happens before the next frame
  for (int frame = 0; frame < 5; ++frame)
    timers->update();
  EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
  EXPECT_FALSE(store.isLoading());
  EXPECT_TRUE(store.getTexture("red"));
  EXPECT_TRUE(store.getTexture("single"));
  ASSERT_EQ(store.errors().size(), 1u);
  EXPECT_NE(store.errors()[0].find("broken"), std::string::npos);
  EXPECT_EQ(store.getTextureNames(), (std::vector<std::string>{"blue", "red", "single"}));

  // An empty queue still completes, on the next frame.
  AssetManager empty;
  bool done = false;
  empty.loadQueue([&](double r) { done = r == 1.0; });
  timers->update();
  EXPECT_TRUE(done);

  platform::Timers::install(nullptr);
  platform::Clock::install(nullptr);
}

TEST(AssetManager, FolderGivesAtlasesAndSinglePicturesByName) {
  const std::string dir = testsupport::makeTempDir("poker-skin");
  auto write = [&](const std::string& name, const std::string& bytes) {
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
  EXPECT_EQ(store.numQueuedAssets(), 2u);
  double last = 0;
  store.loadQueueNow([&](double r) { last = r; });
  EXPECT_EQ(last, 1.0);
  EXPECT_TRUE(store.findTexture("header-background-skin"));
  EXPECT_TRUE(store.findTexture("icon"));
  EXPECT_FALSE(store.findTexture("atlas"));
  std::filesystem::remove_all(dir);

  AssetManager missing;
  missing.enqueueFolder(dir);  // gone now
  EXPECT_EQ(missing.numQueuedAssets(), 0u);
  EXPECT_EQ(missing.errors().size(), 1u);
}

TEST(AssetManager, AMissingNameYieldsNothingAndIsReportedOnce) {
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
  EXPECT_FALSE(store.findTexture("nothing"));
  EXPECT_EQ(store.numDeferredAtlases(), 2u);
  auto b = store.findTexture("cardB");
  ASSERT_TRUE(b);
  EXPECT_EQ(pixelOf(*b, 1, 1), 0xFF0000FFu);
  EXPECT_EQ(store.numDeferredAtlases(), 0u) << "the others come with it";
  EXPECT_TRUE(store.findTexture("grayA"));

  AssetManager listed(2);
  listed.enqueueAtlas("cards", png, xmlBytes, AssetManager::Load::ON_FIRST_USE);
  EXPECT_EQ(listed.getTextureNames("card"), (std::vector<std::string>{"cardA", "cardB"}));

  AssetManager broken(2);
  const std::string junk = "not a map";
  broken.enqueueAtlas("junk", png, {reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()},
                      AssetManager::Load::ON_FIRST_USE);
  EXPECT_EQ(broken.numDeferredAtlases(), 0u);
  ASSERT_EQ(broken.errors().size(), 1u);
}
