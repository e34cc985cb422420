#include "game/view/PlayerViewManager.h"

#include <algorithm>
#include <cstdlib>

#include "Translate.h"
#include "common/CommonDisplay.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/TimeLineCustom.h"
#include "display/Stage.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/TableStage.h"
#include "game/view/infoView/BotView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/layout/PlayerViewLayout.h"
#include "game/view/layout/SeatGeometry.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

namespace poker {

namespace {
constexpr double BOT_X = 0.5;
constexpr double BOT_Y = 0.25;
constexpr double ROUND_X = 0.85;
constexpr double ROUND_Y = 0.98;
constexpr double ROUND_Y_TALL = 1.06;
constexpr double ROUND_Y_TALL_OFFSET = 28;
constexpr double SHORT_AREA = 410;
constexpr const char* DEAL_SOUND = "cardFan1.mp3";
}  // namespace

PlayerViewManager::PlayerViewManager(const TableStage& stage, CardViewManager& cards)
    : mStage(stage),
      mCards(cards),
      mBotView(std::make_shared<BotView>()),
      mRoundText(CommonDisplay::createTextField(ROUND_TEXT_SIZE, 0xFFFFFF)),
      mPlayerViewLayout(std::make_unique<PlayerViewLayout>(stage, mPlayers)) {
  const auto& area = mStage.gameArea();
  auto& layer = *mStage.layer;
  mBotView->setPosition(area.width * BOT_X, area.height * BOT_Y);
  layer.addChild(mBotView);
  mRoundText->setName("roundText");
  mRoundText->setTouchable(false);
  placeRoundText(area.height <= SHORT_AREA ? area.height * ROUND_Y : area.height + ROUND_Y_TALL_OFFSET);
  layer.addChild(mRoundText);
  reset();
}

PlayerViewManager::~PlayerViewManager() = default;

void PlayerViewManager::reset() {
  mCurrentPlayerView.reset();
  mBotView->reset();
  mBotView->setVisible(false);
  mRoundText->setVisible(false);
  for (const auto& p : mPlayers) {
    p->setPosition(0, 0);
    p->reset();
  }
}

void PlayerViewManager::createPlayers(const PlayerRecords& playersArr) {
  if (playersArr.empty()) return;
  while (mPlayers.size() > playersArr.size()) {
    mPlayers.back()->reset();
    mPlayers.back()->removeFromParent();
    mPlayers.pop_back();
  }
  while (mPlayers.size() < playersArr.size())
    mPlayers.push_back(std::make_shared<PlayerView>(mStage));
  for (std::size_t i = 0; i < playersArr.size(); ++i)
    mPlayers[i]->setPlayerInfo(playersArr[i]);
  // The human first, then the others in table order.
  auto human = std::find_if(mPlayers.begin(), mPlayers.end(), [](const auto& p) { return p->isHuman(); });
  if (human != mPlayers.end()) std::rotate(mPlayers.begin(), human, mPlayers.end());
  mPlayerViewLayout->recalcLayout();
}

std::shared_ptr<PlayerView> PlayerViewManager::getHumanPlayer() const {
  return mPlayers.empty() ? nullptr : mPlayers.front();
}

std::shared_ptr<PlayerView> PlayerViewManager::getPlayerById(int id) const {
  if (id < 0) return nullptr;
  for (const auto& p : mPlayers) {
    if (p->getId() == id) return p;
  }
  return nullptr;
}

void PlayerViewManager::setBot(std::int64_t bot) {
  mBotView->setScore(bot);
}

void PlayerViewManager::showBot() {
  mBotView->setVisible(true);
}

void PlayerViewManager::setRound(int round, int totalRoundNum) {
  mRoundText->setText(_("{0}/{1}ラウンド", round, totalRoundNum));
  CommonDisplay::setPivot(mRoundText.get(), 0.5, 0.5);
}

void PlayerViewManager::showRound() {
  mRoundText->setVisible(true);
  mStage.layer->addChild(mRoundText);
}

void PlayerViewManager::setDealer(int dealerId) {
  for (const auto& p : mPlayers)
    p->setDealer(p->getId() == dealerId);
}

void PlayerViewManager::setTurn(int playerId) {
  auto seat = getPlayerById(playerId);
  if (seat) mCurrentPlayerView = seat;
  for (const auto& p : mPlayers)
    p->setTurn(p == seat);
}

void PlayerViewManager::setFold(const PlayerRecords& playersArr) {
  for (const auto& r : playersArr) {
    if (auto p = getPlayerById(r.id)) p->setFold(r.isFold);
  }
}

void PlayerViewManager::setLastBettingAction(const PlayerRecords& playersArr) {
  for (const auto& r : playersArr) {
    auto p = getPlayerById(r.id);
    if (!p || r.isFold || !r.lastAction) continue;
    p->setBettingActionText(*r.lastAction);
    p->showBettingActionView();
    if (r.lastBetTotal != 0) {
      p->setBet(r.lastBetTotal);
      p->showBetView();
    }
  }
}

void PlayerViewManager::showPlayerViewInfo() {
  for (const auto& p : mPlayers)
    p->showPlayerViewInfo(getPlayersNum());
  keepPanelsApart();
}

void PlayerViewManager::keepPanelsApart() {
  auto& layer = *mStage.layer;
  std::vector<PlayerView*> shown;
  std::vector<seat_geometry::Panel> panels;
  for (const auto& seat : mPlayers) {
    const auto& panel = seat->getPlayerInfoView();
    if (!panel.visible() || !panel.parent()) continue;
    shown.push_back(seat.get());
    panels.push_back({static_cast<seat_geometry::Line>(seat->getLinePosition()), panel.textArea(&layer)});
  }
  const auto moves = seat_geometry::keepPanelsApart(panels, mStage.gameArea().width);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (moves[i].shift != 0) shown[i]->movePlayerViewInfo(layer, moves[i].shift);
    if (moves[i].mirror) shown[i]->mirrorPlayerViewInfo();
  }
}

