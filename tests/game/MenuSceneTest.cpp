/*
 * Drives the menu scene through a headless harness and checks what it shows and how it reacts. One
 * test builds the scene directly on loaded atlases; the others start the whole app, run it to the
 * menu, and then read element positions, recorded sounds and URLs, or pixels of a captured frame.
 * Time passes by harness waits, so a test waits after a start, tap or resize before it measures.
 * Positions are in stage units, with 320 across the stage and 160 as its middle, while captured
 * frames are in pixels and need the scale or the viewport to relate the two.
 */
#include "game/MenuScene.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "EmbeddedAssets.h"
#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/admediation/MyAdIcon.h"
#include "display/TextField.h"
#include "game/AppFixture.h"
#include "game/AppSceneServices.h"
#include "platform/core/Browser.h"
#include "playingcards/util/WebLinks.h"

namespace {

// Stands in for the real browser: it keeps the requested addresses in the order they came and
// answers true to each, so nothing is opened outside the test.
struct RecordingBrowser final : platform::Browser {
  bool openUrl(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  std::vector<std::string> urls;
};

class MenuSceneTest : public AppFixture {
 protected:
  // Gives null when the current scene is of another type, so a test can check that the menu is
  // showing by checking the pointer.
  std::shared_ptr<poker::MenuScene> menu() {
    return std::dynamic_pointer_cast<poker::MenuScene>(poker::SceneManager::instance().currentScene());
  }
  static std::string textOf(const std::shared_ptr<display::DisplayObject>& element) {
    auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(element);
    if (!holder || holder->numChildren() == 0) return "<none>";
    auto text = std::dynamic_pointer_cast<display::TextField>(holder->getChildAt(0));
    return text ? text->text() : "<none>";
  }
};

TEST_F(MenuSceneTest, EntriesShowTheirTextsInJapaneseAndEnglish) {
  struct Entry {
    const char* name;
    const char* id;
    double x;
  };
  const Entry entries[] = {
      {"startButtonMC", "スタート", 160},
      {"scoreButtonMC", "成績", 160},
      {"settingButtonMC", "設 定", 160},
      {"helpButtonMC", "ヘルプ", 160},
  };
  // The atlases are loaded once and the store is shared by the scenes of both languages;
  // loadQueueNow has to come after the last enqueue and before a scene is created from the store.
  auto store = std::make_shared<display::AssetManager>(2);
  for (const auto& atlas : poker::EmbeddedAssets::atlases()) {
    store->enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
  }
  store->loadQueueNow();
  for (const char* lang : {"ja", "en"}) {
    useLanguage(lang);
    auto context = std::make_shared<poker::AppSceneServices>(lang);
    context->setMainAssets(store);
    auto scene = poker::SceneBase::create<poker::MenuScene>(context);
    for (const auto& e : entries) {
      auto element = scene->element(e.name);
      ASSERT_TRUE(element) << e.name;
      EXPECT_EQ(textOf(element), poker::_(e.id)) << lang << " " << e.name;
      EXPECT_NEAR(element->x(), e.x, 1e-9) << e.name;
    }
    // The title is put together from three separate lookups, so the expected text is built the
    // same way. In Japanese each id is its own text, which joins to two blanks, the name and the
    // wide mark.
    const std::string title = poker::_("  ") + poker::_("ポーカー") + poker::_("！");
    EXPECT_EQ(textOf(scene->element("titleMC")), title);
    if (std::string(lang) == "ja") {
      EXPECT_EQ(title, "  ポーカー！") << "Japanese shows the ids unchanged";
    } else {
      EXPECT_EQ(textOf(scene->element("startButtonMC")), "Start");
    }
    EXPECT_NEAR(scene->element("privacyButtonMC")->x(), 250, 1e-9);
    EXPECT_EQ(textOf(scene->element("privacyButtonMC")), "privacy policy") << "shown without lookup";
    EXPECT_TRUE(scene->element("bgMC"));
  }
}

TEST_F(MenuSceneTest, PromotionSlotsBecomeIconsWhereTheSlotsWere) {
  startApp();
  ASSERT_TRUE(runToMenu());
  auto scene = menu();
  ASSERT_TRUE(scene);
  for (const char* slot : {"promoIconMC", "promoIconMC2", "promoIconMC3"}) {
    EXPECT_EQ(scene->element(slot), nullptr) << slot << " is removed";
  }
  ASSERT_EQ(scene->promoIcons().size(), 3u);
  harness->wait(0.5);
  std::vector<double> xs;
  for (const auto& icon : scene->promoIcons()) {
    // An icon without a button adds nothing to xs, so the size check below catches it before the
    // indexing. Centres are compared, not left edges: 90, 160 and 230 are 70 apart and symmetric
    // about the stage's middle.
    if (icon->button()) xs.push_back(icon->button()->x() + icon->button()->width() / 2);
  }
  ASSERT_EQ(xs.size(), 3u) << "each icon shows its picture";
  EXPECT_NEAR(xs[0], 90, 1);
  EXPECT_NEAR(xs[1], 160, 1);
  EXPECT_NEAR(xs[2], 230, 1);
}

TEST_F(MenuSceneTest, UnregisteredScenesAndTheBackKeyLeaveTheMenuAsItIs) {
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.6);
  auto scene = menu();
  const auto score = scene->element("scoreButtonMC")->getBounds(nullptr);
  const auto setting = scene->element("settingButtonMC")->getBounds(nullptr);
  // The tap goes to the middle of the element's bounds, so it follows the layout and needs no
  // fixed coordinates.
  harness->tap(score.x + score.width / 2, score.y + score.height / 2);
  harness->wait(0.5);
  harness->tap(setting.x + setting.width / 2, setting.y + setting.height / 2);
  harness->wait(0.5);
  harness->key("back");
  harness->wait(0.5);
  // Compares pointers, so a new menu put in place of the old one would fail as well; the scene
  // count then shows that nothing was stacked on top.
  EXPECT_EQ(menu(), scene);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u);
  EXPECT_TRUE(app->appRoot()->touchable());
  int clicks = 0;
  // The comparison yields 0 or 1, so the sum is the number of played sounds whose path holds the
  // name.
  for (const auto& p : sound->plays)
    clicks += p.path.find("kachi03") != std::string::npos;
  EXPECT_EQ(clicks, 2) << "each tap clicked; the back key on the menu does not";
}

}  // namespace

