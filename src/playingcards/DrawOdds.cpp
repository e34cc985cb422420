/*
 * Rates the ways to keep some of five cards and draw the rest: exact counts of the hand categories
 * reached, then a sampled share of the pot against opponents who draw too. ExactCounter fills in
 * the holds, and ShareSampler reads their mask and keep to play them, so counting has to come
 * first. exactOdds and estimateShares each run one stage to its end, while Estimate runs both in
 * slices. A deal goes from the shuffled deck through Opponents and Pile to drawForHold, and
 * settleShares turns the sums into shares and ties.
 */
#include "playingcards/DrawOdds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "playingcards/AI.h"
#include "playingcards/CompactHand.h"

namespace poker {

namespace {

// The card must not be null, as its number and suit are read unconditionally.
CardByte byteOf(const CardPtr& card) {
  return cardByte(card->mNumber, card->mSuit);
}

// -1, 0 or 1 as the total ranks compare (PokerHand::compareTotalRanks of unfolded hands).
int compareRanks(const CompactRank& a, const CompactRank& b) {
  // Arrays compare word by word, so the second word matters only when the first ones are equal.
  // With the category in the top byte of the first word, a higher category wins whatever the lower
  // bits say.
  return a.totalRanks < b.totalRanks ? -1 : (a.totalRanks == b.totalRanks ? 0 : 1);
}

}  // namespace

// A card held twice takes away one entry, and null entries in the hand are passed over. Five
// different natural cards with jokers 2 leave 54 - 5 = 49 cards.
CardList DrawOdds::unseenCards(const CardList& hand, int jokers) {
  CardList unseen;
  const auto held = [&](std::int32_t number, std::int32_t suit) {
    return std::any_of(hand.begin(), hand.end(),
                       [&](const CardPtr& c) { return c && c->mNumber == number && c->mSuit == suit; });
  };
  for (std::int32_t suit = Card::CARD_SUIT_SPADE; suit <= Card::CARD_SUIT_CLUB; ++suit)
    for (std::int32_t number = 1; number <= 13; ++number)
      if (!held(number, suit)) unseen.push_back(Card::create(number, suit));
  for (std::int32_t joker = 1; joker <= jokers; ++joker)
    if (!held(joker, Card::CARD_SUIT_JOKER)) unseen.push_back(Card::create(joker, Card::CARD_SUIT_JOKER));
  return unseen;
}

namespace {

constexpr std::size_t N = PokerHand::CARDS_LENGTH;

// The exact counts, hold by hold in mask order, resumable after any draw. Each
// hold's draws go in lexicographic order of unseen positions: mostly the last
// card changes.
class ExactCounter {
 public:
  // Only a reference to the hand is kept, so the hand has to outlive the counter; the unseen cards
  // are copied as bytes.
  ExactCounter(const CardList& hand, const CardList& unseen) : mHand(hand), mHolds(DrawOdds::HOLD_COUNT) {
    for (const CardPtr& card : unseen)
      mDeck.push_back(byteOf(card));
  }

  // Up to `budget` draws; true once every hold is counted.
  bool run(std::uint64_t budget) {
    const int n = static_cast<int>(mDeck.size());
    while (mMask < DrawOdds::HOLD_COUNT) {
      // A failed open() has already moved mMask on, so this loop cannot get stuck on one hold.
      if (!mOpen && !open()) continue;
      DrawOdds::Hold& hold = mHolds[mMask];
      for (; budget > 0; --budget) {
        rankCompact(mCards.data(), mRank);
        ++hold.counts[mRank.category()];
        ++hold.draws;
        // Finds the last place that can still move up; place d ends at n - mMissing + d. With n 5
        // and two cards missing the ends are 3 and 4, so after positions 0,4 comes 1,2: place 1 is
        // at its end, place 0 steps up and place 1 restarts just behind it. Cards before place d
        // stay untouched.
        int d = mMissing - 1;
        while (d >= 0 && mAt[static_cast<std::size_t>(d)] == n - mMissing + d)
          --d;
        // No place can move, so the hold is complete. Keeping all five cards starts d at -1, which
        // counts that single hand once.
        if (d < 0) {
          mOpen = false;
          ++mMask;
          break;
        }
        for (int e = d; e < mMissing; ++e) {
          const auto place = static_cast<std::size_t>(e);
          mAt[place] = e == d ? mAt[place] + 1 : mAt[place - 1] + 1;
          mCards[static_cast<std::size_t>(mKept + e)] = mDeck[static_cast<std::size_t>(mAt[place])];
        }
      }
      // Still open means the budget ran out. mCards then holds a draw not yet counted, where the
      // next run picks up.
      if (mOpen) return false;
    }
    return true;
  }

