/*
 * Runs the screen of one poker table: it describes the header, puts the table layer and a faint
 * header cover into the scene, and passes touches, pauses, saves and new games on to a
 * TableDirector. initScene() measures the game area, then creates and starts the director; touch
 * and console input are connected only when the director calls back into tableReady(). The
 * director is given a pointer to mGameArea, so the area must be recalculated before the director
 * lays out again. After dispose() the scene no longer saves.
 */
#include "game/GameScene.h"

#include <algorithm>
#include <array>

#include "Config.h"
#include "Translate.h"
#include "common/DeviceInfo.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/MyAdConfig.h"
#include "common/admediation/MyAdText.h"
#include "common/admediation/NativeAdManager.h"
#include "console/DebugConsole.h"
#include "display/Quad.h"
#include "display/TouchEvent.h"
#include "game/AppSceneServices.h"
#include "game/GameLayer.h"
#include "game/table/TableDirector.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/button/ButtonManager.h"
#include "playingcards/util/WebLinks.h"
#include "widgets/Popup.h"

namespace poker {

namespace {

constexpr double HEADER_FONT_SIZE = 12.3;
constexpr std::uint32_t HEADER_COLOR = 16776960;
// Above this the game area leaves a strip for the promotion line.
constexpr double TALL_AREA = 410;
constexpr double AREA_HEADROOM = 50;
constexpr double AREA_CUT = 40;
// The promotion line needs a game area higher than this; at exactly 440 none is made.
constexpr double PROMO_MIN_HEIGHT = 440;
constexpr double PROMO_GAP = 6;
// The promotion line's height below the game area.
constexpr double PROMO_Y = 15;
constexpr double HEADER_COVER_ALPHA = 0.03;
constexpr double HEADER_COVER_SCALE = 1.2;
constexpr const char* BACK_SOUND = sounds::kachi03;
constexpr double BACK_VOLUME = 0.8;
constexpr double HEADER_EDGE_MARGIN = 4;
// newSceneMCParams() picks these names by position while headerBottom looks them up by name, so
// changing the order would give the buttons each other's names.
constexpr std::array<const char*, 4> HEADER_ITEMS{"menuButtonMC", "newButtonMC", "settingButton2MC", "helpButton2MC"};

// The pivot centres the word on x, so a longer translation grows to both sides.
SceneParam headerText(const char* name, const std::string& text, double x, const char* action) {
  SceneParam p;
  p.name = name;
  p.text = text;
  p.fontSize = HEADER_FONT_SIZE;
  p.fontColor = HEADER_COLOR;
  p.x = x;
  p.y = 18;
  p.pivotX = 0.5;
  p.pivotY = 0.5;
  p.action = action;
  p.isStopPropagation = true;
  // A long word at either end ("メニュー") stays off the screen's edge.
  p.edgeMargin = HEADER_EDGE_MARGIN;
  return p;
}

}  // namespace

// The base class is initialised first and takes a copy of app, so mApp can then move from it.
GameScene::GameScene(std::shared_ptr<AppSceneServices> app) : SceneBase(app), mApp(std::move(app)) {
  setName(NAME);
  auto& ads = NativeAdManager::i();
  // pause() suppresses both ads and leaving a table pauses it, so a new table lifts the
  // suppression here.
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_ROUND_END());
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_GAME_END());
  mPausePopup = std::make_shared<Popup>(_("ポーズ中"), _("再開するには画面をタップしてください"), Popup::MODE_POPUP);
  // The popup takes no touches itself, so the tap that should end the pause reaches the table,
  // where onTableTouch() resumes. Being non-modal, it is also ignored by isTopModalPopup().
  mPausePopup->setTouchable(false);
  mPausePopup->setIsModal(false);
}

// The director goes first, while the scene's other members still exist, because it was handed
// hooks and a stage that point back into this scene.
GameScene::~GameScene() {
  *mAlive = false;
  if (mMyAdText) mMyAdText->dispose();
  mDirector.reset();
}