void PlayerViewManager::hideBetViewAll() {
  for (const auto& p : mPlayers) {
    p->hideBetView();
    // The last exchange stays until the seat's next betting action.
    if (!p->showsDrawText()) p->hideBettingActionView();
  }
}

void PlayerViewManager::deal(const PlayerRecords& playersArr, std::function<void()> onComplete) {
  if (playersArr.empty()) return;
  std::vector<std::vector<CardAnimationParam>> params(mPlayers.size());
  std::size_t most = 0;
  for (const auto& r : playersArr) {
    auto seat = std::find_if(mPlayers.begin(), mPlayers.end(), [&](const auto& p) { return p->getId() == r.id; });
    if (seat == mPlayers.end()) continue;
    auto& seatParams = params[static_cast<std::size_t>(seat - mPlayers.begin())];
    seatParams = (*seat)->deal(mCards.getCardViewsFromStringArray(r.cards).value_or(CardViewManager::CardList{}));
    most = std::max(most, seatParams.size());
  }
  auto timeline = TimeLineCustom::create("deal", {}, nullptr);
  timeline->insertCallback([] { SoundManager::play(DEAL_SOUND, 1); }, DEAL_SOUND_TIME);
  double start = DEAL_START;
  for (std::size_t c = 0; c < most; ++c) {
    for (std::size_t s = 0; s < mPlayers.size(); ++s) {
      const auto& cards = mPlayers[s]->getCards();
      if (c >= cards.size() || c >= params[s].size()) continue;
      timeline->insert(cards[c]->getMoveTimelineFromCardAnimationParam(params[s][c], DEAL_MOVE_TIME), start);
      start += DEAL_INTERVAL;
    }
  }
  timeline->addCallback([this, onComplete = std::move(onComplete)] {
    showPlayerViewInfo();
    showRound();
    if (onComplete) onComplete();
  });
  const auto& shared = mStage.animationTimeline();
  shared->add(timeline);
  shared->startT();
}