namespace {

TEST_F(MenuSceneTest, HelpAndPrivacyOpenTheMakersPagesInTheBrowser) {
  // Installed before the app starts, and kept here as well so that the recorded addresses can be
  // read after the taps.
  auto browser = std::make_shared<RecordingBrowser>();
  platform::Browser::install(browser);
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.6);
  auto scene = menu();
  for (const char* name : {"helpButtonMC", "privacyButtonMC"}) {
    const auto b = scene->element(name)->getBounds(nullptr);
    harness->tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  const std::string site = poker::WebLinks::MAKER_SITE;
  // Comparing whole vectors checks the addresses, their order and that no tap opened a page twice.
  EXPECT_EQ(browser->urls, (std::vector<std::string>{site + "poker/", site + "privacy.html"}));
  EXPECT_EQ(menu(), scene);
  platform::Browser::install(nullptr);
}

}  // namespace

namespace {

TEST_F(MenuSceneTest, AResizeKeepsTheIconsUnderTheEntriesOnTheScreen) {
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.6);
  harness->runScript("resize 480 600\nwait 0.1\n");
  auto scene = menu();
  const double help = scene->element("helpButtonMC")->y();
  const double bottom = harness->stage().stageHeight();
  ASSERT_EQ(scene->promoIcons().size(), 3u);
  for (const auto& icon : scene->promoIcons()) {
    ASSERT_TRUE(icon->button());
    const auto b = icon->button()->getBounds(nullptr);
    EXPECT_GT(b.y, help);
    EXPECT_LT(b.y + b.height, bottom);
    // Where the template puts a slot's centre: 419.15 scaled with the background
    // (the badge reaches a little above the icon).
    const double bgHeight = app->context()->mainAssets()->findTexture("BgMC")->height();
    // The slot's place is scaled by stage height over background height: on a stage half as high
    // as the background the centre is expected at 419.15 / 2 = 209.575.
    EXPECT_NEAR(b.y + b.height / 2, 419.15 * bottom / bgHeight, 3.0);
  }
}