  // Not const because the sampler writes its shares into these same holds and exactOdds moves them
  // out.
  [[nodiscard]] std::vector<DrawOdds::Hold>& holds() { return mHolds; }

 private:
  // Sets up the next hold's first draw; false (and on to the next) when the unseen cards cannot fill it.
  bool open() {
    // Reached once per mask, since success sets mOpen and failure moves mMask on; a second visit
    // would append the kept cards to keep again.
    DrawOdds::Hold& hold = mHolds[mMask];
    hold.mask = mMask;
    mKept = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (((mMask >> i) & 1u) == 0) continue;
      hold.keep.push_back(mHand[i]);
      mCards[static_cast<std::size_t>(mKept++)] = byteOf(mHand[i]);
    }
    mMissing = static_cast<int>(N) - mKept;
    // With 2 unseen cards, for example, a hold keeping fewer than 3 is passed over: its mask and
    // keep are set, but no draw is counted.
    if (mMissing > static_cast<int>(mDeck.size())) {
      ++mMask;
      return false;
    }
    for (int d = 0; d < mMissing; ++d) {
      mAt[static_cast<std::size_t>(d)] = d;
      mCards[static_cast<std::size_t>(mKept + d)] = mDeck[static_cast<std::size_t>(d)];
    }
    mOpen = true;
    return true;
  }

  // Must have at least five cards, none of them null: open() indexes it by mask bit.
  const CardList& mHand;
  std::vector<CardByte> mDeck;
  std::vector<DrawOdds::Hold> mHolds;
  unsigned mMask = 0;
  bool mOpen = false;
  int mKept = 0;
  int mMissing = 0;
  std::array<int, N> mAt{};
  std::array<CardByte, N> mCards{};
  CompactRank mRank;
};

}  // namespace

// The cost grows fast with the cards drawn: with 47 unseen cards, the hold that keeps nothing
// takes 1,533,939 draws by itself.
std::vector<DrawOdds::Hold> DrawOdds::exactOdds(const CardList& hand, const CardList& unseen) {
  ExactCounter counter(hand, unseen);
  counter.run(std::numeric_limits<std::uint64_t>::max());
  return std::move(counter.holds());
}

namespace {

// The cards still to draw from in one sample: the stock in its dealt order,
// and the cards given up, which come back shuffled when the stock runs short.
struct Pile {
  CardList stock;
  std::size_t next = 0;
  CardList used;

  // Null once both stock and used are empty. At a refill the whole stock has been dealt, so it is
  // erased before next returns to 0; otherwise cards already in hands would be dealt again.
  CardPtr draw(std::mt19937_64& rng) {
    if (next == stock.size() && !used.empty()) {
      std::shuffle(used.begin(), used.end(), rng);
      stock.erase(stock.begin(), stock.begin() + static_cast<std::ptrdiff_t>(next));
      stock.insert(stock.end(), used.begin(), used.end());
      used.clear();
      next = 0;
    }
    return next < stock.size() ? stock[next++] : nullptr;
  }
};

}  // namespace

namespace {

// The opponents' hands after their draws: the best rank among them and how many hold it.
struct Opponents {
  std::vector<CardList> hands;
  std::vector<PokerHand> evaluations;
  CompactRank best;
  int bestCount = 0;

  explicit Opponents(int count)
      : hands(static_cast<std::size_t>(count), CardList(N)), evaluations(static_cast<std::size_t>(count)) {}

