/*
 * Runs the coach through one exchange: turnOpened starts an estimate in slices, poll waits for it,
 * showAdvice lists the best holds, acted notes what the human kept, and drawShown gives the
 * verdict. mPhase decides which of these calls has an effect. A hold is named by a bit mask over
 * mCards, and the same mask is its index in the estimate's list. The estimate must therefore live,
 * with its hand unchanged, from the start of the work until the verdict.
 */
#include "game/table/TableCoach.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "game/EngineClient.h"
#include "game/view/PlayerView.h"
#include "platform/core/SlicedWork.h"
#include "platform/core/Timers.h"
#include "playingcards/setting/Extra.h"

namespace poker {

namespace {

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    out.push_back(word);
  return out;
}

// Only the first three characters are read as the card's code; whatever follows them is ignored.
CardPtr cardOf(const std::string& text) {
  const std::string code = text.substr(0, 3);
  return Card::create(Card::getNumberFromCardStr(code), Card::getSuitFromCardStr(code));
}

}  // namespace

TableCoach::TableCoach(EngineClient& client, CoachView& view) : mClient(client), mView(view) {}

TableCoach::~TableCoach() {
  reset();
}

void TableCoach::setOn(bool on) {
  // Setting the same value again must not disturb work in progress, since the settings are read
  // again during play.
  if (on == mOn) return;
  mOn = on;
  if (!on) reset();
}

// Clears everything about the turn but leaves mOn as it is. Cancelling the verdict timer keeps an
// old verdict's end from hiding newer advice.
void TableCoach::reset() {
  drop();
  if (mVerdictTimer) platform::Timers::current().cancel(mVerdictTimer);
  mVerdictTimer = 0;
  mView.hide();
  mPhase = Phase::IDLE;
  mHuman = nullptr;
  mCards.clear();
  mGiven.clear();
  mBarsWanted = false;
  mKept.reset();
}

void TableCoach::drop() {
  if (mPollTimer) platform::Timers::current().cancel(mPollTimer);
  mPollTimer = 0;
  // Waits for the slice in progress, a few milliseconds at most.
  mWork.reset();
  // The work calls into the estimate through a raw pointer, so the estimate may go only after the
  // work has.
  mEstimate.reset();
}

void TableCoach::turnOpened(PlayerView& human) {
  if (!mOn) return;
  mHuman = &human;
  const EngineClient::DrawView view = mClient.drawView(human.getId());
  if (view.cards.size() != static_cast<std::size_t>(PokerHand::CARDS_LENGTH) || view.opponents < 1) return;
  // The same hand again means a return to the table: the strip is shown anew, and the running or
  // finished work is kept.
  if (view.cards == mCards && (mPhase == Phase::WORKING || mPhase == Phase::READY)) {
    if (mPhase == Phase::READY) {
      showAdvice();
    } else {
      mView.showWorking(human);
    }
    return;
  }
  reset();
  // reset has just cleared the pointer, so it is set a second time.
  mHuman = &human;
  mCards = view.cards;
  CardList hand;
  for (const std::string& card : mCards)
    hand.push_back(cardOf(card));
  // The unseen cards are worked out before the hand is moved into the estimate.
  CardList unseen = DrawOdds::unseenCards(hand, view.jokers);
  mEstimate = std::make_unique<DrawOdds::Estimate>(std::move(hand), std::move(unseen), view.opponents,
                                                   DrawOdds::DEFAULT_SAMPLES, DrawOdds::DEFAULT_SEED);
  DrawOdds::Estimate* estimate = mEstimate.get();
  mWork = std::make_unique<platform::SlicedWork>(
      [estimate] { return estimate->advance(DRAWS_PER_SLICE, DEALS_PER_SLICE); });
  mPhase = Phase::WORKING;
  mView.showWorking(human);
  mPollTimer = platform::Timers::current().after(POLL_MS, [this] { poll(); });
}

void TableCoach::poll() {
  // The timer has fired, so its id is cleared before anything could try to cancel it.
  mPollTimer = 0;
  if (mPhase != Phase::WORKING || !mWork) return;
  if (!mWork->poll()) {
    mPollTimer = platform::Timers::current().after(POLL_MS, [this] { poll(); });
    return;
  }
  mWork.reset();
  // The phase changes before showAdvice, because holds, and so ranking, gives nothing while it is
  // WORKING.
  mPhase = Phase::READY;
  showAdvice();
}

void TableCoach::showAdvice() {
  if (!mHuman || !mEstimate) return;
  const auto& all = mEstimate->holds();
  std::vector<CoachView::Hold> shown;
  for (const unsigned mask : ranking()) {
    if (shown.size() == SHOWN_HOLDS) break;
    shown.push_back({keptCards(mask), all[mask].share, all[mask].tie});
  }
  mView.showAdvice(*mHuman, shown);
  if (mBarsWanted) showBars();
}