// Every refit places the icons' pictures (not their bounds, which include the
// badge) at the slot's centre, however small the window was at the start.
TEST_F(MenuSceneTest, IconsKeepTheirPlaceOverRefitsFromATinyWindow) {
  // The resize comes before startApp, so the first layout already happens in the 64-pixel-high
  // window.
  ASSERT_TRUE(harness->runScript("resize 640 64\n").ok);
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.5);
  // The heights go up, down and up again, with 1136 twice, so an error that builds up from one
  // refit to the next would show.
  for (const char* size : {"640 300", "640 1136", "640 700", "640 1136"}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(harness->runScript(std::string("resize ") + size + "\nwait 0.1\n").ok);
    auto scene = menu();
    const double bottom = harness->stage().stageHeight();
    const double bgHeight = app->context()->mainAssets()->findTexture("BgMC")->height();
    ASSERT_EQ(scene->promoIcons().size(), 3u);
    for (const auto& icon : scene->promoIcons()) {
      ASSERT_TRUE(icon->button());
      const auto picture = icon->button()->getChildAt(0)->getBounds(nullptr);
      EXPECT_NEAR(picture.y + picture.height / 2, 419.15 * bottom / bgHeight, 0.5);
      // On a stage of 400 units or less the centre alone is checked, not that the picture ends
      // above the lower edge.
      if (bottom > 400) {
        EXPECT_LT(picture.y + picture.height, bottom);
      }
    }
    // Texts measured in the tiny window still centre their glyphs once it has grown.
    for (const char* name : {"titleMC", "startButtonMC", "settingButtonMC"}) {
      auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(scene->element(name));
      ASSERT_TRUE(holder);
      auto text = std::dynamic_pointer_cast<display::TextField>(holder->getChildAt(0));
      ASSERT_TRUE(text);
      // The glyph bounds are in the text field's own space, so they are carried over to the stage
      // first. This measures the letters themselves; a centred box with letters off to one side
      // would fail.
      const auto b = text->getTransformationMatrix(&harness->stage()).transformRect(text->glyphBounds());
      EXPECT_NEAR(b.x + b.width / 2, 160, 0.1) << name;
    }
  }
}

// The title's letters (yellow) are centred, in English as in Japanese, whose
// title has blanks before it and a wide "！" after it.
TEST_F(MenuSceneTest, TheTitleIsCentredInBothLanguages) {
  std::map<std::string, double> offset;
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    startApp();
    ASSERT_TRUE(runToMenu());
    harness->wait(0.6);
    auto title = menu()->element("titleMC");
    ASSERT_TRUE(title);
    const auto b = title->getBounds(nullptr);
    auto shot = harness->capture();
    ASSERT_TRUE(shot);
    // Pixels per stage unit, needed because the bounds are in units and the scan below runs over
    // pixels. A frame 640 wide over 320 units gives 2.
    const double scale = shot->w / harness->stage().stageWidth();
    // Starting values that the first matching pixel replaces on both sides. With no match right
    // stays -1, and the assertion after the scan fails.
    int left = shot->w, right = -1;
    for (int y = static_cast<int>(b.y * scale); y < static_cast<int>((b.y + b.height) * scale); ++y) {
      for (int x = 0; x < shot->w; ++x) {
        const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), x, y);
        // Yellow is strong in red and green and weak in blue; the green felt drops out on red.
        if (c.r > 200 && c.g > 150 && c.b < 90) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    ASSERT_GT(right, left);
    // Distance of the letters' midpoint from the frame's middle: in a frame 640 wide, letters from
    // 200 to 441 have their midpoint at 320.5, which is 0.5 off.
    offset[lang] = std::abs((left + right) / 2.0 - shot->w / 2.0);
    // The scene manager is a single shared instance that outlives the app, so it is emptied too
    // before the next language starts.
    app.reset();
    poker::SceneManager::instance().reset();
  }
  // Within a unit (two pixels) of the middle.
  EXPECT_LE(offset["ja"], 2);
  EXPECT_LE(offset["en"], 2);
}

