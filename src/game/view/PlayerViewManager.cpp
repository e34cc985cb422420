#include "game/view/PlayerViewManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "display/Anchor.h"
#include "display/Labels.h"
#include "display/Stage.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/TableStage.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/BettingActionView.h"
#include "game/view/infoView/BotView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/infoView/PokerHandView.h"
#include "game/view/layout/PlayerViewLayout.h"
#include "game/view/layout/SeatGeometry.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"
#include "widgets/Popup.h"

namespace poker {

namespace {

using seat_geometry::LabelBox;

// A rectangle of `object`'s own space on the stage, as an upright box.
display::Rectangle onStage(const display::DisplayObject& object, const display::Rectangle& r) {
  return object.getTransformationMatrix(nullptr).transformRect(r);
}

bool shownOnStage(const display::DisplayObject& o) {
  for (const display::DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible() || p->alpha() <= 0) return false;
  }
  return true;
}

// Only in the way of the labels; a soft one only where that can be avoided.
LabelBox fixedBox(const display::Rectangle& at, bool soft) {
  LabelBox box{at};
  box.fixed = true;
  box.soft = soft;
  return box;
}

// Room a seat label keeps from other texts beyond the placer's gap: labels
// right beside a name, or end to end, would read as one text.
constexpr double LABEL_MARGIN = 3;

// The texts shown under `root`, except those of `skip` and of popups (which
// lie over the table and are not part of it), as fixed boxes.
void collectTexts(display::DisplayObject& o, const std::vector<display::DisplayObject*>& skip,
                  std::vector<LabelBox>& out) {
  if (!o.visible() || o.alpha() <= 0 || dynamic_cast<Popup*>(&o)) return;
  if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
  if (auto* text = dynamic_cast<display::TextField*>(&o)) {
    if (text->text().empty()) return;
    out.push_back(fixedBox(onStage(*text, text->glyphBounds()), false));
    return;
  }
  if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children())
      collectTexts(*child, skip, out);
  }
}

// Where the texts under `o` are drawn on the stage.
display::Rectangle textsOnStage(display::DisplayObject& o) {
  if (auto* text = dynamic_cast<display::TextField*>(&o)) return onStage(*text, text->glyphBounds());
  display::Rectangle all;
  if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children()) {
      const display::Rectangle r = textsOnStage(*child);
      if (r.isEmpty()) continue;
      all = all.isEmpty() ? r : all.united(r);
    }
  }
  return all;
}

// Upright labels side by side would read as one line: they keep this much
// more room to the side.
constexpr double UPRIGHT_SIDE_ROOM = 4;

display::Rectangle uprightRoom(const display::Rectangle& r, bool upright) {
  if (!upright || r.isEmpty()) return r;
  return {r.x - UPRIGHT_SIDE_ROOM, r.y, r.width + 2 * UPRIGHT_SIDE_ROOM, r.height};
}

// The least a seat label shrinks to where it fits nowhere at a larger size,
// not even round a corner.
constexpr double MIN_LABEL_SCALE = 0.5;
// Another seat's fold mark that may give way does so rather than move farther
// from its place than this many times the height of its line (the human's
// moves along its own fan).
constexpr double FOLD_REACH = 2;

display::Rectangle rankIndex(const CardView& card) {
  const display::Rectangle face = card.getBounds(&card);
  const CardView::IndexShare share = CardView::indexShare();
  return onStage(card, {face.x, face.y, face.width * share.width, face.height * share.height});
}

// The rank indices of the turned cards, and where the human's selectable
// cards rise to in an exchange, as soft boxes.
void collectIndices(const PlayerViewManager::Players& seats, bool exchange, std::vector<LabelBox>& out) {
  for (const auto& seat : seats) {
    for (const auto& card : seat->getCards()) {
      if (!card->getFaceUp() || !shownOnStage(*card)) continue;
      const display::Rectangle at = rankIndex(*card);
      out.push_back(fixedBox(at, true));
      const display::Point now = seat->localToGlobal({card->x(), card->y()});
      const display::Point raised = seat->localToGlobal({card->mSelectedX, card->mSelectedY});
      if (seat->isHuman() && exchange && (now.x != raised.x || now.y != raised.y))
        out.push_back(fixedBox({at.x + raised.x - now.x, at.y + raised.y - now.y, at.width, at.height}, true));
    }
  }
}