void PlayerViewManager::selectCardAnimation(const std::shared_ptr<CardView>& card, double time, double delay) {
  if (!card) return;
  card->mNextX = card->mSelectedX;
  card->mNextY = card->mSelectedY;
  const auto& shared = mStage.animationTimeline();
  shared->insert(card->getMoveTimeline(time, delay, tween::Ease::linear), 0);
  shared->startT();
}

void PlayerViewManager::unSelectCardsAnimation(const std::vector<std::shared_ptr<CardView>>& cards, double time,
                                               double delay) {
  if (!mStage.inputOpen()) return;
  auto moves = TimeLineCustom::create("unselect", {}, nullptr);
  for (const auto& card : cards) {
    if (!card) continue;
    card->mNextX = card->mUnSelectedX;
    card->mNextY = card->mUnSelectedY;
    moves->insert(card->getMoveTimeline(time, delay, tween::Ease::linear), 0);
  }
  const auto& shared = mStage.animationTimeline();
  shared->insert(moves, 0);
  shared->startT();
}

namespace {

// Aces high; a joker after every natural card.
int sortRank(const CardView& card) {
  const std::string& s = card.mCardStr;
  if (s.size() < 2 || s[0] == 'J') return 0;
  const int number = std::atoi(s.c_str() + 1);
  return number == 1 ? 14 : number;
}

}  // namespace

void PlayerViewManager::sortHumanCards(const std::vector<std::shared_ptr<CardView>>& raised) {
  auto human = getHumanPlayer();
  if (!human) return;
  auto& cards = human->getCards();
  std::stable_sort(cards.begin(), cards.end(),
                   [](const auto& a, const auto& b) { return sortRank(*a) > sortRank(*b); });
  human->updateCardsOrder();
  (void)human->calcCardsLayout();
  auto moves = TimeLineCustom::create("sort", {}, nullptr);
  for (const auto& card : cards) {
    if (std::find(raised.begin(), raised.end(), card) != raised.end()) {
      card->mNextX = card->mSelectedX;
      card->mNextY = card->mSelectedY;
    }
    moves->insert(card->getMoveTimeline(SORT_MOVE_TIME, 0, tween::Ease::quartOut), 0);
  }
  const auto& shared = mStage.animationTimeline();
  shared->insert(moves, 0);
  shared->startT();
}

std::shared_ptr<CardView> PlayerViewManager::getMouseDownCard(display::Point globalPt) const {
  auto human = getHumanPlayer();
  if (!human) return nullptr;
  const display::DisplayObject* stage = human->stage();
  if (!human->getBounds(stage).contains(globalPt)) return nullptr;
  const auto& cards = human->getCards();
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
    if ((*it)->getBounds(stage).contains(globalPt)) return *it;
  }
  return nullptr;
}

void PlayerViewManager::recalcLayout() {
  mPlayerViewLayout->recalcLayout();
  for (const auto& p : mPlayers) {
    // Placed afresh: whether panels crowd each other depends on the screen's shape.
    if (p->getPlayerInfoView().visible()) p->placePlayerViewInfo(getPlayersNum());
    p->updateLabels();
  }
  keepPanelsApart();
  const auto& area = mStage.gameArea();
  mBotView->setPosition(area.width * BOT_X, area.height * BOT_Y);
  placeRoundText(area.height <= SHORT_AREA ? area.height * ROUND_Y : area.height * ROUND_Y_TALL);
}

void PlayerViewManager::placeRoundText(double y) {
  const auto& area = mStage.gameArea();
  // Below the game area only when the screen has a strip there (a tall
  // screen); otherwise the label would sit off the bottom edge.
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  const double screenHeight = scale > 0 ? MultipleScreenSizeHelper::appScreenRect().height / scale : area.height;
  if (y + mRoundText->height() * 0.5 > screenHeight) y = area.height * ROUND_Y;
  mRoundText->setPosition(area.width * ROUND_X, y);
}

}  // namespace poker
