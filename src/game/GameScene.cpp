#include "game/GameScene.h"

#include <algorithm>

#include "Config.h"
#include "Translate.h"
#include "common/CommonApp.h"
#include "common/DeviceInfo.h"
#include "common/GameCenterService.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/TimeLineCustom.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/MyAdText.h"
#include "common/admediation/NativeAdManager.h"
#include "console/DebugConsole.h"
#include "display/Quad.h"
#include "display/TouchEvent.h"
#include "game/EngineClient.h"
#include "game/GameLayer.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/ExchangeSelection.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/AnteActionAnimation.h"
#include "game/view/animation/BettingActionAnimation.h"
#include "game/view/animation/ChangeActionAnimation.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/animation/RoundSkipAnimation.h"
#include "game/view/animation/RoundStartAnimation.h"
#include "game/view/animation/StartAnimation.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/button/GameSkipButtonManager.h"
#include "platform/core/Timers.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/util/WebLinks.h"
#include "tween/Tween.h"
#include "widgets/Popup.h"

namespace poker {

namespace {

using State = PokerGameEngine;

constexpr double HEADER_FONT_SIZE = 12.3;
constexpr std::uint32_t HEADER_COLOR = 16776960;
// Above this the game area leaves a strip for the promotion line.
constexpr double TALL_AREA = 410;
constexpr double AREA_HEADROOM = 50;
constexpr double AREA_CUT = 40;
constexpr double PROMO_MIN_HEIGHT = 440;
constexpr double PROMO_GAP = 6;
constexpr double HEADER_COVER_ALPHA = 0.03;
constexpr double HEADER_COVER_SCALE = 1.2;
constexpr const char* BACK_SOUND = "kachi03.mp3";
constexpr double BACK_VOLUME = 0.8;
constexpr double HEADER_EDGE_MARGIN = 4;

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

bool isPlayState(const std::string& s) {
  return s == State::STATE_WAIT_BETTING || s == State::STATE_WAIT_CHANGE;
}

bool isMoveEndState(const std::string& s) {
  return isPlayState(s) || s == State::STATE_ROUND_END || s == State::STATE_GAME_END;
}

std::shared_ptr<RecvDataSubGameInfo> gameInfoOf(const JsonCmd& reply) {
  return reply.recvData ? reply.recvData->getGameInfo() : nullptr;
}

}  // namespace

GameScene::GameScene() {
  setName(NAME);
  auto& ads = NativeAdManager::i();
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_ROUND_END());
  ads.nativeAdResume(PokerAdConfig::NATIVE_AD_GAME_END());
  mMainTimeline = TimeLineCustom::create("GameSceneMain", {.paused = true});
  mUITimeline = TimeLineCustom::create("GameSceneUI", {.paused = true});
  mClient = std::make_unique<EngineClient>();
  mPausePopup = std::make_shared<Popup>(_("ポーズ中"), _("再開するには画面をタップしてください"), Popup::MODE_POPUP);
  mPausePopup->setTouchable(false);
  mPausePopup->setIsModal(false);
}

GameScene::~GameScene() {
  *mAlive = false;
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  if (mMyAdText) mMyAdText->dispose();
  // Pending steps of the scene's own timelines point at the scene.
  mMainTimeline->kill();
  mUITimeline->kill();
}

