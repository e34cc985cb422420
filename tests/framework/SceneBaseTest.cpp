/*
 * Checks how SceneBase builds a screen from a list of SceneParam and answers taps on it. Each test
 * describes pictures and labels, has the fixture place them as the first scene, then looks
 * elements up by name, reads back drawn pixels or taps the stage. Pictures depend on the textures
 * in the store and on the language of the services, both of which must be set before the scene is
 * created. Positions are in units of a 320 x 480 area drawn at two pixels per unit.
 */
#include "framework/SceneBase.h"

#include <SDL.h>

#include "display/ButtonCustom.h"
#include "display/ContentScale.h"
#include "display/TextField.h"
#include "framework/SceneFixture.h"

using poker::SceneParam;

namespace {

class SceneBaseTest : public SceneFixture {
 protected:
  void SetUp() override {
    // The base fixture has to run first: it creates the services that receive the store below.
    SceneFixture::SetUp();
    store = std::make_shared<display::AssetManager>(2);
    // The background is half the design height, so fitting doubles every y.
    store->addTexture("BgMC", display::Texture::solid(320, 240, 0x004400, 1, 2));
    store->addTexture("BgMC_ja", display::Texture::solid(320, 240, 0x440000, 1, 2));
    store->addTexture("LogoMC", display::Texture::solid(50, 20, 0xFFFFFF, 1, 2));
    services->setMainAssets(store);
  }
  static SceneParam picture(const char* name, double x, double y) {
    SceneParam p;
    p.name = name;
    p.x = x;
    p.y = y;
    return p;
  }
  static SceneParam label(const char* name, const char* text, double x, double y) {
    SceneParam p;
    p.name = name;
    p.text = text;
    p.x = x;
    p.y = y;
    p.pivotX = p.pivotY = 0.5;
    return p;
  }
  std::shared_ptr<display::AssetManager> store;
};

// The first letter is raised and a number after "MC" is dropped, so numbered elements can share
// one texture.
TEST_F(SceneBaseTest, TextureNamesComeFromElementNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"bgMC", "BgMC"}, {"startButtonMC", "StartButtonMC"}, {"promoIconMC2", "PromoIconMC"}, {"logo", "Logo"}};
  for (const auto& [name, texture] : cases)
    EXPECT_EQ(poker::SceneBase::textureNameFor(name), texture) << name;
}

// The fixture's language is "ja". Only the background has a "_ja" texture, so the logo shows the
// fallback to the plain name, and missingMC is left out of both the dictionary and the display
// list: three children from four entries.
TEST_F(SceneBaseTest, TemplateChoosesTheLanguageTextureLeavesOutMissingOnesAndFitsTheHeight) {
  auto scene = placeFirst({picture("bgMC", 0, 0), picture("missingMC", 10, 10), picture("logoMC", 20, 100),
                           label("titleMC", "Title", 160, 50)});
  EXPECT_EQ(scene->sceneMC()->parent(), scene.get());
  EXPECT_EQ(scene->sceneDic().count("missingMC"), 0u);
  EXPECT_EQ(scene->sceneMC()->numChildren(), 3u);

  auto bg = std::dynamic_pointer_cast<display::ButtonCustom>(scene->element("bgMC"));
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->upState(), store->findTexture("BgMC_ja"));
  auto logo = std::dynamic_pointer_cast<display::ButtonCustom>(scene->element("logoMC"));
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->upState(), store->findTexture("LogoMC"));
  EXPECT_FALSE(logo->touchable()) << "no action: ignores touches";

  // The factor is 480 / 240 = 2, which takes the logo from 100 to 200 and the title from 50 to
  // 100.
  EXPECT_DOUBLE_EQ(bg->height(), 480);
  EXPECT_DOUBLE_EQ(logo->y(), 200);
  EXPECT_DOUBLE_EQ(scene->element("titleMC")->y(), 100);
  // Fitting has to start from the template's values; doubling the current y again would give 400.
  scene->recalcLayout();
  EXPECT_DOUBLE_EQ(logo->y(), 200) << "refitting an unchanged screen changes nothing";
}

TEST_F(SceneBaseTest, WithoutTheLanguageTextureThePlainOneIsUsed) {
  // Must precede placeFirst, since a scene gets its services when it is created. The store has no
  // "BgMC_en".
  useLanguage("en");
  auto scene = placeFirst({picture("bgMC", 0, 0)});
  EXPECT_EQ(scene->langPostfix(), "_en");
  auto bg = std::dynamic_pointer_cast<display::ButtonCustom>(scene->element("bgMC"));
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->upState(), store->findTexture("BgMC"));
}

TEST_F(SceneBaseTest, LabelsUseTheBoldOutlinedFontAndTheirAnchor) {
  SceneParam p = label("titleMC", "Title", 160, 50);
  p.fontSize = 30;
  p.fontColor = 0xFFCC00;
  p.scaleX = 2;
  auto scene = placeFirst({p});
  // A label is a container around its text field: scale and pivot sit on the container, font and
  // colour on the field.
  auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(scene->element("titleMC"));
  ASSERT_TRUE(holder);
  auto text = std::dynamic_pointer_cast<display::TextField>(holder->getChildAt(0));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "Title");
  EXPECT_EQ(text->fontName(), "MiguMix1PB");
  EXPECT_DOUBLE_EQ(text->fontSize(), 30);
  EXPECT_EQ(text->color(), 0xFFCC00u);
  EXPECT_NE(text->filter(), nullptr);
  EXPECT_DOUBLE_EQ(holder->scaleX(), 2);
  EXPECT_DOUBLE_EQ(holder->scaleY(), 1);
  const display::Rectangle glyphs = text->glyphBounds();
  // A pivot of 0.5 is taken across the drawn glyphs, not the field's width: glyphs starting at 4
  // and 60 wide would give 34. Down the label it is half the field's height.
  EXPECT_NEAR(holder->pivotX(), glyphs.x + glyphs.width / 2, 1e-9) << "anchored across its glyphs";
  EXPECT_NEAR(holder->pivotY(), text->height() / 2, 1e-9);
}

