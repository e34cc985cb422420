/*
 * Walks the app from construction to an idle menu and checks the order in which things come into
 * being: ad objects, screen fitting, root, sign-in, loading bar, menu, card pictures. Frames
 * advance when a test steps, waits or runs a script line, so state can be read between two frames.
 * Many checks take a counter, such as frames drawn or sounds played, let time pass, and compare.
 * The current scene lives in a SceneManager singleton, so the test that builds an AppRoot by hand
 * resets it at its end.
 */
#include "Main.h"

#include <algorithm>
#include <cctype>

#include "common/MultipleScreenSizeHelper.h"
#include "common/admediation/AdMediation.h"
#include "display/AssetManager.h"
#include "display/Texture.h"
#include "framework/SceneBase.h"
#include "game/AppFixture.h"
#include "game/AppRoot.h"
#include "game/AppSceneServices.h"
#include "game/GameScene.h"
#include "game/MenuScene.h"
#include "platform/ShareDir.h"
#include "utils/ProgressBar.h"

namespace {

using StartUpTest = AppFixture;

TEST_F(StartUpTest, GateOpensOnlyOnceTheRootExistsAndEveryLaterResizeTriesItAgain) {
  poker::Main main;
  EXPECT_TRUE(main.isLoadModuleCompleted());
  EXPECT_FALSE(main.isInitScreenCompleted());
  ASSERT_TRUE(main.context()->myAdConfig());
  ASSERT_TRUE(main.context()->adMediation()) << "the ad objects exist before the first fitting";

  main.attach(harness->engine());
  EXPECT_TRUE(main.isInitScreenCompleted());
  EXPECT_FALSE(main.isRendererInitialized());
  EXPECT_EQ(main.context()->displayEngine(), &harness->engine());
  // Fitted: 640 x 1136 less the 50-pixel banner strip is 320 x 543 units.
  EXPECT_DOUBLE_EQ(harness->stage().stageWidth(), 320);
  EXPECT_DOUBLE_EQ(harness->stage().stageHeight(), 543);

  // The gate is still shut: no frame has run since attach, so there is no root. The fitting works
  // all the same: 1000 / 2 = 500 units, less 25 for the 50-pixel strip, is 475.
  harness->runScript("resize 640 1000\n");
  EXPECT_EQ(main.signInRequests(), 0) << "a resize before the root exists requests no sign-in";
  EXPECT_DOUBLE_EQ(harness->stage().stageHeight(), 475);

  // The first frame makes the root, which opens the gate and sends the first request.
  harness->step();
  EXPECT_TRUE(main.isRendererInitialized());
  EXPECT_EQ(main.signInRequests(), 1) << "signed in while the assets still load";
  ASSERT_TRUE(main.appRoot()->loadingProgress());
  EXPECT_FALSE(main.appRoot()->isComplete());

  for (int i = 0; i < 60 && !main.isStartCompleted(); ++i)
    harness->step();
  ASSERT_TRUE(main.isStartCompleted());
  harness->runScript("resize 640 1136\n");
  EXPECT_EQ(main.signInRequests(), 2);
  EXPECT_DOUBLE_EQ(harness->stage().stageHeight(), 543);
}

TEST_F(StartUpTest, LoadingBarThenMenuAboveItThenTheBarGoesAfterAFewFrames) {
  startApp();
  harness->step(2);
  auto root = app->appRoot();
  ASSERT_TRUE(root->loadingProgress());
  // The cover fills the fitted stage, and the bar sits at half its width, 160, and 65 % of its
  // height, 352.95.
  EXPECT_EQ(root->cover()->quadWidth(), 320);
  EXPECT_EQ(root->cover()->quadHeight(), 543);
  EXPECT_DOUBLE_EQ(root->loadingProgress()->x(), 160);
  EXPECT_NEAR(root->loadingProgress()->y(), 543 * 0.65, 1e-9);
  ASSERT_TRUE(app->context()->mainAssets()) << "published before loading ends";
  ASSERT_TRUE(sound->plays.size() >= 1);
  EXPECT_NE(sound->plays[0].path.find("silent"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays[0].volume, 0);

  ASSERT_TRUE(runToMenu());
  auto menu = std::dynamic_pointer_cast<poker::MenuScene>(poker::SceneManager::instance().currentScene());
  ASSERT_TRUE(menu);
  EXPECT_TRUE(app->context()->mainAssets()->findTexture("BgMC"));
  EXPECT_TRUE(app->context()->skinAssets()->findTexture("header-background-skin"));
  EXPECT_GT(root->getChildIndex(menu.get()), root->getChildIndex(root->cover().get()));
  // Bar and cover outlive the menu's arrival by a few frames; after 0.2 s both are gone and a
  // single child is left on the root.
  harness->wait(0.2);
  EXPECT_EQ(root->loadingProgress(), nullptr);
  EXPECT_EQ(root->cover(), nullptr);
  EXPECT_EQ(root->numChildren(), 1u);
}

// The scenes made by name get the app's context while the app runs; once it
// has ended nothing keeps the context or its pictures (they go while the
// renderer exists) and no scene is made with it.
TEST_F(StartUpTest, TheAppsContextEndsWithTheApp) {
  startApp();
  ASSERT_TRUE(runToMenu());
  // Weak pointers watch the context and the pictures without keeping them alive, so they expire
  // when the last real owner lets go.
  std::weak_ptr<poker::AppSceneServices> context = app->context();
  std::weak_ptr<display::AssetManager> pictures = app->context()->mainAssets();
  auto scene = poker::SceneBase::getScene(poker::MenuScene::NAME);
  ASSERT_TRUE(scene);
  EXPECT_EQ(&scene->services(), app->context().get());
  scene.reset();
  app.reset();
  EXPECT_TRUE(context.expired());
  EXPECT_TRUE(pictures.expired());
  EXPECT_FALSE(poker::SceneBase::getScene(poker::MenuScene::NAME));
}

TEST_F(StartUpTest, SkinFinishingFirstWaitsForTheEmbeddedStore) {
  // No Main here: the test feeds the two progress callbacks itself, which lets it finish the skin
  // before the main store.
  auto root = std::make_shared<poker::AppRoot>(std::make_shared<poker::AppSceneServices>("ja"));
  harness->stage().addChild(root);
  root->setStores(std::make_shared<display::AssetManager>(2), std::make_shared<display::AssetManager>(1));
  int completions = 0;
  root->start([&] { ++completions; });
  // The skin alone is complete, so neither the callback nor a scene may come yet, even after a
  // frame.
  root->onSkinProgress(1);
  harness->step();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(poker::SceneManager::instance().currentScene(), nullptr);
  // The bar follows the main store's progress: 0.5 in, 0.5 shown, although the skin already
  // reported 1.
  root->onMainProgress(0.5);
  EXPECT_DOUBLE_EQ(root->loadingProgress()->ratio(), 0.5);
  root->onMainProgress(1);
  EXPECT_EQ(completions, 1);
  root->onMainProgress(1);
  EXPECT_EQ(completions, 1) << "completion acts once";
  harness->step();
  EXPECT_TRUE(std::dynamic_pointer_cast<poker::MenuScene>(poker::SceneManager::instance().currentScene()));
  // The singleton outlives this test and its root, so the menu would otherwise still be current in
  // the next one.
  poker::SceneManager::instance().reset();
}

TEST_F(StartUpTest, DeactivationFreezesTheDisplayAndActivationResumesWithTheSilentSound) {
  startApp();
  harness->step(2);
  harness->runScript("background\n");
  EXPECT_FALSE(harness->engine().isStarted());
  const auto drawn = harness->engine().framesDrawn();
  harness->step(10);
  EXPECT_EQ(harness->engine().framesDrawn(), drawn);
  const auto plays = sound->plays.size();
  harness->runScript("foreground\n");
  EXPECT_TRUE(harness->engine().isStarted());
  ASSERT_EQ(sound->plays.size(), plays + 1);
  EXPECT_NE(sound->plays.back().path.find("silent"), std::string::npos);
  EXPECT_TRUE(runToMenu());
}

TEST_F(StartUpTest, AnIdleMenuDrawsNothing) {
  startApp();
  ASSERT_TRUE(runToMenu());
  harness->wait(1);  // the fade-in, the cover's removal, the icons
  const auto drawn = harness->engine().framesDrawn();
  harness->wait(2);
  EXPECT_EQ(harness->engine().framesDrawn(), drawn);
}

// Ending the app hides the current scene once, as going to the background
// does, so the table saves a game in progress before the program ends.
TEST_F(StartUpTest, EndingTheAppHidesTheCurrentSceneOnce) {
  struct Recorder : poker::SceneBase {
    Recorder() : SceneBase(nullptr) {}
    int hides = 0;
    void onHide() override { ++hides; }
  };
  startApp();
  ASSERT_TRUE(runToMenu());
  auto scene = poker::SceneBase::create<Recorder>();
  poker::SceneManager::instance().pushScene(scene);
  harness->wait(0.5);
  ASSERT_EQ(poker::SceneManager::instance().currentScene(), scene);
  // The second call must find nothing left to hide: the count stays 1, not 2.
  app->end();
  app->end();
  EXPECT_EQ(scene->hides, 1);
}

}  // namespace

namespace {

TEST_F(StartUpTest, DenseScreensLoadTheThreeTimesAtlasesAndOthersTheCompiledInSet) {
  const std::string dense = platform::shareDir() + "/atlas/3x";
  struct Case {
    double contentScale;
    std::string folder;
    double storeScale;
  };
  // At 2.0 and 2.5 the scale 2 store is chosen even though the dense folder is given; 3.9 and 4.8
  // take scale 3. The last case has a dense screen but no such folder, so it falls back to scale
  // 2.
  for (const Case& c : {Case{2.0, dense, 2}, Case{2.5, dense, 2}, Case{3.9, dense, 3}, Case{4.8, dense, 3},
                        Case{3.9, "/nonexistent/atlas/3x", 2}}) {
    SCOPED_TRACE(testing::Message() << c.contentScale << " " << c.folder);
    auto store = poker::AppRoot::makeMainStore(c.contentScale, c.folder);
    EXPECT_DOUBLE_EQ(store->scaleFactor(), c.storeScale);
    store->loadQueueNow();
    EXPECT_TRUE(store->errors().empty()) << store->errors().front();
    for (const char* name : {"S01MC", "S01GRAYMC", "S01SMALLMC", "BgMC"}) {
      auto t = store->findTexture(name);
      ASSERT_TRUE(t) << name;
      EXPECT_DOUBLE_EQ(t->scale(), c.storeScale) << name;
    }
    // The same card whichever set: only the pixels per unit differ (the
    // transparent margin is a fixed number of pixels).
    auto card = store->findTexture("S01MC");
    // A margin on both sides is taken off after turning pixels into units: at scale 2 the pair
    // costs MARGIN units, at scale 3 two thirds of it. What is left is 60 units in both sets.
    EXPECT_DOUBLE_EQ(card->width() - 2.0 * display::Texture::MARGIN / card->scale(), 60);
  }
}

}  // namespace

namespace {

// Card pictures the tree shows ("S01MC", "B02MC", …, the grayed and small ones too).
int cardsShown(const nlohmann::json& node) {
  int n = 0;
  // A hidden node ends the walk, so its visible children are not counted; a node without the flag
  // counts as hidden.
  if (node.value("visible", false)) {
    const std::string texture = node.value("texture", "");
    // Adds 1 or 0. "S01MC" passes: a known first letter, then a digit. "BgMC" starts with B but
    // fails on the g. The length test comes first so that both characters can be read, and the
    // cast keeps isdigit defined for negative char values.
    n += texture.size() > 2 && texture.ends_with("MC") && std::string("SHDCJB").find(texture[0]) != std::string::npos &&
         std::isdigit(static_cast<unsigned char>(texture[1]));
    if (node.contains("children")) {
      for (const auto& child : node["children"])
        n += cardsShown(child);
    }
  }
  return n;
}

poker::SceneManager::ScenePtr currentScene() {
  return poker::SceneManager::instance().currentScene();
}

TEST_F(StartUpTest, TheCardPicturesAreDecodedOffTheUiThreadWhileTheMenuIsIdle) {
  // Counted per thread and read before the start, so an equal count at the end means this thread
  // decoded nothing during start, menu or deal.
  const auto decodedHere = display::AssetManager::decodesOnThisThread();
  startApp();
  ASSERT_TRUE(runToMenu());
  auto store = app->context()->mainAssets();
  EXPECT_FALSE(store->atlasesReady()) << "the menu shows before the card pictures are in";
  harness->wait(1);
  EXPECT_TRUE(store->atlasesReady()) << "decoded at the idle menu, before any table asks";
  harness->runScript("tapText スタート\nwait 3\n");
  ASSERT_TRUE(std::dynamic_pointer_cast<poker::GameScene>(currentScene()));
  EXPECT_GE(cardsShown(harness->engine().dumpTree()), 5);
  EXPECT_EQ(display::AssetManager::decodesOnThisThread(), decodedHere) << "the UI thread decoded a picture";
}

TEST_F(StartUpTest, StartBeforeTheCardPicturesAreInWaitsWithTheLoadingBarThenDeals) {
  startApp();
  ASSERT_TRUE(runToMenu());
  auto menu = std::dynamic_pointer_cast<poker::MenuScene>(currentScene());
  ASSERT_TRUE(menu);
  ASSERT_FALSE(app->context()->mainAssets()->atlasesReady());
  harness->runScript("tapText スタート\n");
  ASSERT_TRUE(menu->loadingProgress());
  EXPECT_TRUE(menu->loadingProgress()->visible());
  EXPECT_EQ(currentScene(), menu) << "the table waits for its pictures";
  harness->runScript("tapText スタート\n");  // a second tap while waiting changes nothing
  const auto drawn = harness->engine().framesDrawn();
  std::vector<double> ratios;
  for (int frame = 0; frame < 30 && currentScene() == menu; ++frame) {
    // Read before each step. A bar already gone counts as 1, which keeps the series in ascending
    // order to its end.
    ratios.push_back(menu->loadingProgress() ? menu->loadingProgress()->ratio() : 1);
    harness->step();
  }
  ASSERT_TRUE(std::dynamic_pointer_cast<poker::GameScene>(currentScene()));
  EXPECT_GT(harness->engine().framesDrawn(), drawn) << "frames go on while it waits";
  EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end()));
  EXPECT_GT(std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 0 && r < 1; }), 0) << "the bar moves";
  // The local pointer keeps the menu alive after the table has replaced it, so its bar can still
  // be asked for.
  EXPECT_EQ(menu->loadingProgress(), nullptr);
  EXPECT_TRUE(app->context()->mainAssets()->atlasesReady());
  harness->wait(3);
  EXPECT_GE(cardsShown(harness->engine().dumpTree()), 5) << "the round is dealt";
}

}  // namespace