// A direction of the seat's own space on the stage, as a unit vector.
display::Point seatAxis(const display::DisplayObject& seat, display::Point along) {
  const display::Point o = seat.localToGlobal({0, 0}), x = seat.localToGlobal(along);
  const double len = std::hypot(x.x - o.x, x.y - o.y);
  return len > 0 ? display::Point{(x.x - o.x) / len, (x.y - o.y) / len} : display::Point{1, 0};
}

// A label the placer may move, and what becomes of it when nothing is clear.
struct MovingLabel {
  display::DisplayObject* object = nullptr;
  LabelBox box;
  // At the showdown the hand label names a fold too: a fold label with no
  // room off the texts and the turned cards' indices gives way.
  bool givesWay = false;
};

// The shown labels of seat `index` of `seats` of one kind (its fold mark, or
// the others), each with its box: the hand name nearest its cards, then what
// was won or bet.
void collectSeatLabels(const PlayerViewManager::Players& seats, std::size_t index, bool folds, bool upright,
                       std::vector<MovingLabel>& out) {
  const PlayerView& seat = *seats[index];
  // The human's labels slide along the fan and the buttons, the others'
  // towards or away from the table's centre.
  const display::Point axis = seatAxis(seat, seat.isHuman() ? display::Point{1, 0} : display::Point{0, 1});
  // Where that is full, a seat's labels may go along its line.
  const display::Point line = seat.isHuman() ? display::Point{0, 0} : seatAxis(seat, {1, 0});
  const std::vector<display::DisplayObject*> kinds =
      folds ? std::vector<display::DisplayObject*>{&seat.getFoldView()}
            : std::vector<display::DisplayObject*>{&seat.getHandView(), &seat.getBetView(),
                                                   &seat.getBettingActionView(), &seat.getOwnHandView()};
  const auto shown = seat.shownLabels();
  for (display::DisplayObject* label : kinds) {
    if (std::find(shown.begin(), shown.end(), label) == shown.end()) continue;
    const bool givesWay = folds && seat.getHandView().visible();
    label->setScale(1);
    MovingLabel moving{label, {uprightRoom(textsOnStage(*label), upright), axis}, givesWay};
    moving.box.fallbackAxis = line;
    // A label with no room at all is drawn smaller; one that may give way gives way.
    moving.box.minScale = givesWay ? 1 : MIN_LABEL_SCALE;
    const display::Rectangle& at = moving.box.bounds;
    if (givesWay && !seat.isHuman()) moving.box.reach = FOLD_REACH * std::min(at.width, at.height);
    moving.box.margin = LABEL_MARGIN;
    moving.box.owner = seat.labelAnchor();
    for (const auto& other : seats) {
      if (other.get() != &seat) moving.box.rivals.push_back(other->labelAnchor());
    }
    out.push_back(std::move(moving));
  }
}

// Every label to place, in order, at its own place and size.
std::vector<MovingLabel> movingLabels(const PlayerViewManager::Players& seats, bool upright) {
  std::vector<MovingLabel> moving;
  const auto human = seats.empty() ? nullptr : seats.front();
  // The human's panel first: it keeps clear of the raised cards' indices.
  if (human && human->getPlayerInfoView().visible() && human->getPlayerInfoView().parent()) {
    human->placePlayerViewInfo(static_cast<int>(seats.size()));
    auto& panel = human->getPlayerInfoView();
    moving.push_back({&panel, {textsOnStage(panel), seatAxis(*human, {1, 0})}});
  }
  for (const auto& seat : seats)
    seat->placeLabelsHome();
  // The fold labels last: they say least and are the largest.
  for (const bool folds : {false, true}) {
    for (std::size_t i = 0; i < seats.size(); ++i)
      collectSeatLabels(seats, i, folds, upright, moving);
  }
  return moving;
}

// Moves (and shrinks) a label as the placer says.
void applyMove(const MovingLabel& label, const seat_geometry::LabelMove& move) {
  display::DisplayObject& o = *label.object;
  if (!move.clearOfAll && label.givesWay) {
    o.setVisible(false);
    return;
  }
  display::Point d = move.by;
  if (move.scale != 1) {
    // Shrunk about the centre of its texts, where the placer put it.
    const display::Rectangle before = textsOnStage(o);
    o.setScale(move.scale);
    const display::Rectangle after = textsOnStage(o);
    d = {d.x + before.x + before.width / 2 - after.x - after.width / 2,
         d.y + before.y + before.height / 2 - after.y - after.height / 2};
  }
  if (d.x == 0 && d.y == 0) return;
  const display::Point g = o.parent()->localToGlobal({o.x(), o.y()});
  const display::Point to = o.parent()->globalToLocal({g.x + d.x, g.y + d.y});
  o.setPosition(to.x, to.y);
}