std::vector<SceneParam> GameScene::newSceneMCParams() {
  std::vector<SceneParam> list;
  SceneParam bg;
  bg.name = "bgMC";
  list.push_back(bg);

  SceneParam menu = headerText("menuButtonMC", _("メニュー"), 25, "replaceScene");
  menu.nextScene = "MenuScene";
  list.push_back(menu);
  list.push_back(headerText("newButtonMC", _("新規"), 75, "new"));
  SceneParam rule = headerText("settingButton2MC", _("ルール"), 245, "pushScene");
  rule.nextScene = "SettingScene";
  rule.sceneParam = "Rule";
  list.push_back(rule);
  SceneParam help = headerText("helpButton2MC", _("ヘルプ"), 295, "help");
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
  mGameLayer = std::make_shared<GameLayer>(*this);
  mClient->init();
  mPlayerViewManager = std::make_unique<PlayerViewManager>(*this);
  sceneMC_->addChildAt(mGameLayer, std::min<std::size_t>(1, sceneMC_->numChildren()));

  auto menu = element("menuButtonMC");
  const double coverHeight = (menu ? menu->height() : 18) * HEADER_COVER_SCALE;
  mHeaderCover = std::make_shared<display::Quad>(mGameArea.width, coverHeight, 0x000000);
  mHeaderCover->setName("headerCover");
  mHeaderCover->setAlpha(HEADER_COVER_ALPHA);
  sceneMC_->addChildAt(mHeaderCover, static_cast<std::size_t>(sceneMC_->getChildIndex(mGameLayer.get()) + 1));

  mExchangeSelection = std::make_unique<ExchangeSelection>(*this);
  std::weak_ptr<bool> alive = mAlive;
  mCardViewManager = std::make_unique<CardViewManager>(*this, [this, alive] {
    if (alive.lock()) init2();
  });
  mBettingButtonManager = std::make_unique<BettingButtonManager>(*this);
  mChangeButtonManager = std::make_unique<ChangeButtonManager>(*this);
  mGameSkipButtonManager = std::make_unique<GameSkipButtonManager>(*this);
  mAnimationManager = std::make_unique<AnimationManager>(this);
}

void GameScene::init2() {
  attachConsole();
  auto onTouch = [this](display::Event& e) { onTableTouch(e); };
  mTouchListeners.push_back(mGameLayer->addEventListener(display::TouchEvent::TOUCH, onTouch));
  if (auto bg = element("bgMC")) {
    bg->setTouchable(true);
    mTouchListeners.push_back(bg->addEventListener(display::TouchEvent::TOUCH, onTouch));
  }
  load();
}

void GameScene::attachConsole() {
  if (!CommonApp::console) return;
  // Lines that are no console command are engine commands for this table.
  std::weak_ptr<bool> alive = mAlive;
  CommonApp::console->notCommandCallback = [this, alive](const std::string& command, const std::string& params) {
    if (alive.lock() && mClient) mClient->consoleLine(command, params);
  };
}

void GameScene::detachConsole() {
  if (CommonApp::console) CommonApp::console->notCommandCallback = nullptr;
}

void GameScene::calcGameArea() {
  auto bg = element("bgMC");
  double h = bg ? bg->height() : designHeight();
  if (h - AREA_HEADROOM > TALL_AREA) h -= AREA_CUT;
  mGameArea = {0, 0, MultipleScreenSizeHelper::DESIGN_WIDTH, h};
}

PokerGameEngine& GameScene::getGameEngine() const {
  return mClient->engine();
}

const std::string& GameScene::getEngineState() const {
  return mClient->state();
}

const std::shared_ptr<TimeLineCustom>& GameScene::getAnimationTimeline() const {
  return mAnimationManager->animationTimeline();
}

void GameScene::setTimeScales(double value) {
  mAnimationManager->timeScale(value);
  mMainTimeline->timeScale(value);
  mUITimeline->timeScale(value);
}

void GameScene::updateSetting() {
  int speed = mClient->setting(Setting::GAME_SPEED);
  if (speed <= 0) speed = 100;
  setTimeScales(mSkipping ? SKIP_TIME_SCALE : speed / 100.0);
  SoundManager::setMasterVolume(mClient->setting(Setting::SOUND_EFFECTS_VOLUME) / 100.0);
  mAutoPass = mClient->setting(Setting::AUTO_PASS) != 0;
  doAutoPass();
  mGameSkip = mClient->setting(Setting::GAME_SKIP) != 0;
  mCardSelectdMode = mClient->setting(Setting::CARD_SELECT_MODE) == Setting::CARD_SELECT_MODE_NORMAL
                         ? Setting::CARD_SELECT_MODE_NORMAL
                         : Setting::CARD_SELECT_MODE_QUICK;
}