// Where the label's yellow pixels lie across the stage, in units.
std::pair<double, double> yellowColumns(testsupport::HeadlessHarness& h, double fromY, double toY) {
  auto shot = h.capture();
  int lo = shot->w, hi = -1;
  // Units become pixels by the factor 2, and the band must lie within the captured picture.
  for (int y = static_cast<int>(fromY * 2); y < static_cast<int>(toY * 2); ++y) {
    for (int x = 0; x < shot->w; ++x) {
      const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), x, y);
      // Accepts 0xFFCC00 and slightly blended edge pixels, but not the scene's dark grey ground.
      if (c.r > 180 && c.g > 140 && c.b < 90) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  }
  // One is added because the right edge lies after the last column: pixels 100 to 139 give 50 to
  // 70.
  return {lo / 2.0, (hi + 1) / 2.0};
}

// Centred labels are centred on what is drawn, blanks and the narrow side of
// a "!" aside; a label kept off the edge is so by its drawn glyphs; and after
// the scale changes, each is anchored again on its glyphs as now measured.
TEST_F(SceneBaseTest, LabelsAreAnchoredOnTheirDrawnGlyphsAtEveryScale) {
  struct Case {
    const char* text;
    double x;
    double margin;
  };
  // The first two labels are centred at 160 with no margin. The others sit so near the left and
  // right edge that they must be moved in to keep 4 units clear.
  const Case cases[] = {{"  ポーカー！", 160, 0}, {" Poker!", 160, 0}, {"メニュー", 25, 4}, {"Help", 315, 4}};
  // Hides the fixture's member of the same name, which holds the parameters passed to scenes.
  std::vector<SceneParam> params;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SceneParam p = label(("label" + std::to_string(i) + "MC").c_str(), cases[i].text, cases[i].x, 40.0 + 60 * i);
    p.fontSize = cases[i].margin > 0 ? 12.3 : 40;
    p.fontColor = 0xFFCC00;
    p.edgeMargin = cases[i].margin;
    params.push_back(p);
  }
  auto scene = placeFirst(params);
  harness->step();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    // Labels stand 60 units apart, so bands of 20 to either side never take in a neighbour.
    const double y = 40.0 + 60 * i;
    const auto [left, right] = yellowColumns(*harness, y - 20, y + 20);
    if (c.margin == 0) {
      EXPECT_NEAR((left + right) / 2, c.x, 1.0) << left << ".." << right;
    } else {
      EXPECT_GE(left, c.margin - 0.5) << left;
      EXPECT_LE(right, 320 - c.margin + 0.5) << right;
      // The nearer gap may be at most 5.5 units, so a label pushed far into the screen fails too.
      EXPECT_LE(std::min(left, 320 - right), c.margin + 1.5) << "no farther in than needed";
    }
  }
  // The factor has to change before the layout is redone, because the glyphs are measured at the
  // factor then in force.
  display::setContentScaleFactor(4.8);
  manager().recalcLayout();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(scene->element(params[i].name));
    auto text = std::dynamic_pointer_cast<display::TextField>(holder->getChildAt(0));
    const display::Rectangle glyphs = text->glyphBounds();
    EXPECT_NEAR(holder->pivotX(), glyphs.x + glyphs.width / 2, 1e-9) << "measured again at the new scale";
  }
  // Restores the stage's own factor, 640 pixels over 320 units, which was set outside any object
  // of this test.
  display::setContentScaleFactor(2);
}

// A tap plays the element's sound, then offers the element to the scene's custom handler.
// TestScene accepts only the action "custom", so goMC falls through to the built-in push. It names
// no sound and gets the default one at volume 0.8.
TEST_F(SceneBaseTest, TapsPlayTheirSoundAskTheSceneAndNavigate) {
  SceneParam quiet = label("quietMC", "Quiet", 160, 100);
  quiet.action = "custom";
  quiet.sound = "none";
  SceneParam loud = label("loudMC", "Loud", 160, 200);
  loud.action = "custom";
  loud.sound = "button25.mp3";
  loud.volume = 0.5;
  SceneParam go = label("goMC", "Go", 160, 300);
  go.action = "pushScene";
  go.nextScene = "B";
  go.sceneParam = "Rule";
  auto scene = placeFirst({quiet, loud, go});
  EXPECT_EQ(scene->paramDic().size(), 3u);

  harness->tap(160, 100);
  EXPECT_EQ(scene->customTaps, std::vector<std::string>{"quietMC"});
  EXPECT_TRUE(sound->plays.empty()) << "\"none\" plays nothing but still acts";

  harness->tap(160, 200);
  ASSERT_EQ(sound->plays.size(), 1u);
  EXPECT_NE(sound->plays[0].path.find("button25"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays[0].volume, 0.5);

  harness->tap(160, 300);
  ASSERT_EQ(sound->plays.size(), 2u);
  EXPECT_NE(sound->plays[1].path.find("kachi03"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays[1].volume, 0.8);
  ASSERT_EQ(made.size(), 1u) << "the scene did not handle it: the push went ahead";
  // The fixture's factory for "B" records the parameter it was called with.
  EXPECT_EQ(params[0], "Rule");
  // Gives the scene change time to finish before the current scene is read.
  harness->wait(0.35);
  EXPECT_EQ(manager().currentScene(), made[0]);
}

}  // namespace