constexpr double BOT_X = 0.5;
constexpr double BOT_Y = 0.25;
constexpr double ROUND_X = 0.85;
constexpr double ROUND_Y = 0.98;
constexpr double ROUND_Y_TALL = 1.06;
constexpr double ROUND_Y_TALL_OFFSET = 28;
constexpr double ROUND_BUTTON_GAP = 2;
constexpr double ROUND_EDGE_GAP = 4;
// Beside the buttons it may be drawn this much smaller; where that does not
// fit it goes above them.
constexpr double ROUND_MIN_SCALE = 0.7;
constexpr double SHORT_AREA = 410;
constexpr const char* DEAL_SOUND = sounds::cardFan1;
}  // namespace

PlayerViewManager::PlayerViewManager(const TableStage& stage, CardViewManager& cards)
    : mStage(stage),
      mCards(cards),
      mBotView(std::make_shared<BotView>()),
      mRoundText(display::createTextField(ROUND_TEXT_SIZE, 0xFFFFFF)),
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

PlayerViewManager::~PlayerViewManager() {
  // The seats may outlive the manager on the game layer.
  for (const auto& p : mPlayers)
    p->setOnLabelsPlaced(nullptr);
}

void PlayerViewManager::reset() {
  mCurrentPlayerView.reset();
  mBotView->reset();
  mBotView->setVisible(false);
  mRoundText->setVisible(false);
  // Seats go back to the origin, so a layout pass is needed before they stand at the table again;
  // createPlayers runs one.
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
  while (mPlayers.size() < playersArr.size()) {
    mPlayers.push_back(std::make_shared<PlayerView>(mStage));
    mPlayers.back()->setOnLabelsPlaced([this] { arrangeLabels(); });
  }
  for (std::size_t i = 0; i < playersArr.size(); ++i)
    mPlayers[i]->setPlayerInfo(playersArr[i]);
  // The human first, then the others in table order.
  auto human = std::find_if(mPlayers.begin(), mPlayers.end(), [](const auto& p) { return p->isHuman(); });
  if (human != mPlayers.end()) std::rotate(mPlayers.begin(), human, mPlayers.end());
  mPlayerViewLayout->recalcLayout();
}

// Depends on createPlayers having put the human at the front; if no record was human, this is
// simply the first seat.
std::shared_ptr<PlayerView> PlayerViewManager::getHumanPlayer() const {
  return mPlayers.empty() ? nullptr : mPlayers.front();
}

std::shared_ptr<PlayerView> PlayerViewManager::getPlayerById(int id) const {
  // A view without player info carries id -1, so a negative id must not be allowed to match it.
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
  display::setAnchor(mRoundText.get(), 0.5, 0.5);
}

void PlayerViewManager::showRound() {
  mRoundText->setVisible(true);
  mStage.layer->addChild(mRoundText);
}

void PlayerViewManager::setDealer(int dealerId) {
  for (const auto& p : mPlayers)
    p->setDealer(p->getId() == dealerId);
}

// An unknown id clears the turn mark on every seat, since no seat equals null, but leaves the
// current player view as it was.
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
    // Folded players and those with no action yet keep their labels untouched; below, a bet total
    // of 0 likewise leaves the bet label alone.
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
  arrangeLabels();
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

void PlayerViewManager::arrangeLabels() {
  auto* root = mStage.root;
  if (mArranging || !root || !root->stage()) return;
  mArranging = true;
  const std::vector<MovingLabel> moving = movingLabels(mPlayers, mStage.uprightLabels);
  if (!moving.empty()) {
    std::vector<display::DisplayObject*> objects;
    for (const MovingLabel& m : moving)
      objects.push_back(m.object);
    // In the way: the other texts, then the turned cards' indices; then the labels in order.
    std::vector<LabelBox> boxes;
    collectTexts(*root, objects, boxes);
    collectIndices(mPlayers, mStage.humanInput && mStage.humanInput() == HumanInput::CHANGE, boxes);
    const std::size_t first = boxes.size();
    for (const MovingLabel& m : moving)
      boxes.push_back(m.box);
    const display::Stage& screen = *root->stage();
    const auto moves = seat_geometry::placeLabels(boxes, {0, 0, screen.stageWidth(), screen.stageHeight()});
    for (std::size_t i = 0; i < moving.size(); ++i)
      applyMove(moving[i], moves[first + i]);
  }
  mArranging = false;
}