  // The first hands.size() * N cards of the deck are the opponents' hands, so the pile must hold
  // only cards after those. Opponents draw in turn from the one pile, each leaving less for the
  // next.
  void play(const CardList& deck, Pile& pile, std::mt19937_64& rng) {
    // Shifting by 33 leaves 31 bits, so the int is never negative.
    const auto draw = [&rng] { return static_cast<int>(rng() >> 33); };
    std::array<CardByte, N> theirs{};
    CompactRank theirRank;
    bestCount = 0;
    for (std::size_t o = 0; o < hands.size(); ++o) {
      CardList& cards = hands[o];
      std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(o * N), N, cards.begin());
      PokerHand& eval = evaluations[o];
      eval.calc(cards);
      for (const CardPtr& given : AI::changeCardsFor(cards, eval, draw)) {
        // Drawn before the given card joins used, so a card cannot replace itself. When the pile
        // is empty the opponent keeps the remaining cards.
        CardPtr drawn = pile.draw(rng);
        if (!drawn) break;
        *std::find(cards.begin(), cards.end(), given) = std::move(drawn);
        pile.used.push_back(given);
      }
      for (std::size_t i = 0; i < N; ++i)
        theirs[i] = byteOf(cards[i]);
      rankCompact(theirs.data(), theirRank);
      // With bestCount 0 the first hand always wins, which keeps the best of the previous deal out
      // of this one.
      const int order = bestCount > 0 ? compareRanks(theirRank, best) : 1;
      if (order > 0) {
        best = theirRank;
        bestCount = 1;
      } else if (order == 0) {
        ++bestCount;
      }
    }
  }
};

// The hold's five cards after its draw; false when the cards ran out.
bool drawForHold(const DrawOdds::Hold& hold, const CardList& hand, const Pile& pile, std::mt19937_64& rng,
                 std::array<CardByte, N>& mine) {
  // The pile is only read, so every hold starts from the same state. With 3 cards left in stock, a
  // hold keeping 2 or more reads them directly, while one keeping 1 needs 4 and goes on to the
  // refill.
  const std::size_t kept = hold.keep.size();
  for (std::size_t i = 0; i < kept; ++i)
    mine[i] = byteOf(hold.keep[i]);
  if (pile.stock.size() - pile.next >= N - kept) {
    // Every hold draws the same cards off the stock, so their shares differ by the hold alone.
    for (std::size_t i = kept; i < N; ++i)
      mine[i] = byteOf(pile.stock[pile.next + i - kept]);
    return true;
  }
  // Works on a copy, because this hold's own discards join the used cards here and must not reach
  // the other holds.
  Pile refilled = pile;
  for (std::size_t i = 0; i < N; ++i)
    if (((hold.mask >> i) & 1u) == 0) refilled.used.push_back(hand[i]);
  for (std::size_t i = kept; i < N; ++i) {
    const CardPtr drawn = refilled.draw(rng);
    if (!drawn) return false;
    mine[i] = byteOf(drawn);
  }
  return true;
}

// Each hold's mean share and its standard error; a hold ties the best within twice the larger error.
void settleShares(std::vector<DrawOdds::Hold>& holds, const std::vector<double>& sum,
                  const std::vector<double>& sumSquares, int samples) {
  // Below any possible share, so the first hold always replaces it. Samples must be above 0, which
  // run() ensures by returning early.
  double bestShare = -1;
  double bestError = 0;
  for (std::size_t h = 0; h < holds.size(); ++h) {
    const double mean = sum[h] / samples;
    // Rounding can push the difference slightly below 0, which would break the square root. For 26
    // samples with 13 won and 13 lost, the mean is 0.5, the variance 0.25 and the error sqrt(0.25
    // / 25) = 0.1; such a best hold ties with shares from 0.3 up, if their errors are no larger.
    const double variance = std::max(0.0, sumSquares[h] / samples - mean * mean);
    holds[h].share = mean;
    holds[h].standardError = samples > 1 ? std::sqrt(variance / (samples - 1)) : 0.0;
    if (mean > bestShare) {
      bestShare = mean;
      bestError = holds[h].standardError;
    }
  }
  for (DrawOdds::Hold& hold : holds)
    hold.tie = bestShare - hold.share <= 2 * std::max(bestError, hold.standardError);
}

}  // namespace

namespace {

// The pot share, deal by deal, resumable after any deal.
class ShareSampler {
 public:
  // mDealt has to be declared before mSamples, which is computed from it. With 47 unseen cards, 9
  // opponents take 45 and can be dealt; 10 would need 50, so mSamples becomes 0.
  ShareSampler(const CardList& hand, const CardList& unseen, int opponents, int samples, std::uint64_t seed)
      : mHand(hand),
        mRng(seed),
        mSum(DrawOdds::HOLD_COUNT, 0.0),
        mSumSquares(DrawOdds::HOLD_COUNT, 0.0),
        mOthers(std::max(opponents, 0)),
        mDeck(unseen),
        mDealt(static_cast<std::size_t>(std::max(opponents, 0)) * N),
        mSamples(opponents < 1 || samples < 1 || mDealt > unseen.size() ? 0 : samples) {}