void GameScene::reset(bool isStateEnd) {
  SoundManager::stopAll("", true);
  SoundManager::setMute(true);
  if (isStateEnd) mClient->end();
  mHumanPlayerComplete = false;
  disableHumanInputType();
  mExchangeSelection->clear();
  mAnimationManager->completeForce();
  mMainTimeline->completeForce();
  mUITimeline->completeForce();
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  mSkipTimer = 0;
  mSkipping = false;
  updateSetting();
  mGameSkipButtonManager->reset();
  mAnimationManager->reset();
  mPlayerViewManager->reset();
  mCardViewManager->reset();
  SoundManager::stopAll("", true);
  SoundManager::setMute(false);
}

void GameScene::onNextGame() {
  reset();
  if (!mClient->newGame().data) return;
  cmdRecvNewRound(mClient->newRound().envelope);
}

void GameScene::onNextRound() {
  reset(false);
  cmdRecvNewRound(mClient->newRound().envelope);
}

void GameScene::cmdRecvNewRound(const JsonCmd& reply) {
  showMyAdText();
  auto data = RecvDataNewRound::get(reply.recvData);
  if (!data) return;
  PlayerViewManager& seats = *mPlayerViewManager;
  seats.createPlayers(data->players);
  mCardViewManager->layoutCards(data->jokerNum);
  seats.setRound(data->roundNum, data->totalRoundNum);
  fitMyAdText();
  seats.setDealer(data->dealerId);
  if (data->roundNum > 1) seats.showPlayerViewInfo();
  mAnimationManager->execute({mAnimationManager->roundStartAnimation()}, reply, [this, data](const JsonCmd& r) {
    mPlayerViewManager->deal(data->players, [this, data, r] {
      if (data->gameInfo) mPlayerViewManager->setBot(data->gameInfo->bot);
      mPlayerViewManager->showBot();
      beginLoopBefore(r);
    });
  });
}

void GameScene::beginLoopBefore(const JsonCmd& reply) {
  mAnimationManager->execute({mAnimationManager->startAnimation()}, reply, [this](const JsonCmd& r) { beginLoop(r); });
}

void GameScene::beginLoop(const JsonCmd& reply) {
  if (isPlayState(mClient->state())) {
    beginLoopAction(reply);
  } else if (mClient->state() == State::STATE_WAIT_ANTE) {
    cmdRecvAnteAction(mClient->ante().envelope);
  }
}

void GameScene::beginLoopAction(const JsonCmd& reply) {
  if (!isPlayState(mClient->state())) return;
  auto info = gameInfoOf(reply);
  if (info && info->turnId != -1) mPlayerViewManager->setTurn(info->turnId);
  auto current = mPlayerViewManager->getCurrentPlayerView();
  if (!current) return;
  switch (current->getType()) {
    case PlayerView::TYPE_HUMAN:
      if (mClient->state() == State::STATE_WAIT_BETTING) mBettingButtonManager->setGameInfo(info);
      enableHumanInputType();
      if (doAutoPass()) mUITimeline->completeForce();
      return;
    case PlayerView::TYPE_CPU:
      inputAction(-1, "auto");
      return;
    default:
      return;
  }
}

void GameScene::cmdRecvAnteAction(const JsonCmd& reply) {
  if (mClient->state() == State::STATE_END || !reply.result) return;
  mAnimationManager->execute({mAnimationManager->anteActionAnimation()}, reply,
                             [this](const JsonCmd& r) { beginLoopBefore(r); });
}

void GameScene::cmdRecvBettingAction(const JsonCmd& reply) {
  if (mClient->state() == State::STATE_END || !reply.result) return;
  mAnimationManager->execute({mAnimationManager->bettingActionAnimation()}, reply,
                             [this](const JsonCmd& r) { endLoop(r); });
}

