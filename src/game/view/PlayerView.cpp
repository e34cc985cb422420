/*
 * Runs one seat at the table: it takes over dealt cards, computes their fan and shows the seat's
 * panel and labels. The cards and the panel are children of the seat and follow its scale and
 * rotation, whereas the labels are placed on the stage's layer at points converted from the seat's
 * space. Showing a label goes through placeLabel(), which puts it at its home place and then calls
 * the callback, so that the owner can arrange the labels of all seats together. setPlayerInfo()
 * must come before dealing or placing, because the seat's type decides the fan, the label points
 * and whether cards lie face up. reset() readies the seat for reuse.
 */
#include "game/view/PlayerView.h"

#include <cmath>

#include "Translate.h"
#include "display/Filter.h"
#include "game/view/CardView.h"
#include "game/view/TableStage.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/BettingActionView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/infoView/PokerHandView.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

namespace poker {

namespace {

constexpr double FOLD_FONT_SIZE = 18;
// Decimal 0xRRGGBB values: 16777215 is 0xFFFFFF, 16776960 is 0xFFFF00 and 16753920 is 0xFFA500.
constexpr std::uint32_t WHITE = 16777215;
constexpr std::uint32_t YELLOW = 16776960;
constexpr std::uint32_t ORANGE = 16753920;
// Between an upright action and its amount at a side seat (more than the
// side room the label placer keeps around upright labels).
constexpr double UPRIGHT_PAIR_GAP = 12;
// How far a raised card rises, in card heights.
constexpr double RAISE_Y = 0.24;
using seat_geometry::Label;

// One filter object shared by all seats, created at first use; changing its settings for one seat
// would change them for all.
const std::shared_ptr<display::Filter>& turnGlow() {
  static const std::shared_ptr<display::Filter> glow =
      std::make_shared<display::GlowFilter>(PlayerView::GLOW_COLOR, 0.9, 2.0, 2.0, 1.0, 0.2);
  return glow;
}

}  // namespace

// Keeps a reference to the stage, which must outlive the seat. Only the panel becomes a child
// here; a label joins the layer when it is first placed. reset() comes last because it touches all
// of these views.
PlayerView::PlayerView(const TableStage& stage)
    : mStage(stage),
      mPlayerInfoView(std::make_shared<PlayerInfoView>()),
      mBetView(std::make_shared<BetView>()),
      mBettingActionView(std::make_shared<BettingActionView>()),
      mFoldView(std::make_shared<BettingActionView>(FOLD_FONT_SIZE)),
      mHandView(std::make_shared<PokerHandView>()),
      mOwnHandView(std::make_shared<PokerHandView>()) {
  setName("playerView");
  mFoldView->setName("foldView");
  mOwnHandView->setName("ownHandView");
  addChild(mPlayerInfoView);
  reset();
}

// The labels hang on the layer, not on the seat, so removing the seat from the display would leave
// them behind on the table.
PlayerView::~PlayerView() {
  for (display::DisplayObject* label :
       {static_cast<display::DisplayObject*>(mBetView.get()),
        static_cast<display::DisplayObject*>(mBettingActionView.get()),
        static_cast<display::DisplayObject*>(mFoldView.get()), static_cast<display::DisplayObject*>(mHandView.get()),
        static_cast<display::DisplayObject*>(mOwnHandView.get())}) {
    label->removeFromParent();
  }
}

// The type is stored before setFold(), since a folded seat places its fold label at once and that
// place depends on isHuman().
void PlayerView::setPlayerInfo(const RecvDataSubPlayerInfo& playerObj) {
  mId = playerObj.id;
  mName = playerObj.name;
  mType = playerObj.type;
  mRank = playerObj.rank;
  mGameScore = playerObj.gameScore;
  setName("playerView" + std::to_string(mId));
  setFold(playerObj.isFold);
  mPlayerInfoView->updateInfo(mName, mGameScore);
}

// Passing false only clears the flag; the fold label and the gray cards stay as they are until
// something else changes them, such as reset() for the label.
void PlayerView::setFold(bool val) {
  mIsFold = val;
  if (!val) return;
  mFoldView->setText(getBettingActionText("fold"));
  mFoldView->setColor(getBettingActionColor("fold"));
  showFoldView();
  // setGlayCard() returns early once mIsFold is set, so the graying has to go through the
  // unconditional variant.
  setGlayCardAllForth(true);
}

void PlayerView::setGameScore(std::int64_t score) {
  mPlayerInfoView->setScoreText(score);
}

void PlayerView::setDealer(bool isDealer) {
  mIsDealer = isDealer;
  updateInfoName();
}

// A dealer named "CPU1" reads "CPU1 (D)"; the mark exists only in the panel's text, and mName
// stays plain.
void PlayerView::updateInfoName() {
  mPlayerInfoView->updateInfo(formatText("{0}{1}", mName, mIsDealer ? " (D)" : ""), mGameScore);
}

// Moves the cards into the seat without a visible jump: position, rotation and scale are rewritten
// in the seat's space. With the seat at scale 0.5, a card at 0.4 becomes 0.8 and still draws at
// 0.4. This takes the card's old parent to have the same rotation and scale as the seat's parent,
// and the seat's scale must not be zero. New cards are appended, so the returned moves also cover
// cards already held.
std::vector<CardAnimationParam> PlayerView::deal(const std::vector<std::shared_ptr<CardView>>& cards) {
  const bool faceUp = isHuman();
  for (const auto& card : cards) {
    if (!card || card->isPassCard()) continue;
    // The conversion needs the old parent, which addChild() below replaces.
    if (auto* from = card->parent()) {
      const display::Point local = globalToLocal(from->localToGlobal({card->x(), card->y()}));
      card->setPosition(local.x, local.y);
    }
    card->setRotation(card->rotation() - rotation());
    card->mNextScaleX = card->getOrigScaleX();
    card->mNextScaleY = card->getOrigScaleY();
    card->setScaleX(card->scaleX() / scaleX());
    card->setScaleY(card->scaleY() / scaleY());
    card->setFaceUp(faceUp);
    mCards.push_back(card);
    addChild(card);
  }
  return calcCardsLayout();
}

// Moves nothing itself: it returns start and end values for an animation, entry i belonging to
// mCards[i]. The caller relies on that pairing.
std::vector<CardAnimationParam> PlayerView::calcCardsLayout() {
  std::vector<CardAnimationParam> params;
  params.reserve(mCards.size());
  // Every card view has the same size.
  const double raise = mCards.empty() ? 0 : RAISE_Y * CardView::CARD_HEIGHT / mCards.front()->getOrigScaleY();
  const auto fan = seat_geometry::fan(static_cast<int>(mCards.size()), scaleX(), isHuman(), raise);
  for (std::size_t i = 0; i < mCards.size(); ++i) {
    CardView& card = *mCards[i];
    const seat_geometry::FanCard& at = fan[i];
    card.mUnSelectedX = at.x;
    card.mUnSelectedY = at.y;
    card.mSelectedX = at.raisedX;
    card.mSelectedY = at.raisedY;
    // The next place always starts as the resting one, even for a raised card. Whoever wants the
    // card to stay up must copy mSelectedX and mSelectedY into it afterwards, as sorting does.
    card.mNextX = at.x;
    card.mNextY = at.y;
    card.mNextRotation = at.rotation;
    card.mNextScaleX = card.getOrigScaleX();
    card.mNextScaleY = card.getOrigScaleY();
    CardAnimationParam p;
    p.mFromPosition = {card.x(), card.y()};
    p.mFromScaleX = card.scaleX();
    p.mFromScaleY = card.scaleY();
    p.mFromRotation = card.rotation();
    p.mToPosition = {at.x, at.y};
    p.mToScaleX = card.getOrigScaleX();
    p.mToScaleY = card.getOrigScaleY();
    p.mToRotation = at.rotation;
    params.push_back(p);
  }
  return params;
}

// Adding in hand order leaves the last card on top, which matches the hit test that walks the
// cards backwards. The panel goes last so that no card covers it.
void PlayerView::updateCardsOrder() {
  for (const auto& card : mCards)
    addChild(card);
  addChild(mPlayerInfoView);
}

void PlayerView::showPlayerViewInfo(int playersNum) {
  mPlayerInfoView->setTurn(false);
  placePlayerViewInfo(playersNum);
  mPlayerInfoView->setVisible(true);
  addChild(mPlayerInfoView);
}

// Undoes the seat's scale and rotation so the panel reads upright at its normal size: at seat
// scale 0.5 the panel gets scale 2. A zero scale falls back to 1 instead of dividing by it.
void PlayerView::placePlayerViewInfo(int playersNum) {
  PlayerInfoView& info = *mPlayerInfoView;
  info.setScale(scaleX() != 0 ? 1 / scaleX() : 1);
  const display::Point offset =
      seat_geometry::panelOffset(playersNum, static_cast<seat_geometry::Line>(mPosition), isHuman());
  info.setRotation(-rotation());
  // Measured in the panel's own space, so its scale and rotation don't matter. With the pivot at
  // the middle, the offset names the panel's centre whatever the length of the name.
  const display::Rectangle b = info.getBounds(&info);
  info.setPivotX(b.x + b.width * 0.5);
  info.setPivotY(b.y + b.height * 0.5);
  info.setPosition(offset.x, offset.y);
}

// The shift is added in `space` and converted back, because on a turned seat the seat's own x axis
// points elsewhere.
void PlayerView::movePlayerViewInfo(const display::DisplayObject& space, double dx) {
  PlayerInfoView& info = *mPlayerInfoView;
  const display::Point at = space.globalToLocal(localToGlobal({info.x(), info.y()}));
  const display::Point moved = globalToLocal(space.localToGlobal({at.x + dx, at.y}));
  info.setPosition(moved.x, moved.y);
}

// Works on the current x, so a second call puts the panel back; placePlayerViewInfo() also
// discards it.
void PlayerView::mirrorPlayerViewInfo() {
  mPlayerInfoView->setX(-mPlayerInfoView->x());
}

void PlayerView::hidePlayerViewInfo() {
  mPlayerInfoView->setVisible(false);
}

// Showing one label can crowd others, hence the callback. Code that runs during an arrangement
// must use putLabel() instead, which doesn't report back.
void PlayerView::placeLabel(display::DisplayObject& label, seat_geometry::Label kind) {
  putLabel(label, kind);
  labelsPlaced();
}

void PlayerView::labelsPlaced() {
  if (mOnLabelsPlaced) mOnLabelsPlaced();
}

display::Point PlayerView::labelOnStage(seat_geometry::Label kind) const {
  const display::Point at = localToGlobal(seat_geometry::labelPoint(kind, isHuman()));
  const bool side = mPosition == seat_geometry::LEFT || mPosition == seat_geometry::RIGHT;
  // Fold labels keep their own place even when upright, as they aren't part of the action and
  // amount pair.
  if (!mStage.uprightLabels || !side || kind == Label::FOLD) return at;
  // A side seat's action (or hand) and amount lie across the table, one
  // beyond the other; upright they read on one line, the action first, the
  // two about the turned pair's middle.
  const display::Point bet = localToGlobal(seat_geometry::labelPoint(Label::BET, false));
  const display::Point action = localToGlobal(seat_geometry::labelPoint(Label::ACTION, false));
  const display::Point middle{(bet.x + action.x) / 2, (bet.y + action.y) / 2};
  const display::DisplayObject& label = kind == Label::BET ? static_cast<const display::DisplayObject&>(*mBetView)
                                        : kind == Label::HAND
                                            ? static_cast<const display::DisplayObject&>(*mHandView)
                                            : static_cast<const display::DisplayObject&>(*mBettingActionView);
  // Half the label plus half the gap. An amount 40 wide is centred at +26 and starts at +6; an
  // action 60 wide is centred at -36 and ends at -6, leaving the gap of 12. The width is taken in
  // the label's own space, so a label currently drawn smaller still counts at full size.
  const double half = label.getBounds(&label).width / 2 + UPRIGHT_PAIR_GAP / 2;
  return {middle.x + (kind == Label::BET ? half : -half), middle.y};
}

// Overwrites any shift an earlier arrangement gave the label and also makes it visible, so callers
// that only want to refresh must check visibility first. The label must be owned by a shared_ptr
// for shared_from_this() to work.
void PlayerView::putLabel(display::DisplayObject& label, seat_geometry::Label kind) {
  const auto& layer = mStage.layer;
  const display::Point local = layer->globalToLocal(labelOnStage(kind));
  label.setPosition(local.x, local.y);
  // Upright labels keep the turned label's centre.
  label.setRotation(mStage.uprightLabels ? 0 : rotation());
  layer->addChild(label.shared_from_this());
  label.setVisible(true);
}

void PlayerView::setBet(std::int64_t bet, bool isWinnerScore) {
  mBetView->setScore(bet, isWinnerScore);
}

void PlayerView::showBetView() {
  placeLabel(*mBetView, Label::BET);
}

// Hiding a label, unlike showing one, doesn't call the callback, so the other labels stay where
// they were arranged.
void PlayerView::hideBetView() {
  mBetView->setVisible(false);
}

// Changes the wording without showing it. Clearing the flag makes the label an ordinary action
// again, which the seat's next turn hides; a fold also prepares the separate fold label.
void PlayerView::setBettingActionText(const std::string& action) {
  mActionIsDraw = false;
  mBettingActionView->setText(getBettingActionText(action));
  mBettingActionView->setColor(getBettingActionColor(action));
  if (action == "fold") {
    mFoldView->setText(getBettingActionText(action));
    mFoldView->setColor(getBettingActionColor(action));
  }
}

void PlayerView::showBettingActionView() {
  placeLabel(*mBettingActionView, Label::ACTION);
}

void PlayerView::hideBettingActionView() {
  mActionIsDraw = false;
  mBettingActionView->setVisible(false);
}

void PlayerView::setHandName(const std::string& handName, bool isWinner) {
  mHandView->setText(handName);
  mHandView->setWinner(isWinner);
}

void PlayerView::showHandView() {
  placeLabel(*mHandView, Label::HAND);
}

void PlayerView::hideHandView() {
  mHandView->setVisible(false);
}

void PlayerView::showFoldView() {
  placeLabel(*mFoldView, Label::FOLD);
}

void PlayerView::hideFoldView() {
  mFoldView->setVisible(false);
}

// Borrows the action label: 3 gives "3枚交換", 0 gives "交換なし". The flag is what lets setTurn() tell
// this text from a betting action and leave it standing.
void PlayerView::showDrawText(int drawn) {
  mBettingActionView->setText(drawn > 0 ? _n("{0}枚交換", drawn, drawn) : _("交換なし"));
  mBettingActionView->setColor(WHITE);
  mActionIsDraw = true;
  showBettingActionView();
}

// Without the flag check this would also remove a betting action that has already replaced the
// exchange text.
void PlayerView::clearDrawText() {
  if (mActionIsDraw) hideBettingActionView();
}

void PlayerView::setOwnHandName(const std::string& handName) {
  if (handName.empty()) {
    mOwnHandView->setVisible(false);
    return;
  }
  mOwnHandView->setText(handName);
  placeLabel(*mOwnHandView, Label::OWN_HAND);
}

void PlayerView::updateLabels() {
  placeLabelsHome();
  labelsPlaced();
}

// Hidden labels are skipped because putLabel() would show them.
void PlayerView::placeLabelsHome() {
  if (mBetView->visible()) putLabel(*mBetView, Label::BET);
  if (mBettingActionView->visible()) putLabel(*mBettingActionView, Label::ACTION);
  if (mFoldView->visible()) putLabel(*mFoldView, Label::FOLD);
  if (mHandView->visible()) putLabel(*mHandView, Label::HAND);
  if (mOwnHandView->visible()) putLabel(*mOwnHandView, Label::OWN_HAND);
}

// Uses the turned place even with upright labels, so the anchor doesn't depend on label widths.
display::Point PlayerView::labelAnchor() const {
  return localToGlobal(seat_geometry::labelPoint(Label::ACTION, isHuman()));
}

// The pointers don't own the labels and are good only while the seat lives.
std::vector<display::DisplayObject*> PlayerView::shownLabels() const {
  std::vector<display::DisplayObject*> shown;
  for (display::DisplayObject* label :
       {static_cast<display::DisplayObject*>(mBetView.get()),
        static_cast<display::DisplayObject*>(mBettingActionView.get()),
        static_cast<display::DisplayObject*>(mFoldView.get()), static_cast<display::DisplayObject*>(mHandView.get()),
        static_cast<display::DisplayObject*>(mOwnHandView.get())}) {
    if (label->visible() && label->parent()) shown.push_back(label);
  }
  return shown;
}

// An unknown action gives an empty text, and getBettingActionColor() answers 0 for it.
std::string PlayerView::getBettingActionText(const std::string& action) {
  if (action == "check") return _("チェック");
  if (action == "call") return _("コール");
  if (action == "bet") return _("ベット");
  if (action == "raise") return _("レイズ");
  if (action == "fold") return _("フォールド");
  if (action == "ante") return _("アンティ");
  return "";
}

std::uint32_t PlayerView::getBettingActionColor(const std::string& action) {
  if (action == "check" || action == "call" || action == "ante") return WHITE;
  if (action == "bet" || action == "raise") return YELLOW;
  if (action == "fold") return ORANGE;
  return 0;
}

// The filter covers the seat's cards and panel but not its labels, which aren't its children.
void PlayerView::effectGlow(bool val) {
  setFilter(val ? turnGlow() : nullptr);
}

// A starting turn clears the seat's previous action and bet; an ending turn leaves the labels
// alone, so what was just played stays readable.
void PlayerView::setTurn(bool val) {
  mIsTurn = val;
  effectGlow(val);
  if (val) {
    if (!mActionIsDraw) hideBettingActionView();
    hideBetView();
  }
  mPlayerInfoView->setTurn(val);
}

void PlayerView::setGlayCard(bool val, const std::function<bool(const CardView&)>& canSelect) {
  // A folded seat stays grayed whatever the selection says.
  if (mIsFold) return;
  // When any condition fails, the loop below ungrays every card, so calling with false also serves
  // to clear the graying. canSelect is never called while empty.
  const bool selecting = val && canSelect && mStage.inputOpen();
  for (const auto& card : mCards)
    card->setGlay(selecting && !canSelect(*card));
}

void PlayerView::setGlayCardAllForth(bool val) {
  for (const auto& card : mCards)
    card->setGlay(val);
}

// Keeps the id, name, type, rank, score and callback. Clearing mCards only drops the seat's
// references; it doesn't take the cards off the display. The position isn't touched either, so the
// caller sets that.
void PlayerView::reset() {
  mIsTurn = false;
  effectGlow(false);
  mPlayerInfoView->setTurn(false);
  mCards.clear();
  setScale(1);
  setRotation(0);
  hidePlayerViewInfo();
  mIsDealer = false;
  mIsFold = false;
  hideBetView();
  hideBettingActionView();
  hideFoldView();
  hideHandView();
  mActionIsDraw = false;
  mOwnHandView->setVisible(false);
}

}  // namespace poker
