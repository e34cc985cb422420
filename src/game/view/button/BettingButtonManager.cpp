/*
 * Decides which betting buttons show, what they say, where they stand and what a click sends.
 * setGameInfo() and setCosts() only store values; show() turns them into labels, enabled states
 * and the mVisible list, and updateButtons() then places, shows and hides the buttons. Clicks go
 * out through mEvents.onBet(), a fold by way of onFold(), which may ask first. mButtons, mPoints
 * and ACTIONS share the same index.
 */
#include "game/view/button/BettingButtonManager.h"

#include <algorithm>

#include "Translate.h"
#include "game/view/TableStage.h"
#include "widgets/Popup.h"

namespace poker {

BettingButtonManager::BettingButtonManager(const TableStage& stage, const TableEvents& events)
    : ButtonManager(stage, events, "出  す") {
  for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
    mButtons[i] = createButton(_(ACTIONS[i].label));
    // A button that could not be made stays null in its slot, so the indexes still match; the
    // other methods check for it.
    if (!mButtons[i]) continue;
    const std::string action = ACTIONS[i].action;
    mButtons[i]->addEventListener(display::SpriteButton::CLICK, [this, action](display::Event&) {
      if (action == "fold") {
        onFold();
      } else {
        mEvents.onBet(action);
      }
    });
  }
  BettingButtonManager::reset();
}

BettingButtonManager::~BettingButtonManager() {
  // The question's callbacks hold a raw this, so it must not outlive the manager.
  closeFoldQuestion();
}

void BettingButtonManager::onFold() {
  // A last better of -1 means nobody has bet. With player 2 there instead, checking is not free
  // and the fold goes out unasked.
  const bool checkIsFree = mGameInfo && mGameInfo->lastBettedPlayerId == -1 && mGameInfo->canCheckAction;
  if (!mConfirmFold || !checkIsFree) {
    mEvents.onBet("fold");
    return;
  }
  // A second click on fold replaces the question instead of stacking another on it.
  closeFoldQuestion();
  mFoldQuestion = std::make_shared<Popup>(
      _("フォールドしますか？"), _("チェックは無料です。本当にフォールドしますか？"), Popup::MODE_OK_CANCEL,
      std::nullopt, std::nullopt,
      [this] {
        // Closed before the event goes out, so its handler finds no question open.
        closeFoldQuestion();
        mEvents.onBet("fold");
      },
      [this] { closeFoldQuestion(); });
  mFoldQuestion->show(FOLD_QUESTION_Y, mStage.root);
}

void BettingButtonManager::closeFoldQuestion() {
  // Moved out first: the popup's own button may be what closes it.
  auto question = std::move(mFoldQuestion);
  // mFoldQuestion is already null here, so a nested call finds nothing to close, while the local
  // pointer keeps the popup alive until the return.
  if (question && question->getPopupParent()) question->hide();
}

std::shared_ptr<Popup> BettingButtonManager::foldQuestion() const {
  return mFoldQuestion;
}

void BettingButtonManager::setGameInfo(std::shared_ptr<RecvDataSubGameInfo> gameInfo) {
  mGameInfo = std::move(gameInfo);
}

void BettingButtonManager::setCosts(std::optional<Costs> costs) {
  mCosts = costs;
}

void BettingButtonManager::updateLabels() {
  for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
    if (!mButtons[i]) continue;
    // Each label is built from the plain word, so old amounts vanish once the costs are unset. A
    // call of 10 adds a line "10"; a raise of 20 adds "20" to the bet button and "+20" to the
    // raise button.
    std::string label = _(ACTIONS[i].label);
    if (mCosts && i == CALL) label = formatText("{0}\n{1}", label, mCosts->call);
    if (mCosts && i == BET) label = formatText("{0}\n{1}", label, mCosts->raise);
    if (mCosts && i == RAISE) label = formatText("{0}\n+{1}", label, mCosts->raise);
    if (mButtons[i]->text() != label) mButtons[i]->setText(label);
  }
}

void BettingButtonManager::show() {
  updateLabels();
  mVisible = {FOLD};
  // No game info counts as nobody having bet, with check disabled; this is also why the else
  // branch may use mGameInfo unchecked.
  const bool nobodyBet = !mGameInfo || mGameInfo->lastBettedPlayerId == -1;
  if (nobodyBet) {
    mVisible.push_back(CHECK);
    mVisible.push_back(BET);
    if (mButtons[CHECK]) mButtons[CHECK]->setEnabled(mGameInfo && mGameInfo->canCheckAction);
  } else {
    mVisible.push_back(CALL);
    mVisible.push_back(RAISE);
    if (mButtons[RAISE]) mButtons[RAISE]->setEnabled(mGameInfo->canRaiseAction);
  }
  // These never depend on the game info; only CHECK and RAISE can be disabled above.
  for (const Index i : {FOLD, BET, CALL}) {
    if (mButtons[i]) mButtons[i]->setEnabled(true);
  }
  updateButtons();
}

void BettingButtonManager::updateButtons() {
  // Must come first, as the loop hands the points worked out here to showButton().
  layoutButtons();
  for (std::size_t i = 0; i < mButtons.size(); ++i) {
    const bool wanted = std::find(mVisible.begin(), mVisible.end(), static_cast<Index>(i)) != mVisible.end();
    if (wanted) {
      if (mButtons[i]) mButtons[i]->setX(mPoints[i].x);
      showButton(mButtons[i], mPoints[i]);
    } else {
      hideButton(mButtons[i]);
    }
  }
}

void BettingButtonManager::layoutButtons(bool resized) {
  const double y = mExecutePt.y;
  for (auto& p : mPoints)
    p.y = y;
  if (mVisible.empty()) return;
  double b = 0;
  for (const auto& button : mButtons) {
    if (button) b = std::max(b, button->width());
  }
  const double n = static_cast<double>(mVisible.size());
  const double w = mStage.gameArea().width;
  // Slots are as wide as the widest button, hidden ones included, and the row is centred: three
  // slots of 90 in a width of 320 put the buttons at 70, 160 and 250, in mVisible's order.
  double x = (w - b * n) * 0.5 + b * 0.5;
  for (const Index i : mVisible) {
    mPoints[i].x = x;
    // A button sliding in keeps its height, unless the screen has changed under it.
    if (mButtons[i]) mButtons[i]->setPosition(x, mButtons[i]->visible() && !resized ? mButtons[i]->y() : y);
    x += b;
  }
}

void BettingButtonManager::hide() {
  // The question goes along with the buttons, or it could still send a fold after they are gone.
  closeFoldQuestion();
  ButtonManager::hide();
  for (const auto& b : mButtons)
    hideButton(b);
}

void BettingButtonManager::reset() {
  closeFoldQuestion();
  ButtonManager::reset();
  for (const auto& b : mButtons)
    hideButtonAtOnce(b);
}

void BettingButtonManager::recalcLayout() {
  ButtonManager::recalcLayout();
  // Passing true moves shown buttons to the new row height, even those still sliding in.
  layoutButtons(true);
}

bool BettingButtonManager::isButtonArea(display::Point pt) const {
  if (ButtonManager::isButtonArea(pt)) return true;
  for (const auto& b : mButtons) {
    if (inButtonArea(b.get(), pt)) return true;
  }
  return false;
}

}  // namespace poker