void GameScene::cmdRecvChangeAction(const JsonCmd& reply) {
  if (mClient->state() == State::STATE_END || !reply.result) return;
  mAnimationManager->execute({mAnimationManager->changeActionAnimation()}, reply,
                             [this](const JsonCmd& r) { endLoop(r); });
  mExchangeSelection->clear();
}

void GameScene::endLoop(const JsonCmd& reply) {
  if (!isMoveEndState(mClient->state())) return;
  mPlayerViewManager->setTurn(-1);
  AnimationManager& am = *mAnimationManager;
  am.execute({am.roundSkipAnimation(), am.roundEndAnimation(), am.gameEndAnimation()}, reply,
             [this](const JsonCmd& r) { beginLoopBefore(r); });
}

void GameScene::inputAction(int id, const std::string& move) {
  const bool betting = mClient->state() == State::STATE_WAIT_BETTING;
  if (!betting && mClient->state() != State::STATE_WAIT_CHANGE) return;
  auto current = mPlayerViewManager->getCurrentPlayerView();
  if (id == -1) {
    if (!current) return;
    id = current->getId();
  }
  const JsonCmd reply = betting ? mClient->bet(id, move).envelope : mClient->change(id, move).envelope;
  if (!reply.result) return;
  mMainTimeline->reInit();
  mMainTimeline->add(tween::Tween::wait(mCPUProcTime));
  mMainTimeline->addCallback([this, reply, betting] {
    if (betting) {
      cmdRecvBettingAction(reply);
    } else {
      cmdRecvChangeAction(reply);
    }
  });
  mMainTimeline->startT();
  if (current && current->isHuman()) {
    disableHumanInputType();
    mMainTimeline->completeForce();
  }
}

void GameScene::enableHumanInputType() {
  if (mClient->state() == State::STATE_WAIT_BETTING) {
    mHumanInputType_ = HUMAN_INPUT_TYPE_BETTING;
    mCurrentButtonManager = mBettingButtonManager.get();
  } else if (mClient->state() == State::STATE_WAIT_CHANGE) {
    mHumanInputType_ = HUMAN_INPUT_TYPE_CHANGE;
    mCurrentButtonManager = mChangeButtonManager.get();
  } else {
    mHumanInputType_ = HUMAN_INPUT_TYPE_DISABLE;
    mCurrentButtonManager = nullptr;
  }
  if (mCurrentButtonManager) mCurrentButtonManager->show();
  mExchangeSelection->updateGlayCard();
}

void GameScene::disableHumanInputType() {
  mHumanInputType_ = HUMAN_INPUT_TYPE_DISABLE;
  if (mCurrentButtonManager) mCurrentButtonManager->hide();
  mCurrentButtonManager = nullptr;
  mExchangeSelection->updateGlayCard();
}

bool GameScene::doAutoPass() {
  if (!mAutoPass || mClient->state() != State::STATE_WAIT_CHANGE) return false;
  auto current = mPlayerViewManager->getCurrentPlayerView();
  if (!current || !current->isHuman() || current->getCards().empty()) return false;
  const auto& cards = current->getCards();
  if (!std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c->isGray(); })) return false;
  inputAction(-1, "auto pass");
  return true;
}

bool GameScene::canSelect(const CardView& card, const std::optional<std::string>& selectedCardsStr) {
  return mExchangeSelection->canSelect(card, selectedCardsStr);
}

void GameScene::onButtonCancel() {
  mExchangeSelection->onButtonCancel();
}

const std::optional<std::string>& GameScene::getSelectedCardsStr() const {
  return mExchangeSelection->getSelectedCardsStr();
}

int GameScene::getSelectedCardsNum() const {
  return mExchangeSelection->getSelectedCardsNum();
}

void GameScene::onTableTouch(display::Event& event) {
  auto* touch = event.as<display::TouchEvent>();
  if (!touch) return;
  if (touch->phase() == display::TouchPhase::BEGAN) resume();
  mExchangeSelection->onTouch(*touch);
}

