/*
 * Checks how a panel screen, its header and the drawers around it place what they hold. Anchored
 * children get their place from the content area below the header, header items from its two
 * sides, and a screen inside drawers takes the stage's size. Tests that change a size step a frame
 * before they read bounds, since layout waits for the next frame.
 */
#include "uikit/PanelScreen.h"

#include "KitFixture.h"
#include "display/AssetManager.h"
#include "display/Quad.h"
#include "display/Texture.h"
#include "uikit/Button.h"
#include "uikit/Drawers.h"
#include "uikit/GroupedList.h"

namespace {

using PanelScreenTest = KitFixture;

TEST_F(PanelScreenTest, ContentIsLaidOutByAnchorsBelowTheHeader) {
  auto screen = std::make_shared<uikit::PanelScreen>(theme);
  screen->setSize(320, 400);
  auto list = std::make_shared<uikit::GroupedList>(theme);
  auto corner = std::make_shared<display::Quad>(20, 10);
  auto stretched = std::make_shared<display::Quad>(1, 1);
  screen->addContent(list, uikit::Anchors::fill());
  // Right 5 and bottom 7 with the other sides unset keep the quad's own size: x is 320 - 5 - 20 =
  // 295.
  screen->addContent(corner, {.top = std::nullopt, .right = 5.0, .bottom = 7.0, .left = std::nullopt});
  // Left and right together set the width, 320 - 20 - 30 = 270, while the height stays free with
  // no bottom anchor.
  screen->addContent(stretched, {.top = 10.0, .right = 30.0, .bottom = std::nullopt, .left = 20.0});
  put(screen);
  const double top = theme->headerHeight;
  EXPECT_EQ(screen->contentBounds(), (display::Rectangle{0, top, 320, 400 - top}));
  EXPECT_EQ(list->getBounds(screen.get()), (display::Rectangle{0, top, 320, 400 - top}));
  EXPECT_EQ(corner->getBounds(screen.get()), (display::Rectangle{295, 400 - 7 - 10, 20, 10}));
  EXPECT_EQ(stretched->quadWidth(), 270);
  EXPECT_EQ(stretched->getBounds(screen.get()).x, 20);
  EXPECT_EQ(stretched->getBounds(screen.get()).y, top + 10);

  // A new size moves every anchored child along.
  screen->setSize(400, 600);
  harness->step();
  EXPECT_EQ(list->controlWidth(), 400);
  EXPECT_EQ(list->controlHeight(), 600 - top);
  // 400 - 5 - 20 = 375: the gap to the right edge is kept.
  EXPECT_EQ(corner->getBounds(screen.get()).x, 375);
}

TEST_F(PanelScreenTest, HeaderKeepsItsItemsAtTheSidesAndTheTitleCentred) {
  auto screen = std::make_shared<uikit::PanelScreen>(theme);
  screen->setSize(320, 480);
  screen->setTitle("ルール");
  auto back = std::make_shared<uikit::Button>("設定", uikit::ButtonStyle::BACK, theme);
  auto close = std::make_shared<uikit::Button>("閉じる", uikit::ButtonStyle::PLAIN, theme);
  screen->header()->setLeftItem(back);
  screen->header()->setRightItem(close);
  put(screen);
  const auto header = screen->header();
  const display::Rectangle l = back->getBounds(header.get()), r = close->getBounds(header.get());
  EXPECT_LT(l.x, 10);
  EXPECT_GT(r.right(), 310);
  EXPECT_LE(r.right(), 320);
  EXPECT_NEAR(l.y + l.height / 2, theme->headerHeight / 2, 0.5);
  EXPECT_NEAR(r.y + r.height / 2, theme->headerHeight / 2, 0.5);
  const display::Rectangle t = header->titleField()->getBounds(header.get());
  // Half of 320: the title is centred on the header, not on the room left between the two items.
  EXPECT_NEAR(t.x + t.width / 2, 160, 0.5);
  EXPECT_EQ(header->titleField()->text(), "ルール");
  EXPECT_GT(t.x, l.right());  // the title box stays clear of the items
  EXPECT_LT(t.right(), r.x);

  header->setLeftItem(nullptr);
  harness->step();
  EXPECT_EQ(back->parent(), nullptr);
}

TEST_F(PanelScreenTest, DrawersFillTheStageAndFollowItsSize) {
  auto screen = std::make_shared<uikit::PanelScreen>(theme);
  auto drawers = std::make_shared<uikit::Drawers>(screen, theme);
  put(drawers);
  EXPECT_EQ(screen->controlWidth(), stage().stageWidth());
  EXPECT_EQ(screen->controlHeight(), stage().stageHeight());
  stage().setStageSize(300, 500);
  // The event tells the drawers of the new size, and the step lets the screen inside lay out.
  stage().dispatchEventWith(display::Event::RESIZE);
  harness->step();
  EXPECT_EQ(screen->controlWidth(), 300);
  EXPECT_EQ(screen->controlHeight(), 500);
}

TEST_F(PanelScreenTest, TheLeftDrawerSlidesTheContentAside) {
  auto content = std::make_shared<uikit::PanelScreen>(theme);
  auto drawer = std::make_shared<display::Quad>(200, 100);
  auto drawers = std::make_shared<uikit::Drawers>(content, theme);
  drawers->setLeftDrawer(drawer);
  put(drawers);
  EXPECT_FALSE(drawer->visible());
  drawers->toggleLeftDrawer();
  harness->wait(0.4);
  EXPECT_TRUE(drawers->isLeftDrawerOpen());
  EXPECT_TRUE(drawer->visible());
  // The content moves by the drawer's own width of 200.
  EXPECT_EQ(content->x(), 200);
  // A duration of 0 takes effect at once, so the checks follow without a wait.
  drawers->toggleLeftDrawer(0);
  EXPECT_EQ(content->x(), 0);
  EXPECT_FALSE(drawer->visible());
}

TEST_F(PanelScreenTest, TheHeaderUsesASkinPictureOnlyWhenItIsSharpEnough) {
  for (double pixelsPerUnit : {1.0, 2.0}) {
    auto skin = std::make_shared<display::AssetManager>(pixelsPerUnit);
    skin->addTexture("header-background-skin", display::Texture::solid(320, 50, 0x336699, 1, pixelsPerUnit));
    auto header = put(std::make_shared<uikit::Header>(uikit::Theme::light(skin)));
    auto shot = harness->capture();
    // Pixel (20, 20) is unit (10, 10), inside the bar; the skin is told by its blue of 0x99.
    const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), 20, 20);
    // At content scale 2 a picture of 1 pixel per unit would be blurred: the bar is drawn.
    EXPECT_EQ(c.b == 0x99, pixelsPerUnit == 2.0) << pixelsPerUnit;
    // Each round's header leaves the stage before the next is captured.
    header->removeFromParent();
  }
}

}  // namespace