std::vector<SceneParam> GameScene::newSceneMCParams() {
  std::vector<SceneParam> list;
  SceneParam bg;
  bg.name = "bgMC";
  list.push_back(bg);

  SceneParam menu = headerText(HEADER_ITEMS[0], _("メニュー"), 25, "replaceScene");
  menu.nextScene = "MenuScene";
  list.push_back(menu);
  list.push_back(headerText(HEADER_ITEMS[1], _("新規"), 75, "new"));
  SceneParam rule = headerText(HEADER_ITEMS[2], _("ルール"), 245, "pushScene");
  rule.nextScene = "SettingScene";
  rule.sceneParam = "Rule";
  list.push_back(rule);
  SceneParam help = headerText(HEADER_ITEMS[3], _("ヘルプ"), 295, "help");
  help.helpUrl = std::string(WebLinks::MAKER_SITE) + Config::APP_NAME + "/";
  list.push_back(help);

  SceneParam discard;
  discard.name = "discardButtonMC";
  discard.x = 238;
  discard.y = 440;
  discard.scaleX = 0.7;
  discard.scaleY = 0.7;
  discard.pivotX = 0.5;
  discard.pivotY = 0.5;
  list.push_back(discard);
  return list;
}

void GameScene::initScene() {
  SceneBase::initScene();
  calcGameArea();
  mGameLayer = std::make_shared<GameLayer>();
  TableStage stage;
  stage.root = this;
  stage.app = &services();
  stage.layer = mGameLayer;
  stage.area = &mGameArea;
  stage.buttonTemplate = element(ButtonManager::TEMPLATE_NAME);
  // Measured at each call, so it follows layout changes. Hidden items do not count: visible
  // bottoms of 24 and 27 give 27, and no visible item gives 0.
  stage.headerBottom = [this] {
    double bottom = 0;
    for (const char* name : HEADER_ITEMS) {
      if (auto item = element(name); item && item->visible()) bottom = std::max(bottom, item->getBounds(this).bottom());
    }
    return bottom;
  };
  std::weak_ptr<bool> alive = mAlive;
  TableDirector::SceneHooks hooks;
  // The line is made when a round starts and fitted again once the round is laid out, because its
  // room depends on where the round label stands.
  hooks.roundStarting = [this] { showMyAdText(); };
  hooks.roundLaidOut = [this] { fitMyAdText(); };
  hooks.showScore = [this] { pushScene("ScoreScene", "Score"); };
  mDirector = std::make_unique<TableDirector>(std::move(stage), std::move(hooks));
  // Index 1 puts the table just above the first child; with no children the minimum falls to 0,
  // which keeps the index valid.
  sceneMC_->addChildAt(mGameLayer, std::min<std::size_t>(1, sceneMC_->numChildren()));
  // The callback may come after the scene is gone, so it checks the weak pointer before touching
  // this.
  mDirector->start([this, alive] {
    if (alive.lock()) tableReady();
  });

  auto menu = element("menuButtonMC");
  // If the menu item is missing, 18 stands in for its height, which makes the cover 21.6 high.
  const double coverHeight = (menu ? menu->height() : 18) * HEADER_COVER_SCALE;
  mHeaderCover = std::make_shared<display::Quad>(mGameArea.width, coverHeight, 0x000000);
  mHeaderCover->setName("headerCover");
  mHeaderCover->setAlpha(HEADER_COVER_ALPHA);
  // One above the game layer's index, so the cover lies directly over the table.
  sceneMC_->addChildAt(mHeaderCover, static_cast<std::size_t>(sceneMC_->getChildIndex(mGameLayer.get()) + 1));
}

// Input is connected only now, so no touch or console line reaches the director through these
// listeners while the table is still starting.
void GameScene::tableReady() {
  attachConsole();
  auto onTouch = [this](display::Event& e) { onTableTouch(e); };
  mTouchListeners.push_back(mGameLayer->addEventListener(display::TouchEvent::TOUCH, onTouch));
  if (auto bg = element("bgMC")) {
    // The background listens too, so a tap beside the table's own objects also resumes the game
    // and reaches the director.
    bg->setTouchable(true);
    mTouchListeners.push_back(bg->addEventListener(display::TouchEvent::TOUCH, onTouch));
  }
}