void GameScene::showoGameSkipButton() {
  auto human = mPlayerViewManager->getHumanPlayer();
  if (!human || !human->isFold()) return;
  mHumanPlayerComplete = true;
  doGameSkip();
}

void GameScene::doGameSkip() {
  if (!mHumanPlayerComplete) return;
  if (mGameSkip) {
    doGameSkipExecute();
  } else {
    mGameSkipButtonManager->show();
  }
}

void GameScene::doGameSkipExecute() {
  if (!isMoveEndState(mClient->state()) || !mHumanPlayerComplete) return;
  mGameSkipButtonManager->showPopup();
  mSkipping = true;
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  std::weak_ptr<bool> alive = mAlive;
  mSkipTimer = platform::Timers::current().after(SKIP_DELAY_MS, [this, alive] {
    if (!alive.lock()) return;
    mSkipTimer = 0;
    if (!mSkipping) return;
    setTimeScales(SKIP_TIME_SCALE);
    SoundManager::setMute(true);
  });
}

void GameScene::endSkip() {
  if (mSkipping) SoundManager::setMute(false);
  mGameSkipButtonManager->hide();
  mGameSkipButtonManager->hidePopup();
  mSkipping = false;
}

bool GameScene::isTopModalPopup() const {
  if (numChildren() == 0) return false;
  auto popup = std::dynamic_pointer_cast<Popup>(children().back());
  return popup && popup->isModal();
}

void GameScene::pause() {
  mAnimationManager->pause();
  mMainTimeline->pauseT();
  mUITimeline->pauseT();
  SoundManager::pauseAll("", true);
  auto& ads = NativeAdManager::i();
  ads.nativeAdSuppress(PokerAdConfig::NATIVE_AD_ROUND_END());
  ads.nativeAdSuppress(PokerAdConfig::NATIVE_AD_GAME_END());
}

void GameScene::resume() {
  mAnimationManager->resume();
  mMainTimeline->resumeT();
  mUITimeline->resumeT();
  SoundManager::resumeAll();
  mPausePopup->hide();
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
  if (!DeviceInfo::i().isPC()) save();
}

void GameScene::onShow() {
  resume();
  updateSetting();
  if (isTopModalPopup()) {
    pause();
    return;
  }
  if (mHumanInputType_ == HUMAN_INPUT_TYPE_DISABLE) return;
  disableHumanInputType();
  mUITimeline->completeForce();
  mAnimationManager->completeForce();
  mClient->reprintExchange();
  enableHumanInputType();
}

void GameScene::onNew(bool showPopup) {
  if (!showPopup) {
    startNewGame();
    return;
  }
  pause();
  std::weak_ptr<bool> alive = mAlive;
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
        if (hidePopup()) startNewGame();
      },
      [hidePopup] { hidePopup(); });
  mNewGamePopup->show(POPUP_Y, this);
}

void GameScene::startNewGame() {
  mClient->newGame();
  onNextGame();
}

void GameScene::save() {
  if (!mLoaded || mDisposed) return;
  mClient->save();
}

bool GameScene::load() {
  reset();
  const auto loaded = mClient->load();
  const JsonCmd& reply = loaded.envelope;
  mLoaded = true;
  if (!reply.result) {
    onNew(false);
    return false;
  }
  showMyAdText();
  if (mClient->state() == State::STATE_WAIT_INIT) mClient->init();
  if (mClient->state() == State::STATE_WAIT_NEW_GAME) {
    onNew(false);
    return true;
  }
  if (mClient->state() == State::STATE_WAIT_NEW_ROUND) {
    onNextRound();
    return true;
  }
  if (!loaded.data || !loaded.data->roundData) {
    onNew(false);
    return false;
  }
  rebuildTable(reply);
  return true;
}