// A landscape window: the app area is centred at 3:4 with the felt's colour on
// both sides, and the menu's entries keep apart as in portrait.
TEST_F(MenuSceneTest, ALandscapeWindowCentresTheAppArea) {
  ASSERT_TRUE(harness->runScript("resize 1366 768\n").ok);
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.6);
  const auto& viewport = harness->engine().viewport();
  // 768 * 3 / 4 = 576. Centred on 1366 / 2 = 683, the area runs from 395 to 971, so the columns 20
  // and 1346 sampled below lie well outside it.
  EXPECT_DOUBLE_EQ(viewport.width, 576);
  EXPECT_DOUBLE_EQ(viewport.x + viewport.width / 2, 683);
  EXPECT_DOUBLE_EQ(harness->stage().stageWidth(), 320);
  auto shot = harness->capture();
  ASSERT_TRUE(shot);
  for (int x : {20, 1346}) {
    const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), x, 400);
    // Packs the channels as 0xRRGGBB to compare them with the constant in one step.
    const std::uint32_t rgb = (c.r << 16) | (c.g << 8) | c.b;
    EXPECT_EQ(rgb, poker::MultipleScreenSizeHelper::SURROUND_COLOR) << "x " << x;
  }
  auto scene = menu();
  double previousBottom = 0;
  // The names must stay in order from top to bottom, as each entry is measured against the bottom
  // of the one before it.
  for (const char* name : {"titleMC", "startButtonMC", "scoreButtonMC", "settingButtonMC", "helpButtonMC"}) {
    const auto b = scene->element(name)->getBounds(nullptr);
    // Text boxes carry a little blank above and below their letters.
    EXPECT_GE(b.y, previousBottom - 3) << name << " overlaps the entry above";
    EXPECT_GE(b.x, 0) << name;
    EXPECT_LE(b.x + b.width, 320) << name;
    previousBottom = b.y + b.height;
  }
}

// Beside a landscape app area the surround meets the felt without a seam: at
// every height the felt's edge has the surround's colour.
TEST_F(MenuSceneTest, TheSurroundMeetsTheFeltWithoutASeam) {
  ASSERT_TRUE(harness->runScript("resize 1280 800\n").ok);
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(0.6);
  const auto& viewport = harness->engine().viewport();
  auto shot = harness->capture();
  ASSERT_TRUE(shot);
  const int left = static_cast<int>(viewport.x), right = static_cast<int>(viewport.x + viewport.width);
  for (int y : {30, 200, 400, 600, 770}) {
    // Each pair takes the second pixel outside an edge and the third inside it. With a 3:4 area of
    // 600 in 1280, the edges are 340 and 940 and the pairs are 338 with 342 and 941 with 937;
    // pixel 940 is already outside.
    for (const auto& [outside, inside] : {std::pair{left - 2, left + 2}, std::pair{right + 1, right - 3}}) {
      const SDL_Color a = testsupport::HeadlessHarness::pixel(shot.get(), outside, y);
      const SDL_Color b = testsupport::HeadlessHarness::pixel(shot.get(), inside, y);
      SCOPED_TRACE("y " + std::to_string(y) + ", x " + std::to_string(outside) + " and " + std::to_string(inside));
      // A difference of up to 2 in 255 per channel passes, so rounding in the drawing does not
      // count as a seam.
      EXPECT_LE(std::abs(a.r - b.r), 2);
      EXPECT_LE(std::abs(a.g - b.g), 2);
      EXPECT_LE(std::abs(a.b - b.b), 2);
    }
  }
}

}  // namespace