bool GameScene::isLoaded() const {
  return mDirector && mDirector->isLoaded();
}

void GameScene::attachConsole() {
  const std::shared_ptr<DebugConsole> console = mApp ? mApp->console() : nullptr;
  if (!console) return;
  // Lines that are no console command are engine commands for this table.
  std::weak_ptr<bool> alive = mAlive;
  // The console can outlive this scene, so the callback holds a weak pointer and does nothing once
  // that has expired.
  console->notCommandCallback = [this, alive](const std::string& command, const std::string& params) {
    if (alive.lock() && mDirector) mDirector->consoleLine(command, params);
  };
}

void GameScene::detachConsole() {
  if (mApp && mApp->console()) mApp->console()->notCommandCallback = nullptr;
}

void GameScene::calcGameArea() {
  auto bg = element("bgMC");
  double h = bg ? bg->height() : designHeight();
  // The cut starts above 460: a height of 460 stays whole, since 410 is not above TALL_AREA, while
  // 500 becomes 460.
  if (h - AREA_HEADROOM > TALL_AREA) h -= AREA_CUT;
  mGameArea = {0, 0, MultipleScreenSizeHelper::DESIGN_WIDTH, h};
}

void GameScene::onTableTouch(display::Event& event) {
  auto* touch = event.as<display::TouchEvent>();
  if (!touch) return;
  // Resuming comes first, so the director is no longer paused when it gets the touch that ended
  // the pause.
  if (touch->phase() == display::TouchPhase::BEGAN) resume();
  mDirector->touch(*touch);
}

// Only the last child, the one drawn on top, is looked at; a modal popup beneath something else
// does not count.
bool GameScene::isTopModalPopup() const {
  if (numChildren() == 0) return false;
  auto popup = std::dynamic_pointer_cast<Popup>(children().back());
  return popup && popup->isModal();
}

void GameScene::pause() {
  mDirector->pause();
  SoundManager::pauseAll("", true);
  auto& ads = NativeAdManager::i();
  ads.nativeAdSuppress(PokerAdConfig::NATIVE_AD_ROUND_END());
  ads.nativeAdSuppress(PokerAdConfig::NATIVE_AD_GAME_END());
}

void GameScene::resume() {
  mDirector->resume();
  SoundManager::resumeAll();
  mPausePopup->hide();
  // The table and sounds run again, but the ads stay suppressed while a modal popup is on top.
  if (isTopModalPopup()) return;
  auto& ads = NativeAdManager::i();
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_ROUND_END());
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_GAME_END());
}

void GameScene::onPauseToggle() {
  if (mPausePopup->parent() != nullptr) {
    resume();
  } else {
    pause();
  }
}

void GameScene::onHide() {
  pause();
  mPausePopup->show(POPUP_Y, this);
  if (!DeviceInfo::i().isPC() && !mDisposed) mDirector->save();
}

// resume() also hides the pause popup, so the check after it sees what lies beneath. If that is a
// modal popup, the game is paused again and the director's show() is left out; the settings are
// updated in both cases.
void GameScene::onShow() {
  resume();
  mDirector->updateSetting();
  if (isTopModalPopup()) {
    pause();
    return;
  }
  mDirector->show();
}

// Without the popup the new game starts at once. With it the game is paused until the player
// answers: OK and cancel both close the popup and resume, but only OK starts a new game.
void GameScene::onNew(bool showPopup) {
  if (!showPopup) {
    mDirector->newGame();
    return;
  }
  pause();
  std::weak_ptr<bool> alive = mAlive;
  // Returns whether the scene still exists, so the OK handler does not use mDirector after the
  // scene has gone.
  auto hidePopup = [this, alive] {
    if (!alive.lock()) return false;
    if (mNewGamePopup) mNewGamePopup->hide();
    mNewGamePopup.reset();
    resume();
    return true;
  };
  mNewGamePopup = std::make_shared<Popup>(
      _("新しいゲーム"), _("現在のゲームを終了しますが\nよろしいですか?"), Popup::MODE_OK_CANCEL, std::nullopt,
      std::nullopt,
      [this, hidePopup] {
        if (hidePopup()) mDirector->newGame();
      },
      [hidePopup] { hidePopup(); });
  mNewGamePopup->show(POPUP_Y, this);
}

