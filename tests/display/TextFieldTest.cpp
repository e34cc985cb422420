/*
 * Checks text labels from font lookup to pixels on screen. The cases cover how a label's box and
 * text bounds answer to its text, auto-size mode and alignment, when its picture is rasterized
 * again, and what happens when a font file is damaged. The fixture runs them at a content scale of
 * 2. Rasterizing is measured with a static counter on TextField, so those tests first take a
 * baseline and then compare against it.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "display/ContentScale.h"
#include "display/Diagnostics.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/TextField.h"
#include "support/HeadlessHarness.h"

using namespace display;

namespace {
class TextFieldTest : public ::testing::Test {
 protected:
  // The scale is set through a free function and outlives the test, so TearDown puts 1 back for
  // whatever runs next.
  void SetUp() override { setContentScaleFactor(2); }
  void TearDown() override { setContentScaleFactor(1); }
};

// The box starts at 0 by 0 and BOTH_DIRECTIONS lets it grow to the text, so width() and height()
// tell how large the text came out.
std::shared_ptr<TextField> autoLabel(const std::string& text, double size = 20) {
  auto t = std::make_shared<TextField>(0, 0, text, "MiguMix1PR", size, 0xFFFFFF);
  t->setAutoSize(AutoSize::BOTH_DIRECTIONS);
  return t;
}
}  // namespace

// Bold can come from the flag or from the name itself: MiguMix1PR with true and MiguMix1PB with
// false both give migu-1p-bold.ttf.
TEST_F(TextFieldTest, LogicalNamesMapToTheMiguFiles) {
  EXPECT_EQ(FontRegistry::fileFor("MiguMix1PR", false), "migu-1p-regular.ttf");
  EXPECT_EQ(FontRegistry::fileFor("MiguMix1PR", true), "migu-1p-bold.ttf");
  EXPECT_EQ(FontRegistry::fileFor("MiguMix1PB", false), "migu-1p-bold.ttf");
  EXPECT_EQ(FontRegistry::fileFor("_等幅", false), "migu-1m-regular.ttf");
  EXPECT_FALSE(FontRegistry::instance().findFile("migu-1p-regular.ttf").empty())
      << "the build copies the fonts to share/poker/fonts";
}

TEST_F(TextFieldTest, AutoSizeFollowsTheTextAndItsLines) {
  auto one = autoLabel("ポーカー");
  auto longer = autoLabel("ポーカーポーカー");
  auto two = autoLabel("ポーカー\nポーカー");
  // The accepted range is 64 to 100 units, around a nominal 4 * 20 = 80.
  EXPECT_GT(one->width(), 4 * 20 * 0.8);  // four full-width characters of about 20 units
  EXPECT_LT(one->width(), 4 * 20 * 1.2 + 4);
  EXPECT_NEAR(longer->textBounds().width, 2 * one->textBounds().width, 2);
  EXPECT_NEAR(two->width(), one->width(), 0.01);
  EXPECT_GT(two->height(), 1.8 * one->textBounds().height);
  auto big = autoLabel("ポーカー", 40);
  EXPECT_NEAR(big->textBounds().width, 2 * one->textBounds().width, 2);
  EXPECT_EQ(autoLabel("")->textBounds().width, 0);
}

TEST_F(TextFieldTest, AlignmentPlacesTheTextInTheBox) {
  // With a fixed 200 by 50 box, alignment moves only the text bounds. Right alignment, for
  // example, puts their right edge at 200.
  auto t = std::make_shared<TextField>(200, 50, "abc", "MiguMix1PR", 16, 0);
  t->setHAlign(HAlign::LEFT);
  t->setVAlign(VAlign::TOP);
  EXPECT_NEAR(t->textBounds().x, 0, 1e-9);
  EXPECT_NEAR(t->textBounds().y, 0, 1e-9);
  t->setHAlign(HAlign::RIGHT);
  t->setVAlign(VAlign::BOTTOM);
  EXPECT_NEAR(t->textBounds().right(), 200, 1e-9);
  EXPECT_NEAR(t->textBounds().bottom(), 50, 1e-9);
  t->setHAlign(HAlign::CENTER);
  EXPECT_NEAR(t->textBounds().x + t->textBounds().width / 2, 100, 1e-9);
  EXPECT_DOUBLE_EQ(t->width(), 200);  // the box does not follow the text
}

TEST_F(TextFieldTest, FixedWidthWrapsAndShrinkToFitShrinks) {
  // Twelve characters of about 20 units need some 240 units, so a 60-unit box forces several
  // lines.
  auto wrapped = std::make_shared<TextField>(60, 200, "ポーカーポーカーポーカー", "MiguMix1PR", 20, 0);
  wrapped->setAutoSize(AutoSize::VERTICAL);
  EXPECT_LE(wrapped->textBounds().width, 60);
  EXPECT_GT(wrapped->height(), 3 * 20);

  // Six characters need about 120 units, twice the box width, and two lines of 20 would not fit in
  // a height of 30, so the font has to shrink. The 300-unit box below has room, and there the size
  // stays exactly 20.
  auto fitted = std::make_shared<TextField>(60, 30, "次のラウンド", "MiguMix1PR", 20, 0);
  fitted->setAutoScale(true);
  EXPECT_LT(fitted->effectiveFontSize(), 20);
  EXPECT_LE(fitted->textBounds().width, 60);
  auto roomy = std::make_shared<TextField>(300, 30, "次のラウンド", "MiguMix1PR", 20, 0);
  roomy->setAutoScale(true);
  EXPECT_EQ(roomy->effectiveFontSize(), 20);
}

TEST_F(TextFieldTest, AnUnchangedLabelIsNotRasterizedAgain) {
  testsupport::HeadlessHarness h(640, 960);
  h.engine().setPaintHeadlessFrames(true);
  auto t = autoLabel("cached");
  h.stage().addChild(t);
  h.step();
  // Taken after the first drawn frame, so the label's initial rasterization is not counted.
  const auto after = TextField::rasterCount();
  t->setX(10);  // moving is not a change of text or style
  h.step();
  h.step();
  EXPECT_EQ(TextField::rasterCount(), after);
  t->setText("changed");
  h.step();
  EXPECT_EQ(TextField::rasterCount(), after + 1);
  t->setColor(0xFF0000);
  h.step();
  EXPECT_EQ(TextField::rasterCount(), after + 2);
  // The stage is invalidated as well, so that the next step draws the label and needs its picture
  // again.
  t->releaseTexture();
  h.stage().invalidate();
  h.step();
  EXPECT_EQ(TextField::rasterCount(), after + 3) << "a released picture is made again when drawn";
}

TEST_F(TextFieldTest, ALabelDrawsAPictureOfItsGlyphsOnlyWhereTheyLieInTheBox) {
  testsupport::HeadlessHarness h(640, 960);
  // Black text on a white stage lets the scan below treat a red value of 128 or less as ink.
  h.stage().setColor(0xFFFFFF);
  const struct {
    HAlign h;
    VAlign v;
  } cases[] = {{HAlign::LEFT, VAlign::TOP}, {HAlign::CENTER, VAlign::CENTER}, {HAlign::RIGHT, VAlign::BOTTOM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h));
    auto t = std::make_shared<TextField>(200, 50, "Slide", "MiguMix1PR", 16, 0x000000);
    t->setHAlign(c.h);
    t->setVAlign(c.v);
    t->setPosition(20, 30);
    // The previous case's label has to go, or its ink would widen the measured rectangle.
    h.stage().removeChildren();
    h.stage().addChild(t);
    ASSERT_TRUE(t->picture());
    EXPECT_LE(t->picture()->width(), t->textBounds().width + 1) << "no wider than the text, not the box";
    EXPECT_LE(t->picture()->height(), t->textBounds().height + 1);
    // The ink on screen (2 pixels a unit) lies inside the text's place in the box.
    auto shot = h.capture();
    // The limits start inside out, so the first ink pixel sets all four. If nothing is drawn,
    // right stays at -1 and the assertion below stops the test.
    int left = 640, top = 960, right = -1, bottom = -1;
    // The box covers pixels 40 to 440 across and 60 to 160 down, so the scan also sees ink that
    // strays some way outside it.
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 520; ++x) {
        if (testsupport::HeadlessHarness::pixel(shot.get(), x, y).r > 128) continue;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
    const Rectangle tb = t->textBounds();
    ASSERT_GE(right, 0) << "something is drawn";
    EXPECT_GE(left, (20 + tb.x) * 2 - 1);
    EXPECT_GE(top, (30 + tb.y) * 2 - 1);
    EXPECT_LE(right, (20 + tb.right()) * 2 + 1);
    EXPECT_LE(bottom, (30 + tb.bottom()) * 2 + 1);
    EXPECT_GT(right - left, tb.width * 2 * 0.8) << "the whole word";
  }
}

TEST_F(TextFieldTest, ALabelWithAFilterKeepsTheWholeBoxForItsGlow) {
  auto t = std::make_shared<TextField>(200, 50, "Slide", "MiguMix1PR", 16, 0x000000);
  // Asking for the picture here also rasterizes it, so the baseline on the next line already
  // includes that first time.
  const double tight = t->picture()->width();
  const auto before = TextField::rasterCount();
  t->setFilter(std::make_shared<GlowFilter>());
  EXPECT_DOUBLE_EQ(t->picture()->width(), 200);
  EXPECT_DOUBLE_EQ(t->picture()->height(), 50);
  t->setFilter(nullptr);
  EXPECT_DOUBLE_EQ(t->picture()->width(), tight);
  EXPECT_EQ(TextField::rasterCount(), before + 2) << "made again each time";
}

// The damaged file lies in the directory searched first and a good copy in the second. The damage
// is an empty file, a truncated one, 5000 equal bytes, and a file of full length with only its
// first 12 bytes kept.
TEST_F(TextFieldTest, ADamagedFontFallsBackToTheSystemCopyAndSaysSoOnce) {
  const std::string system = "/usr/share/fonts/truetype/migmix";
  if (!std::filesystem::is_regular_file(system + "/migu-1p-regular.ttf")) GTEST_SKIP() << "no system Migu fonts";
  std::ifstream original(system + "/migu-1p-regular.ttf", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
  // The process id keeps test runs going on at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("poker-fonts-" + std::to_string(::getpid()));
  const auto saved = FontRegistry::instance().searchPaths();
  for (const std::string& damaged : {std::string(), bytes.substr(0, 4096), std::string(5000, '\x7f'),
                                     bytes.substr(0, 12) + std::string(bytes.size() - 12, '\0')}) {
    SCOPED_TRACE(damaged.size());
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the registry looks for them.
    std::ofstream(dir / "migu-1p-regular.ttf", std::ios::binary | std::ios::trunc) << damaged;
    FontRegistry::instance().setSearchPaths({dir.string(), system});
    resetReports();
    EXPECT_NE(FontRegistry::instance().font("MiguMix1PR", false, 20), nullptr);
    // A second size of the same font must not add a second report, hence the count of 1 below.
    EXPECT_NE(FontRegistry::instance().font("MiguMix1PR", false, 24), nullptr);
    EXPECT_EQ(reportCount(), 1u);
    EXPECT_GT(autoLabel("ポーカー")->width(), 40) << "the text is drawn";
  }
  // The registry is one shared instance, so its search paths are put back for later tests.
  FontRegistry::instance().setSearchPaths(saved);
  std::filesystem::remove_all(dir);
}