void GameScene::rebuildTable(const JsonCmd& reply) {
  const auto round = RecvDataLoad::get(reply.recvData)->roundData;
  PlayerViewManager& seats = *mPlayerViewManager;
  AnimationManager& am = *mAnimationManager;
  SoundManager::setMute(true);
  seats.createPlayers(round->players);
  mCardViewManager->layoutCards(round->jokerNum);
  seats.setRound(round->roundNum, round->totalRoundNum);
  fitMyAdText();
  seats.setDealer(round->dealerId);
  if (round->roundNum > 1) seats.showPlayerViewInfo();
  seats.deal(round->players);
  am.completeForce();
  seats.setFold(round->players);
  if (round->gameInfo) {
    seats.setBot(round->gameInfo->bot);
    seats.showBot();
  }
  SoundManager::setMute(false);

  if (mClient->state() == State::STATE_WAIT_BETTING) seats.setLastBettingAction(round->players);
  if (isPlayState(mClient->state()) || mClient->state() == State::STATE_WAIT_ANTE) {
    beginLoop(reply);
    showoGameSkipButton();
  } else if (mClient->state() == State::STATE_ROUND_END || mClient->state() == State::STATE_GAME_END) {
    const bool gameEnd = mClient->state() == State::STATE_GAME_END;
    SoundManager::setMute(true);
    am.execute({am.roundEndAnimation()}, reply, nullptr);
    am.completeForce();
    if (gameEnd) {
      am.execute({am.gameEndAnimation()}, reply, nullptr);
      am.completeForce();
    }
    SoundManager::setMute(false);
  }
}

void GameScene::reportTotalScore() {
  const auto best = mClient->score(Score::MAX_GAME_SCORE);
  if (!best) return;
  GameCenterService::gameCenterReportScore(GameCenterService::BEST_GAME_SCORE_LEADERBOARD,
                                           static_cast<std::int64_t>(*best));
}

void GameScene::showMyAdText() {
  if (DeviceInfo::i().isAndroid() || mGameArea.height <= PROMO_MIN_HEIGHT) return;
  if (mMyAdText) mMyAdText->dispose();
  mMyAdText.reset();
  if (!CommonApp::myAdConfig) return;
  auto self = std::static_pointer_cast<display::DisplayObjectContainer>(shared_from_this());
  mMyAdText =
      std::make_unique<MyAdText>(*CommonApp::myAdConfig, 14, 0xFFFFFF, display::Point{8, mGameArea.height + 15}, self);
  mMyAdText->show();
  fitMyAdText();
}

void GameScene::fitMyAdText() {
  const auto& text = mMyAdText ? mMyAdText->textField() : nullptr;
  if (!text) return;
  // A long line would run under the round label that shares the strip.
  text->setScale(1);
  const double room = mPlayerViewManager->getRoundText().getBounds(this).x - PROMO_GAP - text->x();
  const double width = text->getBounds(text->parent()).width;
  if (room > 0 && width > room) text->setScale(room / width);
}

bool GameScene::onChildClickCustom(display::DisplayObject& /*element*/, const SceneParam& param) {
  if (param.action != "new") return false;
  onNew();
  return true;
}

void GameScene::onKeyDown(display::KeyboardEvent& e) {
  if (!isCurrentScene() || !e.isBack()) return;
  e.stopPropagation();
  SoundManager::play(BACK_SOUND, BACK_VOLUME, SoundManager::TAG_SYSTEM);
  replaceScene("MenuScene");
}

void GameScene::onSceneChanging() {
  detachConsole();
  pause();
  save();
}

void GameScene::onAppQuit() {
  save();
}

void GameScene::dispose() {
  if (mDisposed) return;
  reset();
  mDisposed = true;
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
  if (!mPlayerViewManager) return;
  mPlayerViewManager->recalcLayout();
  mBettingButtonManager->recalcLayout();
  mChangeButtonManager->recalcLayout();
  mGameSkipButtonManager->recalcLayout();
  fitMyAdText();
}

}  // namespace poker