void PlayerViewManager::hideBetViewAll() {
  for (const auto& p : mPlayers) {
    p->hideBetView();
    // The last exchange stays until the seat's next betting action.
    if (!p->showsDrawText()) p->hideBettingActionView();
  }
}

void PlayerViewManager::deal(const PlayerRecords& playersArr) {
  auto timeline = dealTimeline(playersArr);
  if (!timeline) return;
  const auto& shared = mStage.animationTimeline();
  shared->add(timeline);
  shared->startT();
}

std::shared_ptr<TimeLineCustom> PlayerViewManager::dealTimeline(const PlayerRecords& playersArr) {
  if (playersArr.empty()) return nullptr;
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
      timeline->insert(cards[c]->getMoveTimelineFromCardAnimationParam(params[s][c], DEAL_MOVE_TIME, 0,
                                                                       tween::Ease::quadOut, mStage.cardMove()),
                       start);
      start += DEAL_INTERVAL;
    }
  }
  timeline->addCallback([this] {
    showPlayerViewInfo();
    showRound();
  });
  return timeline;
}

void PlayerViewManager::selectCardAnimation(const std::shared_ptr<CardView>& card, double time, double delay) {
  if (!card) return;
  card->mNextX = card->mSelectedX;
  card->mNextY = card->mSelectedY;
  const auto& shared = mStage.animationTimeline();
  shared->insert(card->getMoveTimeline(time, delay, tween::Ease::linear, mStage.cardRise()), 0);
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
    moves->insert(card->getMoveTimeline(time, delay, tween::Ease::linear, mStage.cardRise()), 0);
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
    moves->insert(card->getMoveTimeline(SORT_MOVE_TIME, 0, tween::Ease::quartOut, mStage.cardMove()), 0);
  }
  const auto& shared = mStage.animationTimeline();
  shared->insert(moves, 0);
  shared->startT();
}

std::shared_ptr<CardView> PlayerViewManager::getMouseDownCard(display::Point globalPt) const {
  auto human = getHumanPlayer();
  if (!human) return nullptr;
  const display::DisplayObject* stage = human->stage();
  // The seat as a whole is tested first, which settles most misses without looking at single
  // cards.
  if (!human->getBounds(stage).contains(globalPt)) return nullptr;
  const auto& cards = human->getCards();
  // Cards overlap in the fan and later ones lie on top, so the search runs from the back of the
  // list.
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
    p->placeLabelsHome();
  }
  keepPanelsApart();
  const auto& area = mStage.gameArea();
  mBotView->setPosition(area.width * BOT_X, area.height * BOT_Y);
  placeRoundText(area.height <= SHORT_AREA ? area.height * ROUND_Y : area.height * ROUND_Y_TALL);
  // Last: the labels keep clear of everything else in its new place.
  arrangeLabels();
}

void PlayerViewManager::setButtonRow(std::optional<display::Rectangle> row) {
  if (row == mButtonRow) return;
  mButtonRow = row;
  placeRoundText(mRoundHome);
  arrangeLabels();
}

void PlayerViewManager::placeRoundText(double home) {
  mRoundHome = home;
  mRoundText->setScale(1);
  double y = home;
  const auto& area = mStage.gameArea();
  // Below the game area only when the screen has a strip there (a tall
  // screen); otherwise the label would sit off the bottom edge.
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  const double screenHeight = scale > 0 ? MultipleScreenSizeHelper::appScreenRect().height / scale : area.height;
  if (y + mRoundText->height() * 0.5 > screenHeight) y = area.height * ROUND_Y;
  y = std::min(y, screenHeight - mRoundText->height() * 0.5 - 1);
  // Where the buttons come up over it (a squat screen has no strip below the
  // table) it goes beside their row, smaller where it must, else just above.
  double x = area.width * ROUND_X;
  const double halfWidth = mRoundText->width() * 0.5, half = mRoundText->height() * 0.5;
  const auto& row = mButtonRow;
  if (row && !row->isEmpty() && y + half > row->y && y - half < row->bottom() && x + halfWidth > row->x &&
      x - halfWidth < row->right()) {
    const double room = area.width - ROUND_EDGE_GAP - row->right() - ROUND_BUTTON_GAP;
    const double fit = std::min(1.0, room / (2 * halfWidth));
    if (fit >= ROUND_MIN_SCALE) {
      mRoundText->setScale(fit);
      x = row->right() + ROUND_BUTTON_GAP + halfWidth * fit;
      y = row->y + row->height * 0.5;
    } else {
      y = row->y - ROUND_BUTTON_GAP - half;
    }
  }
  mRoundText->setPosition(x, y);
}

}  // namespace poker