// A fresh line replaces the old one, which is disposed first. Android, a low game area or a
// missing ad config ends the call without a new line.
void GameScene::showMyAdText() {
  if (DeviceInfo::i().isAndroid() || mGameArea.height <= PROMO_MIN_HEIGHT) return;
  if (mMyAdText) mMyAdText->dispose();
  mMyAdText.reset();
  if (!mApp || !mApp->myAdConfig()) return;
  auto self = std::static_pointer_cast<display::DisplayObjectContainer>(shared_from_this());
  mMyAdText = std::make_unique<MyAdText>(*mApp->myAdConfig(), 14, 0xFFFFFF,
                                         display::Point{8, mGameArea.height + PROMO_Y}, self);
  mMyAdText->show();
  fitMyAdText();
}

void GameScene::fitMyAdText() {
  const auto& text = mMyAdText ? mMyAdText->textField() : nullptr;
  if (!text || !mDirector) return;
  // Below the game area, which a resize changes.
  text->setY(mGameArea.height + PROMO_Y);
  // A long line would run under the round label that shares the strip.
  text->setScale(1);
  // The scale is back at 1 by now, so repeated fits do not shrink the line further and further.
  // With the label at 200 and the text at 8, room is 200 - 6 - 8 = 186; a width of 248 is then
  // scaled to 0.75.
  const double room = mDirector->getPlayerViewManager().getRoundText().getBounds(this).x - PROMO_GAP - text->x();
  const double width = text->getBounds(text->parent()).width;
  if (room > 0 && width > room) text->setScale(room / width);
  // A squat screen has no strip below the table: the line would be cut off.
  const double screen = MultipleScreenSizeHelper::appRect().height;
  // A screen height of 0 or less is not used as a limit, and the line stays visible.
  text->setVisible(screen <= 0 || text->getBounds(this).bottom() <= screen);
}

bool GameScene::onChildClickCustom(display::DisplayObject& /*element*/, const SceneParam& param) {
  if (param.action != "new") return false;
  onNew();
  return true;
}

void GameScene::onKeyDown(display::KeyboardEvent& e) {
  // A scene that is not the current one leaves the back key alone, so the key acts on the scene in
  // front.
  if (!isCurrentScene() || !e.isBack()) return;
  e.stopPropagation();
  SoundManager::play(BACK_SOUND, BACK_VOLUME, SoundManager::TAG_SYSTEM);
  replaceScene("MenuScene");
}

// The console is released first, so later lines no longer go to a table that is being left; the
// game is then paused and saved.
void GameScene::onSceneChanging() {
  detachConsole();
  pause();
  if (!mDisposed) mDirector->save();
}

void GameScene::onAppQuit() {
  if (!mDisposed) mDirector->save();
}

// Runs its work once; repeated calls return at the top. The flag set here is what makes the save
// calls in the other handlers skip the disposed director.
void GameScene::dispose() {
  if (mDisposed) return;
  mDirector->dispose();
  mDisposed = true;
  // The list does not record whether an id came from the game layer or the background, so each one
  // is removed from both.
  for (auto id : mTouchListeners) {
    mGameLayer->removeEventListener(id);
    if (auto bg = element("bgMC")) bg->removeEventListener(id);
  }
  mTouchListeners.clear();
  SceneBase::dispose();
}

void GameScene::recalcLayout() {
  SceneBase::recalcLayout();
  calcGameArea();
  // A layout can be asked for before initScene() has made the director; then only the area is
  // updated. Otherwise the director lays out with the new area first, and the promotion line
  // follows because it is measured against the round label.
  if (!mDirector) return;
  mDirector->recalcLayout();
  fitMyAdText();
}

}  // namespace poker
