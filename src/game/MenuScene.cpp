/*
 * Builds the main menu from a list of scene parameters and takes over a Start pressed before the
 * card pictures are ready. newSceneMCParams describes the elements; initScene then swaps the three
 * icon placeholders for promotion icons, and recalcLayout moves those icons along with the
 * template. mPromoIcons and mIconSlots are matched by index, so they are filled together. A click
 * on Start goes through onChildClickCustom, which either leaves it alone or shows a loading bar
 * and replaces the scene once the atlases are in.
 */
#include "game/MenuScene.h"

#include "Config.h"
#include "Translate.h"
#include "common/admediation/MyAdConfig.h"
#include "common/admediation/MyAdIcon.h"
#include "display/AssetManager.h"
#include "game/AppRoot.h"
#include "game/AppSceneServices.h"
#include "playingcards/util/WebLinks.h"
#include "utils/ProgressBar.h"

namespace poker {

namespace {

constexpr const char* GAME_SCENE = "GameScene";
constexpr double MIDDLE_X = 160;
// The loading bar's place on the template, between the title and Start.
constexpr double LOADING_BAR_Y = 183;

// The pivot of one half on both axes makes x and y the element's centre, which the slot arithmetic
// in recalcLayout relies on.
SceneParam slot(const char* name, double x, double y) {
  SceneParam p;
  p.name = name;
  p.x = x;
  p.y = y;
  p.pivotX = 0.5;
  p.pivotY = 0.5;
  return p;
}

SceneParam label(const char* name, std::string text, double size, std::uint32_t color, double x, double y) {
  SceneParam p = slot(name, x, y);
  p.text = std::move(text);
  p.fontSize = size;
  p.fontColor = color;
  return p;
}

}  // namespace

// The base gets a copy of the pointer first; only then is it moved into mApp, as bases are
// initialised before members.
MenuScene::MenuScene(std::shared_ptr<AppSceneServices> app) : SceneBase(app), mApp(std::move(app)) {}
MenuScene::~MenuScene() = default;

std::vector<SceneParam> MenuScene::newSceneMCParams() {
  std::vector<SceneParam> list;
  SceneParam bg;
  bg.name = "bgMC";
  list.push_back(bg);

  list.push_back(label("titleMC", _("  ") + Config::appDispName() + _("！"), 52, 0xFFCC00, 160, 130.4));

  SceneParam start = label("startButtonMC", _("スタート"), 24, 0xFFFFFF, MIDDLE_X, 226);
  start.action = "replaceScene";
  // onChildClickCustom recognises Start by this scene name, so both use the same constant.
  start.nextScene = GAME_SCENE;
  list.push_back(start);

  SceneParam score = label("scoreButtonMC", _("成績"), 24, 0xFF9900, 160, 270.65);
  score.action = "pushScene";
  score.nextScene = "ScoreScene";
  score.sceneParam = "Score";
  list.push_back(score);

  SceneParam setting = label("settingButtonMC", _("設 定"), 24, 0xFFFFFF, 160, 315.3);
  setting.action = "pushScene";
  setting.nextScene = "SettingScene";
  setting.sceneParam = "Setting";
  list.push_back(setting);

  SceneParam help = label("helpButtonMC", _("ヘルプ"), 24, 0xFFFFFF, 160, 360);
  help.action = "help";
  help.helpUrl = std::string(WebLinks::MAKER_SITE) + Config::APP_NAME + "/";
  list.push_back(help);

  SceneParam privacy = label("privacyButtonMC", "privacy policy", 13, 0xFFFFFF, 250, 362);
  privacy.action = "help";
  privacy.helpUrl = std::string(WebLinks::MAKER_SITE) + "privacy.html";
  list.push_back(privacy);

  list.push_back(slot("promoIconMC", 90, 419.15));
  list.push_back(slot("promoIconMC2", 160, 419.15));
  list.push_back(slot("promoIconMC3", 230, 419.15));
  return list;
}

void MenuScene::initScene() {
  SceneBase::initScene();
  for (const char* name : {"promoIconMC", "promoIconMC2", "promoIconMC3"}) {
    auto placeholder = element(name);
    if (!placeholder) continue;
    // The bounds are taken in the coordinates of sceneMC_ and before the removal, because the icon
    // is placed in that same container.
    const display::Rectangle bounds = placeholder->getBounds(sceneMC_.get());
    sceneMC_->removeChild(placeholder.get());
    sceneDic_.erase(name);
    // The placeholder is already gone here, so without an ad configuration the slot simply stays
    // empty.
    if (!mApp || !mApp->myAdConfig()) continue;
    auto icon = std::make_unique<MyAdIcon>(*mApp->myAdConfig(), bounds, sceneMC_);
    icon->show();
    mPromoIcons.push_back(std::move(icon));
    // Bounds at y 400 with a height of 38 give a centre of 419 and a half height of 19.
    mIconSlots.push_back({bounds.y + bounds.height / 2, bounds.height / 2});
  }
}

void MenuScene::recalcLayout() {
  auto bg = element("bgMC");
  const double before = bg ? bg->height() : 0;
  SceneBase::recalcLayout();
  if (!bg || before <= 0) return;
  // The icons are placed by their top edge; the template moves centres.
  const double ratio = bg->height() / before;
  // The background's growth gives the ratio: from 480 to 528 it is 1.1, and a centre at 400 moves
  // to 440. The new centre is stored, so the next call scales from there.
  for (std::size_t i = 0; i < mPromoIcons.size(); ++i) {
    Slot& slot = mIconSlots[i];
    slot.centreY *= ratio;
    if (const auto& button = mPromoIcons[i]->button()) button->setY(slot.centreY - slot.halfHeight);
  }
}

bool MenuScene::onChildClickCustom(display::DisplayObject& /*element*/, const SceneParam& param) {
  if (param.nextScene != GAME_SCENE) return false;
  if (mLoading) return true;  // already on its way
  const auto store = services().mainAssets();
  // False leaves the click to the ordinary scene switch that the parameter describes.
  if (!store || store->atlasesReady()) return false;
  // The start-up's loading bar.
  mLoading = std::make_shared<ProgressBar>(AppRoot::BAR_WIDTH, AppRoot::BAR_HEIGHT);
  mLoading->setName("loadingProgress");
  mLoading->setPivotX(AppRoot::BAR_WIDTH / 2);
  mLoading->setPivotY(AppRoot::BAR_HEIGHT / 2);
  // Midway between the title and Start, wherever the fitting put them.
  double y = LOADING_BAR_Y;
  // With the title ending at 160 and Start beginning at 212, the bar's centre lands on 186.
  if (auto title = element("titleMC"), start = element("startButtonMC"); title && start) {
    const display::Rectangle above = title->getBounds(sceneMC_.get()), below = start->getBounds(sceneMC_.get());
    y = (above.y + above.height + below.y) / 2;
  }
  mLoading->setPosition(MIDDLE_X, y);
  sceneMC_->addChild(mLoading);
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  // The callback can outlive the scene, hence the weak pointer, and it keeps its own copy of
  // param, which is only a reference here.
  store->prepareAtlases({}, [weak, next = param](double ratio) {
    auto self = std::static_pointer_cast<MenuScene>(weak.lock());
    if (!self || !self->mLoading) return;
    self->mLoading->setRatio(ratio);
    if (ratio < 1) return;
    self->mLoading->removeFromParent();
    self->mLoading.reset();
    // The player may have gone to another scene while the pictures loaded; then the menu must not
    // replace it.
    if (self->isCurrentScene()) self->replaceScene(next.nextScene, next.sceneParam);
  });
  return true;
}

void MenuScene::onKeyDown(display::KeyboardEvent& /*e*/) {
  // Not consumed: the system's own action for the back key applies.
}

}  // namespace poker