  // Up to `deals` deals; true once all are done, the holds' figures then set
  // (left as they were when there is nothing to deal).
  bool run(std::vector<DrawOdds::Hold>& holds, int deals) {
    if (mSamples == 0) return true;
    for (; deals > 0 && mSample < mSamples; --deals, ++mSample) {
      std::shuffle(mDeck.begin(), mDeck.end(), mRng);
      Pile pile{CardList(mDeck.begin() + static_cast<std::ptrdiff_t>(mDealt), mDeck.end()), 0, {}};
      mOthers.play(mDeck, pile, mRng);
      for (std::size_t h = 0; h < holds.size(); ++h) {
        // A hold that cannot be filled adds nothing, yet the deal still counts in its mean.
        if (!drawForHold(holds[h], mHand, pile, mRng, mMine)) continue;
        rankCompact(mMine.data(), mMineRank);
        const int order = compareRanks(mMineRank, mOthers.best);
        // A tie splits the pot: level with two opponents who share the best rank, the hold gets
        // 1/3.
        const double share = order > 0 ? 1.0 : (order == 0 ? 1.0 / (mOthers.bestCount + 1) : 0.0);
        mSum[h] += share;
        mSumSquares[h] += share * share;
      }
    }
    if (mSample < mSamples) return false;
    if (!mSettled) settleShares(holds, mSum, mSumSquares, mSamples);
    mSettled = true;
    return true;
  }

 private:
  const CardList& mHand;
  std::mt19937_64 mRng;
  std::vector<double> mSum;
  std::vector<double> mSumSquares;
  Opponents mOthers;
  CardList mDeck;
  std::size_t mDealt;
  int mSamples;
  int mSample = 0;
  bool mSettled = false;
  std::array<CardByte, N> mMine{};
  CompactRank mMineRank;
};

}  // namespace

// The holds need their mask and keep set, as exactOdds leaves them.
void DrawOdds::estimateShares(std::vector<Hold>& holds, const CardList& hand, const CardList& unseen, int opponents,
                              int samples, std::uint64_t seed) {
  ShareSampler sampler(hand, unseen, opponents, samples, seed);
  sampler.run(holds, std::numeric_limits<int>::max());
}

// Counter and sampler refer to the hand stored here, so it must be declared before them and a Work
// must not be copied or moved. Behind the unique_ptr it stays in place when the Estimate moves.
struct DrawOdds::Estimate::Work {
  Work(CardList hand, CardList unseen, int opponents, int samples, std::uint64_t seed)
      : hand(std::move(hand)),
        unseen(std::move(unseen)),
        counter(this->hand, this->unseen),
        sampler(this->hand, this->unseen, opponents, samples, seed) {}

  CardList hand;
  CardList unseen;
  ExactCounter counter;
  ShareSampler sampler;
  bool counted = false;
  bool done = false;
};

DrawOdds::Estimate::Estimate(CardList hand, CardList unseen, int opponents, int samples, std::uint64_t seed)
    : mWork(std::make_unique<Work>(std::move(hand), std::move(unseen), opponents, samples, seed)) {}

// Defined here, where Work is complete, as unique_ptr needs that to delete it. A moved-from
// Estimate has no Work and may only be destroyed or assigned to.
DrawOdds::Estimate::~Estimate() = default;
DrawOdds::Estimate::Estimate(Estimate&&) noexcept = default;
DrawOdds::Estimate& DrawOdds::Estimate::operator=(Estimate&&) noexcept = default;

// Deals are used only once counting is finished, which can be within the same call. A caller
// looping until true should pass both figures above 0, or a stage may never move on.
bool DrawOdds::Estimate::advance(std::uint64_t draws, int deals) {
  Work& w = *mWork;
  if (!w.counted) {
    w.counted = w.counter.run(draws);
    if (!w.counted) return false;
  }
  if (!w.done) w.done = w.sampler.run(w.counter.holds(), deals);
  return w.done;
}

bool DrawOdds::Estimate::counted() const {
  return mWork->counted;
}

bool DrawOdds::Estimate::done() const {
  return mWork->done;
}

// Before counted() the later holds are still empty and the current one partial; the shares are set
// only by the time done() is true.
const std::vector<DrawOdds::Hold>& DrawOdds::Estimate::holds() const {
  return mWork->counter.holds();
}

}  // namespace poker
