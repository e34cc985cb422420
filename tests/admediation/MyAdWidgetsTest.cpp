/*
 * Runs the promotion texts and icons on a 320 by 480 stage with a desktop platform, where a tap
 * ends as a page opened in the browser double. A widget takes its record when it is constructed,
 * from a running index that texts and icons each keep for their own kind, and builds its display
 * object in show. Icon pictures come from a temporary folder that SetUp fills and TearDown
 * deletes. The last test draws the icons through a headless harness and checks pixels.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "ane/FakePlatform.h"
#include "common/admediation/AdMediation.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/MyAdIcon.h"
#include "common/admediation/MyAdText.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "support/HeadlessHarness.h"

namespace poker {
namespace {

using display::TouchPhase;
using fakes::PlatformDoubles;

// A desktop with a stage, a parent container on it and icon pictures in a
// folder of the test's own.
class PromotionWidgets : public ::testing::Test {
 protected:
  // Must stay the first member: members are built in this order and destroyed in reverse, so the
  // platform is in place before the config is made and until after it is gone.
  PlatformDoubles doubles{fakes::DESKTOP};
  std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(320, 480);
  std::shared_ptr<display::Sprite> parent = std::make_shared<display::Sprite>();
  MyAdConfig config;
  std::filesystem::path dir;

  void SetUp() override {
    stage->addChild(parent);
    // The indexes outlive a widget and a test. Without the reset the first widget of a test would
    // not start at record 0.
    MyAdText::resetIndex();
    MyAdIcon::resetIndex();
    // The test's name is part of the path, so that tests do not delete each other's pictures.
    dir = std::filesystem::temp_directory_path() /
          ("myad-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "images/myad/icon");
    // Writes one picture per listed app, so any record an icon takes can be loaded.
    for (const auto& record : config.getMyAdList())
      writeIcon(record->name);
    MyAdIcon::setAppFilesDir(dir.string());
  }
  void TearDown() override {
    MyAdIcon::setAppFilesDir("");
    // With an error code, a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void writeIcon(const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SDL_PIXELFORMAT_RGBA32);
    // The headless test relies on this red: it expects more than 150 red and less than 80 green in
    // the picture.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    IMG_SavePNG(s, (dir / "images/myad/icon" / ("app_" + name + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  void tap(double x, double y) {
    stage->processTouch(1, TouchPhase::BEGAN, x, y);
    stage->processTouch(1, TouchPhase::ENDED, x, y);
  }
};

TEST_F(PromotionWidgets, TheEleventhTextShowsTheFirstRecord) {
  ASSERT_EQ(config.getMyAdList().size(), 10u);
  std::vector<std::unique_ptr<MyAdText>> texts;
  // Ten records serve indexes 0 to 9, so the eleventh text wraps round to record 0. No show is
  // needed, since the record is taken in the constructor.
  for (int i = 0; i < 11; ++i) {
    texts.push_back(std::make_unique<MyAdText>(config, 14, 0xFFFFFF, display::Point{8, 100}, parent));
  }
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(texts[i]->record(), config.getMyAdList()[i]);
  EXPECT_EQ(texts[10]->record(), texts[0]->record());
}

TEST_F(PromotionWidgets, TextShowsOnceAndDisposeTakesItOut) {
  MyAdText text(config, 14, 0xFFFFFF, display::Point{8, 100}, parent);
  text.show();
  // A repeated show must not add a second field, which the child count of 1 below confirms.
  text.show();
  ASSERT_NE(text.textField(), nullptr);
  EXPECT_EQ(parent->numChildren(), 1u);
  EXPECT_EQ(text.textField()->text(), text.record()->text);
  EXPECT_EQ(text.textField()->x(), 8);
  EXPECT_EQ(text.textField()->y(), 100);
  text.dispose();
  EXPECT_EQ(parent->numChildren(), 0u);
}

TEST_F(PromotionWidgets, ADragWithinTheSlackStillOpensOneBeyondItDoesNot) {
  MyAdText text(config, 14, 0xFFFFFF, display::Point{8, 100}, parent);
  text.show();
  // The bounds are measured, not written down, because they depend on how the text is laid out.
  const auto b = text.textField()->getBounds(stage.get());
  ASSERT_GT(b.width, 0);
  const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;

  stage->processTouch(1, TouchPhase::BEGAN, cx, cy);
  // 40 units below the edge is within the slack, so returning and releasing still opens the page.
  stage->processTouch(1, TouchPhase::MOVED, cx, b.bottom() + 40);
  stage->processTouch(1, TouchPhase::MOVED, cx, cy);
  stage->processTouch(1, TouchPhase::ENDED, cx, cy);
  EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{text.record()->site_url});

  stage->processTouch(1, TouchPhase::BEGAN, cx, cy);
  // 60 units is too far. The press is cancelled for good: coming back before the release does not
  // revive it, and the count of opened pages stays at 1.
  stage->processTouch(1, TouchPhase::MOVED, cx, b.bottom() + 60);
  stage->processTouch(1, TouchPhase::MOVED, cx, cy);
  stage->processTouch(1, TouchPhase::ENDED, cx, cy);
  EXPECT_EQ(doubles.browser->opened.size(), 1u) << "strayed beyond the slack";
}

TEST_F(PromotionWidgets, ThreeMenuIconsShowConsecutiveRecordsAndLaterOnesContinue) {
  const display::Rectangle slots[] = {{65, 394, 50, 50}, {135, 394, 50, 50}, {205, 394, 50, 50}};
  std::vector<std::unique_ptr<MyAdIcon>> menu;
  for (const auto& slot : slots) {
    menu.push_back(std::make_unique<MyAdIcon>(config, slot, parent));
    menu.back()->show();
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(menu[i]->record(), config.getMyAdList()[i]);
    ASSERT_NE(menu[i]->button(), nullptr);
    // Child 0 is measured rather than the whole button, so the badge has no part in the bounds.
    // The 120 pixel picture has to be fitted to the 50 unit slot.
    const auto b = menu[i]->button()->getChildAt(0)->getBounds(stage.get());  // the picture
    EXPECT_NEAR(b.x, slots[i].x, 1e-9);
    EXPECT_NEAR(b.y, slots[i].y, 1e-9);
    EXPECT_NEAR(b.width, slots[i].width, 1e-9);
    EXPECT_NEAR(b.height, slots[i].height, 1e-9);
  }
  menu.clear();  // the menu goes away; coming back continues the walk
  MyAdIcon next(config, slots[0], parent);
  // Three icons were constructed before this one, so it takes index 3; destroying them does not
  // give their records back.
  EXPECT_EQ(next.record(), config.getMyAdList()[3]);
}

TEST_F(PromotionWidgets, EveryIconCarriesAnADBadgeOfOneSize) {
  MyAdIcon small(config, {0, 0, 40, 40}, parent);
  MyAdIcon large(config, {100, 0, 120, 120}, parent);
  small.show();
  large.show();
  // Checks the badge of a shown icon and returns the bounds of its backing on the stage. The order
  // of the children matters: picture 0, backing 1, label 2, so the label is drawn on top.
  const auto badgeOf = [&](const MyAdIcon& icon) {
    const auto& button = icon.button();
    EXPECT_EQ(button->numChildren(), 3u);
    auto label = std::dynamic_pointer_cast<display::TextField>(button->getChildAt(2));
    auto backing = std::dynamic_pointer_cast<display::Quad>(button->getChildAt(1));
    EXPECT_NE(label, nullptr);
    EXPECT_NE(backing, nullptr);
    // EXPECT_NE lets the code run on, and ASSERT cannot be used in a function that returns a
    // value. The empty rectangle avoids using a null pointer and makes the size checks below fail.
    if (!label || !backing) return display::Rectangle{};
    EXPECT_EQ(label->text(), "AD");
    EXPECT_DOUBLE_EQ(backing->alpha(), 0.7);
    EXPECT_EQ(backing->color(), 0x000000u);
    // Dividing by the label's scale gives its width in its own unscaled units; the backing is 4
    // wider in all.
    EXPECT_NEAR(backing->quadWidth(), label->width() / label->scaleX() + 4, 1e-9);
    return backing->getBounds(stage.get());
  };
  const auto a = badgeOf(small);
  const auto b = badgeOf(large);
  EXPECT_GT(a.width, 0);
  // The slots are 40 and 120 units wide, yet the badges must measure the same, so the badge may
  // not grow with the picture.
  EXPECT_NEAR(a.width, b.width, 1e-6);
  EXPECT_NEAR(a.height, b.height, 1e-6);
}

TEST_F(PromotionWidgets, TheSecondIconOfAnAppUsesTheCachedPicture) {
  // The counter is shared and may already have counted other tests' loads, so the difference is
  // checked, not the value.
  const int before = MyAdIcon::loadCount();
  MyAdIcon first(config, {0, 0, 50, 50}, parent);
  first.show();
  // These nine take records 1 to 9 and are destroyed at once, so the next icon wraps round to
  // record 0. They are never shown and so load no picture.
  for (int i = 0; i < 9; ++i)
    MyAdIcon skipped(config, {0, 0, 50, 50}, parent);
  MyAdIcon again(config, {60, 0, 50, 50}, parent);
  ASSERT_EQ(again.record(), first.record());
  std::filesystem::remove_all(dir / "images");  // only the cache can serve it now
  again.show();
  EXPECT_EQ(MyAdIcon::loadCount(), before + 1);
  ASSERT_NE(again.button(), nullptr);
  // The loaded texture is kept in the record, which both icons share.
  EXPECT_EQ(again.record()->icon_texture, first.record()->icon_texture);
}

TEST_F(PromotionWidgets, AMissingPictureLeavesTheIconUnbuilt) {
  std::filesystem::remove_all(dir / "images");
  MyAdIcon icon(config, {0, 0, 50, 50}, parent);
  // The picture is looked for in show. When it is missing, show returns without a button and
  // leaves the parent as it was.
  icon.show();
  EXPECT_EQ(icon.button(), nullptr);
  EXPECT_EQ(parent->numChildren(), 0u);
}

TEST_F(PromotionWidgets, TappingAnIconOnTheDesktopOpensTheAppsWebPageAndNothingElse) {
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  MyAdIcon icon(config, {65, 394, 50, 50}, parent);
  icon.show();
  icon.show();  // shown again: the same button
  EXPECT_EQ(parent->numChildren(), 1u);
  // The middle of the icon: 65 + 25 and 394 + 25.
  tap(90, 419);
  EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{icon.record()->site_url});
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  EXPECT_TRUE(doubles.shareSheet->calls.empty());
  EXPECT_EQ(icon.button()->filter(), nullptr) << "the press look is gone after release";

  // A press dragged more than 50 units beyond the icon's edge is cancelled.
  stage->processTouch(2, TouchPhase::BEGAN, 90, 419);
  // The filter is the look of a pressed icon, so its presence shows that the new touch has started
  // a press.
  EXPECT_NE(icon.button()->filter(), nullptr);
  // The icon's right edge is at 115 and this point at 175, so the drag is 60 units out. The
  // release back in the middle then opens nothing.
  stage->processTouch(2, TouchPhase::MOVED, 90 + 25 + 60, 419);
  stage->processTouch(2, TouchPhase::ENDED, 90, 419);
  EXPECT_EQ(doubles.browser->opened.size(), 1u);
}

// The menu's three slots drawn headless: each icon shows its picture with the
// dark "AD" badge in its top-left corner, and a tap on the desktop hands the
// app's web page to the platform opener.
TEST_F(PromotionWidgets, HeadlessMenuRowShowsThreeBadgedIconsAndATapOpensTheWebPage) {
  testsupport::HeadlessHarness harness(640, 960, 320);
  // The icons go on the harness's own stage, not the fixture's, since that is the one captured and
  // tapped here.
  auto row = std::make_shared<display::Sprite>();
  harness.stage().addChild(row);
  const display::Rectangle slots[] = {{65, 394, 50, 50}, {135, 394, 50, 50}, {205, 394, 50, 50}};
  std::vector<std::unique_ptr<MyAdIcon>> icons;
  for (const auto& slot : slots) {
    icons.push_back(std::make_unique<MyAdIcon>(config, slot, row));
    icons.back()->show();
  }
  harness.step();
  const auto shot = harness.capture();
  ASSERT_NE(shot, nullptr);
  for (const auto& slot : slots) {
    // 2 pixels per unit: the icon's middle is its picture (red), its corner the badge (dark).
    const SDL_Color middle =
        testsupport::HeadlessHarness::pixel(shot.get(), int((slot.x + 25) * 2), int((slot.y + 40) * 2));
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.g, 80);
    // One unit in from the corner, for the first slot pixel (132, 790). Black at 0.7 over a red of
    // 200 leaves about 60, under the limit of 100, while the bare picture would exceed it.
    const SDL_Color badge =
        testsupport::HeadlessHarness::pixel(shot.get(), int((slot.x + 1) * 2), int((slot.y + 1) * 2));
    EXPECT_LT(badge.r, 100) << "badge backing over the picture";
  }
  // Taps the second icon, so the address also proves that the touch reached the right one of the
  // three.
  harness.tap(slots[1].x + 25, slots[1].y + 40);
  EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{icons[1]->record()->site_url});
  EXPECT_TRUE(doubles.extension->log->calls.empty());
}

}  // namespace
}  // namespace poker