const std::vector<DrawOdds::Hold>* TableCoach::holds() const {
  return mEstimate && mPhase != Phase::WORKING ? &mEstimate->holds() : nullptr;
}

// Sorts the masks themselves, not the holds, so each entry still indexes the estimate's list.
std::vector<unsigned> TableCoach::ranking() const {
  const auto* all = holds();
  if (!all) return {};
  std::vector<unsigned> order(all->size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](unsigned a, unsigned b) { return (*all)[a].share > (*all)[b].share; });
  return order;
}

// Sets bit i for each card i that stays. Giving away the second and fourth of five cards leaves
// bits 0, 2 and 4, so the mask is 1 + 4 + 16 = 21; an empty string keeps all five and gives 31.
unsigned TableCoach::maskKeeping(const std::string& given) const {
  if (given == "all") return 0;
  const std::vector<std::string> away = words(given);
  unsigned mask = 0;
  for (std::size_t i = 0; i < mCards.size(); ++i)
    if (std::find(away.begin(), away.end(), mCards[i]) == away.end()) mask |= 1u << i;
  return mask;
}

std::vector<std::string> TableCoach::keptCards(unsigned mask) const {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < mCards.size(); ++i)
    if ((mask >> i) & 1u) kept.push_back(mCards[i]);
  return kept;
}

void TableCoach::selectionChanged(const std::vector<std::string>& given) {
  // Stored even while the bars are hidden, so that they open on the current selection.
  mGiven = given;
  if (mBarsWanted) showBars();
}

void TableCoach::showBars() {
  const auto* all = holds();
  if (!all || mPhase != Phase::READY) return;
  std::string joined;
  for (const std::string& card : mGiven)
    joined += (joined.empty() ? "" : " ") + card;
  const DrawOdds::Hold& hold = (*all)[maskKeeping(joined)];
  // Each bar is the share of draws that ended in that rank: 30 of 120 gives 0.25. A hold without
  // draws gives zeros instead of dividing by zero.
  std::array<double, PokerHand::HAND_RANK_COUNT> odds{};
  for (std::size_t c = 0; c < odds.size(); ++c)
    odds[c] = hold.draws ? static_cast<double>(hold.counts[c]) / static_cast<double>(hold.draws) : 0.0;
  mView.showBars(keptCards(hold.mask), odds);
}

void TableCoach::stripTouched() {
  if (mPhase != Phase::READY) return;
  mBarsWanted = !mBarsWanted;
  if (mBarsWanted) {
    showBars();
  } else {
    mView.hideBars();
  }
}

void TableCoach::acted(const std::string& given) {
  if (mPhase == Phase::READY) {
    // The mask is made while mCards still holds the hand from before the draw. The estimate stays
    // too, for drawShown to compare with.
    mKept = maskKeeping(given);
    mPhase = Phase::ACTED;
    mView.hide();
    return;
  }
  // Too late for this turn: whatever is still being worked out is dropped.
  const bool wasWorking = mPhase == Phase::WORKING;
  drop();
  // Hidden only if this turn's work was on show, so a verdict still on view keeps its time.
  if (wasWorking) mView.hide();
  mPhase = Phase::IDLE;
  mCards.clear();
}

void TableCoach::drawShown(PlayerView& human) {
  if (mPhase != Phase::ACTED || !mKept) return;
  const auto& all = mEstimate->holds();
  const std::vector<unsigned> order = ranking();
  // This refers into the estimate, so it must not be used after the reset below.
  const DrawOdds::Hold& mine = all[*mKept];
  const bool matched = mine.tie;
  mView.showVerdict(human, mine.share, all[order.front()].share, matched);
  mClient.setExtra(Extra::COACH_RATED, mClient.extra(Extra::COACH_RATED) + 1);
  // Both counters rise for a hold marked as a tie with the best; any other hold raises only the
  // rated one.
  if (matched) mClient.setExtra(Extra::COACH_BEST, mClient.extra(Extra::COACH_BEST) + 1);
  mKept.reset();
  mPhase = Phase::IDLE;
  mCards.clear();
  mEstimate.reset();
  if (mVerdictTimer) platform::Timers::current().cancel(mVerdictTimer);
  mVerdictTimer = platform::Timers::current().after(VERDICT_MS, [this] {
    mVerdictTimer = 0;
    mView.hide();
  });
}

void TableCoach::relayout(PlayerView* human) {
  if (human && mView.stripShown()) mView.relayout(*human);
}

}  // namespace poker
