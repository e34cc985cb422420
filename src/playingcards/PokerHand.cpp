#include "playingcards/PokerHand.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "Translate.h"

namespace poker {

namespace {

constexpr std::uint8_t JOKER_SUIT = static_cast<std::uint8_t>(Card::CARD_SUIT_JOKER);

// Position in evaluation order: rank descending, suit ascending, jokers last
// (joker 1 before joker 2); anything that is no playing card after them.
int sortKey(const Card& card) {
  if (card.mSuit == Card::CARD_SUIT_JOKER) return 52 + card.mNumber;
  const std::int32_t rank = card.getRank();
  if (rank < 2 || card.mSuit < 0 || card.mSuit > 3) return 100;
  return (14 - rank) * 4 + card.mSuit;
}

// What the counts make of a hand, in the order the categories are tried:
// a straight flush, five and four of a kind, a full house, a flush, a
// straight, three of a kind, two pair, one pair, high card. g1 is the first
// group with the jokers (they join it only, and only when they make it
// exactly), c2 the second group.
struct Step {
  enum Kind : std::uint8_t { NONE, GROUP, ALL, RUN };
  std::uint8_t category;
  std::uint8_t s1;
  std::uint8_t s2;
  Kind kind;
};

constexpr Step stepFor(int g1, int c2, bool oneSuit, bool straight) {
  if (oneSuit && straight) return {PokerHand::HAND_RANK_ST_FLUSH, 0, 0, Step::RUN};
  if (g1 == 5) return {PokerHand::HAND_RANK_FIVE_OF_A_KIND, 5, 0, Step::GROUP};
  if (g1 == 4) return {PokerHand::HAND_RANK_FOUR_OF_A_KIND, 4, 0, Step::GROUP};
  if (g1 == 3 && c2 == 2) return {PokerHand::HAND_RANK_FULL_HOUSE, 3, 2, Step::GROUP};
  if (oneSuit) return {PokerHand::HAND_RANK_FLUSH, 0, 0, Step::ALL};
  if (straight) return {PokerHand::HAND_RANK_STRAIGHT, 0, 0, Step::RUN};
  if (g1 == 3) return {PokerHand::HAND_RANK_THREE_OF_A_KIND, 3, 0, Step::GROUP};
  if (g1 == 2 && c2 == 2) return {PokerHand::HAND_RANK_TWO_PAIR, 2, 2, Step::GROUP};
  if (g1 == 2) return {PokerHand::HAND_RANK_ONE_PAIR, 2, 0, Step::GROUP};
  return {PokerHand::HAND_RANK_HIGH_CARD, 0, 0, Step::NONE};
}

// g1 0-5, c2 0-5.
constexpr std::size_t stepIndex(int g1, int c2, bool oneSuit, bool straight) {
  return static_cast<std::size_t>(((g1 * 6 + c2) * 2 + (oneSuit ? 1 : 0)) * 2 + (straight ? 1 : 0));
}

constexpr std::array<Step, 6 * 6 * 2 * 2> kSteps = [] {
  std::array<Step, 6 * 6 * 2 * 2> table{};
  for (int g1 = 0; g1 < 6; ++g1)
    for (int c2 = 0; c2 < 6; ++c2)
      for (int f = 0; f < 2; ++f)
        for (int st = 0; st < 2; ++st)
          table[stepIndex(g1, c2, f != 0, st != 0)] = stepFor(g1, c2, f != 0, st != 0);
  return table;
}();

// Evaluation-order key by suit * 16 + number: 0-51 natural cards (rank
// descending, then suit), 53 and 54 the jokers, NO_KEY for anything else.
constexpr std::uint8_t NO_KEY = 0xFF;
constexpr std::array<std::uint8_t, 80> KEYS = [] {
  std::array<std::uint8_t, 80> keys{};
  keys.fill(NO_KEY);
  for (int suit = 0; suit < 4; ++suit)
    for (int number = 1; number <= 13; ++number)
      keys[static_cast<std::size_t>(suit * 16 + number)] =
          static_cast<std::uint8_t>((number == 1 ? 0 : (14 - number) * 4) + suit);
  keys[4 * 16 + 1] = 53;
  keys[4 * 16 + 2] = 54;
  return keys;
}();

// Writes the bytes of a packed word (byte k at bits 8k) in one store where the
// byte order allows, so nothing later reads them back piecemeal.
void storeBytes(std::array<std::uint8_t, 8>& out, std::uint64_t packed) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out.data(), &packed, sizeof packed);
  } else {
    for (std::size_t k = 0; k < out.size(); ++k)
      out[k] = static_cast<std::uint8_t>(packed >> (8 * k));
  }
}

// Suits never decide: a natural card's low four bits become 15, a joker's stay 0.
std::uint32_t adjusted(std::uint8_t code) {
  return (code & 15u) != 0 ? (code | 15u) : code;
}

std::string hex(std::uint32_t v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*x", width, v);
  return buf;
}

}  // namespace

// The result of an evaluation depends only on the natural ranks in
// evaluation order, the number of jokers and whether the natural cards share
// one suit; card codes take the suits from the hand. So every such pattern is
// evaluated once, step by step, and the table keeps its ranking as indexes
// into the evaluation order with the rank each card plays.
//
// A pattern's index: with the natural cards in evaluation order (rank
// descending) and x_i = 14 - rank of the i-th (ascending), the sum of
// C(x_i + i, i + 1) numbers the multisets of n ranks from 0 to C(12 + n, n) - 1;
// the blocks for n = 5 ... 0 natural cards follow each other.
class PokerHand::HandTable {
 public:
  // As evaluate reads it: bits 0-19 the played rank per ranking place (4 bits
  // each), 20-34 the index in evaluation order per place (3 bits each), 35-38
  // the category, 39-41 the highlight length, 42 a highlight, 43 a kicker list.
  using Entry = std::uint64_t;

  static const HandTable& get() {
    static const HandTable table;
    return table;
  }

  // The share of a card with evaluation-order key k (0-51 natural, 52 and
  // more jokers, which add nothing) at place i.
  [[nodiscard]] std::uint32_t share(int i, int k) const {
    return mShare[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }
  [[nodiscard]] std::uint32_t offsetOf(int nn) const { return mOffset[static_cast<std::size_t>(nn)]; }
  [[nodiscard]] Entry entry(std::uint32_t index, bool oneSuit) const {
    const std::uint32_t c = (oneSuit ? mOneSuit : mMixed)[index];
    return (c & 0xFFFFFu) | static_cast<Entry>(mOrders[(c >> 20) & 127u]) << 20 | mCategoryBits[c >> 27];
  }

 private:
  static std::uint32_t binomial(int n, int k) {
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
      r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return static_cast<std::uint32_t>(r);
  }

  HandTable() {
    for (int i = 0; i < CARDS_LENGTH; ++i)
      for (int k = 0; k < 52; ++k)
        mShare[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = binomial((k >> 2) + i, i + 1);
    std::uint32_t total = 0;
    for (int nn = CARDS_LENGTH; nn >= 0; --nn) {
      mOffset[static_cast<std::size_t>(nn)] = total;
      total += binomial(12 + nn, nn);
    }
    // Stored as 32 bits, so that the natural hands' block stays in the
    // fastest cache: the played ranks, the ordering as one of the few that
    // occur, and the category, which fixes highlight and kickers.
    mMixed.assign(total, 0);
    mOneSuit.assign(total, 0);
    std::vector<std::uint16_t> orders;

    PokerHand scratch;
    for (int nn = 0; nn <= CARDS_LENGTH; ++nn) {
      // Every multiset of nn ranks as x[0] <= x[1] <= ... (x = 14 - rank).
      std::array<int, CARDS_LENGTH> x{};
      while (true) {
        std::uint32_t index = mOffset[static_cast<std::size_t>(nn)];
        for (int i = 0; i < nn; ++i)
          index += binomial(x[static_cast<std::size_t>(i)] + i, i + 1);
        for (int oneSuit = 0; oneSuit < 2; ++oneSuit) {
          // With one suit, all spades; otherwise spades and hearts at least.
          CardList hand;
          for (int i = 0; i < nn; ++i) {
            const int rank = 14 - x[static_cast<std::size_t>(i)];
            hand.push_back(Card::create(rank == 14 ? 1 : rank, oneSuit != 0 ? 0 : i % 4));
          }
          for (int j = nn; j < CARDS_LENGTH; ++j)
            hand.push_back(Card::create(j == nn ? 1 : 2, Card::CARD_SUIT_JOKER));
          scratch.evaluateGeneric(hand);
          std::uint32_t played = 0;
          std::uint16_t orderBits = 0;
          for (std::size_t k = 0; k < static_cast<std::size_t>(CARDS_LENGTH); ++k) {
            unsigned j = 0;
            while (scratch.mSorted[j] != scratch.mByRank[k])
              ++j;
            played |= static_cast<std::uint32_t>(scratch.mCardRanks[k] >> 4) << (4 * k);
            orderBits = static_cast<std::uint16_t>(orderBits | j << (3 * k));
          }
          auto found = std::find(orders.begin(), orders.end(), orderBits);
          const auto orderId = static_cast<std::uint32_t>(found - orders.begin());
          if (found == orders.end()) orders.push_back(orderBits);
          const auto category = static_cast<std::uint32_t>(scratch.mHandRank);
          mCategoryBits[category] =
              static_cast<Entry>(category) << 35 | static_cast<Entry>(scratch.mHighlightCount) << 39 |
              static_cast<Entry>(scratch.mHasHighlight) << 42 | static_cast<Entry>(scratch.mHasKicker) << 43;
          (oneSuit != 0 ? mOneSuit : mMixed)[index] = played | orderId << 20 | category << 27;
        }
        // Next multiset: raise the last place that can rise, the later ones follow it.
        int i = nn - 1;
        while (i >= 0 && x[static_cast<std::size_t>(i)] == 12)
          --i;
        if (i < 0) break;
        const int v = x[static_cast<std::size_t>(i)] + 1;
        for (int t = i; t < nn; ++t)
          x[static_cast<std::size_t>(t)] = v;
      }
    }
    // Group-first orderings of five places: far fewer than the 7 bits allow.
    std::copy_n(orders.begin(), std::min(orders.size(), mOrders.size()), mOrders.begin());
  }

  std::array<std::array<std::uint32_t, 64>, CARDS_LENGTH> mShare{};
  std::array<std::uint32_t, CARDS_LENGTH + 1> mOffset{};
  std::vector<std::uint32_t> mMixed;
  std::vector<std::uint32_t> mOneSuit;
  std::array<std::uint16_t, 128> mOrders{};
  std::array<Entry, HAND_RANK_COUNT> mCategoryBits{};
};

std::string PokerHand::getHandRankName(std::int32_t handRank) {
  if (handRank < 0 || handRank >= HAND_RANK_COUNT) return {};
  return _(HAND_RANK_TABLE[static_cast<std::size_t>(handRank)]);
}

void PokerHand::reset() {
  mIsFold = false;
  mHandRank = HAND_RANK_NONE;
  mOrigCards.clear();
  mHasLists = false;
  mHasHighlight = false;
  mHasKicker = false;
  mHighlightCount = 0;
  mKickerCount = 0;
  mTotalRanks = {0, 0};
}

bool PokerHand::calc(const CardList& cards, bool isFold) {
  if (isFold) {
    mIsFold = true;
    return true;
  }
  // As reset, but the hand's storage is reused rather than released.
  mIsFold = false;
  mHandRank = HAND_RANK_NONE;
  mHasLists = false;
  mHasHighlight = false;
  mHasKicker = false;
  mHighlightCount = 0;
  mKickerCount = 0;
  mTotalRanks = {0, 0};
  if (cards.size() != static_cast<std::size_t>(CARDS_LENGTH) || !evaluate(cards)) {
    mOrigCards.clear();
    return false;
  }
  if (mOrigCards.size() == cards.size()) {
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (mOrigCards[i] != cards[i]) mOrigCards[i] = cards[i];
  } else {
    mOrigCards.assign(cards.begin(), cards.end());
  }
  return true;
}

bool PokerHand::calcByCardsStr(std::string_view text) {
  CardList cards;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(' ', start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
    cards.push_back(Card::create(Card::getNumberFromCardStr(part), Card::getSuitFromCardStr(part)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return calc(cards);
}

bool PokerHand::evaluateGeneric(const CardList& cards) {
  constexpr int N = CARDS_LENGTH;
  // Evaluation-order keys (0-51 natural cards, 53 and 54 the jokers) are
  // distinct for distinct cards, so a bit set of the keys read from the low
  // end gives the order without a data-dependent sort.
  std::uint8_t key[N];
  std::uint8_t posOfKey[64];
  std::uint64_t keyMask = 0;
  bool duplicate = false;
  bool playable = true;
  for (int i = 0; i < N; ++i) {
    const Card* card = cards[static_cast<std::size_t>(i)].get();
    if (!card) return false;
    const std::int32_t number = card->mNumber;
    const std::int32_t suit = card->mSuit;
    const bool joker = suit == Card::CARD_SUIT_JOKER;
    playable &= joker ? static_cast<std::uint32_t>(number - 1) <= 1u
                      : static_cast<std::uint32_t>(suit) <= 3u && static_cast<std::uint32_t>(number - 1) <= 12u;
    const std::int32_t k = (joker ? 52 + number : (number == 1 ? 0 : (14 - number) * 4) + suit) & 63;
    key[i] = static_cast<std::uint8_t>(k);
    posOfKey[k] = static_cast<std::uint8_t>(i);
    duplicate |= ((keyMask >> k) & 1u) != 0;
    keyMask |= std::uint64_t{1} << k;
  }
  if (!playable) return false;

  // Evaluation order: original positions, ranks and suits (jokers are the
  // last nj cards, rank 0, suit 4). Written one element at a time, never
  // copied as a block: reading bytes back as a wider word stalls on the stores.
  std::uint8_t so[N];
  std::uint8_t R[N];
  std::uint8_t S[N];
  auto place = [&](int i, int k, std::uint8_t pos) {
    so[i] = pos;
    mSorted[static_cast<std::size_t>(i)] = pos;
    const bool joker = k >= 52;
    R[i] = joker ? 0 : static_cast<std::uint8_t>(14 - (k >> 2));
    S[i] = joker ? JOKER_SUIT : static_cast<std::uint8_t>(k & 3);
  };
  if (!duplicate) {
    for (int i = 0; i < N; ++i) {
      const int k = std::countr_zero(keyMask) & 63;
      keyMask &= keyMask - 1;
      place(i, k, posOfKey[k]);
    }
  } else {
    // A card typed more than once: stable insertion sort, equal cards keep
    // their order.
    std::uint8_t order[N] = {0, 1, 2, 3, 4};
    for (int i = 1; i < N; ++i) {
      const std::uint8_t v = order[i];
      int j = i;
      for (; j > 0 && key[order[j - 1]] > key[v]; --j)
        order[j] = order[j - 1];
      order[j] = v;
    }
    for (int i = 0; i < N; ++i)
      place(i, key[order[i]], order[i]);
  }

  // Counts. Jokers land on rank 0 and suit 4; rank 0 is then cleared, so the
  // suit counter 4 counts them and the rank counters only natural cards.
  std::array<std::uint8_t, 15> hist{};
  std::array<std::uint8_t, 5> suits{};
  std::uint32_t rankMask = 0;
  std::uint32_t suitMask = 0;
  std::uint32_t pairedRanks = 0;
  for (int i = 0; i < N; ++i) {
    ++hist[R[i]];
    ++suits[S[i]];
    const std::uint32_t bit = (1u << R[i]) & ~1u;
    pairedRanks |= rankMask & bit;
    rankMask |= bit;
    suitMask |= 1u << S[i];
  }
  hist[0] = 0;
  const int nj = suits[4];
  const int nn = N - nj;
  suitMask &= 15u;

  // The highest straight top whose five places hold every natural card; the
  // jokers fill the free places. Only distinct ranks can make a straight.
  const int hi = 31 - std::countl_zero(rankMask | 1u);
  const int lo = std::countr_zero(rankMask | (1u << 15));
  const int topHigh = hi - lo <= 4 ? std::min(14, lo + 4) : 0;
  const std::uint32_t wheelMask = (rankMask & ~(1u << 14)) | 2u;  // the ace plays 1
  const int topWheel = ((rankMask >> 14) & 1u) != 0 && 31 - std::countl_zero(wheelMask) <= 5 ? 5 : 0;
  const int top = pairedRanks != 0 ? 0 : (topHigh != 0 ? topHigh : topWheel);

  // The two leading entries of the ranks by count, then by rank: a score of
  // count * 16 + rank orders them, and equal scores mean the same rank.
  int best1 = 0;
  for (int i = 0; i < N; ++i)
    best1 = std::max(best1, hist[R[i]] * 16 + R[i]);
  int best2 = 0;
  for (int i = 0; i < N; ++i) {
    const int score = hist[R[i]] * 16 + R[i];
    best2 = std::max(best2, score < best1 ? score : 0);
  }
  const int c1 = best1 >> 4, r1 = best1 & 15, c2 = best2 >> 4, r2 = best2 & 15;
  const bool oneSuit = (suitMask & (suitMask - 1)) == 0;
  const Step& step = kSteps[stepIndex(c1 + nj, c2, oneSuit, top != 0)];

  // The ranking is packed a byte per card into two words (position, code).
  std::uint64_t byRank = 0;
  std::uint64_t codes = 0;
  int count = 0;
  auto put = [&](int i, int code, bool take) {
    const unsigned shift = 8u * static_cast<unsigned>(count);
    byRank |= static_cast<std::uint64_t>(take ? so[i] : 0) << shift;
    codes |= static_cast<std::uint64_t>(take ? code : 0) << shift;
    count += take;
  };
  int highlight = N;
  int category = step.category;
  if (step.kind == Step::RUN) [[unlikely]] {
    if (oneSuit && top == 14) category = nj == 0 ? HAND_RANK_ROYAL_ST_FLUSH_NATURAL : HAND_RANK_ROYAL_ST_FLUSH_WILD;
    int idxOfRank[15] = {};
    for (int i = 0; i < nn; ++i)
      idxOfRank[R[i]] = i;
    int joker = nn;
    for (int p = top; p > top - 5; --p) {
      const int rank = p == 1 ? 14 : p;
      const bool natural = ((rankMask >> rank) & 1u) != 0;
      const int i = natural ? idxOfRank[rank] : joker++;
      put(i, p * 16 + (4 - S[i]), true);
    }
  } else {
    // Groups first: every natural card of r1 and every joker (they make the
    // group exactly), then the natural cards of r2; then the rest in
    // evaluation order with their own codes. With no group (flush, high card)
    // that is the evaluation order, a joker coded 0. Rank 255 matches nothing.
    const int g1 = step.s1 > 0 ? r1 : 255;
    const int g2 = step.s2 > 0 ? r2 : 255;
    const bool jokersJoin = step.s1 > 0;
    unsigned used = 0;
    for (int i = 0; i < N; ++i) {
      const bool take = R[i] == g1 || (i >= nn && jokersJoin);
      put(i, r1 * 16 + (4 - S[i]), take);
      used |= static_cast<unsigned>(take) << i;
    }
    for (int i = 0; i < nn; ++i) {
      const bool take = R[i] == g2;
      put(i, r2 * 16 + (4 - S[i]), take);
      used |= static_cast<unsigned>(take) << i;
    }
    if (step.kind != Step::ALL) highlight = count;
    for (int i = 0; i < N; ++i)
      put(i, R[i] * 16 + (4 - S[i]), ((used >> i) & 1u) == 0);
  }

  std::uint32_t adj[N];
  for (int i = 0; i < N; ++i) {
    const auto shift = static_cast<unsigned>(8 * i);
    mByRank[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(byRank >> shift);
    const auto code = static_cast<std::uint8_t>(codes >> shift);
    mCardRanks[static_cast<std::size_t>(i)] = code;
    adj[i] = adjusted(code);
  }
  mHandRank = category;
  mHasLists = true;
  mHighlightCount = static_cast<std::uint8_t>(highlight);
  mHasHighlight = step.kind != Step::NONE;
  mHasKicker = step.s1 > 0;
  mKickerCount = static_cast<std::uint8_t>(step.s1 > 0 ? N - highlight : 0);
  mTotalRanks[0] = static_cast<std::uint32_t>(category) << 24 | adj[0] << 16 | adj[1] << 8 | adj[2];
  mTotalRanks[1] = adj[3] << 24 | adj[4] << 16;
  return true;
}

bool PokerHand::evaluate(const CardList& cards) {
  constexpr int N = CARDS_LENGTH;
  std::uint8_t key[N];
  std::uint8_t posOfKey[64];
  std::uint64_t keyMask = 0;
  bool duplicate = false;
  bool playable = true;
  for (int i = 0; i < N; ++i) {
    const Card* card = cards[static_cast<std::size_t>(i)].get();
    if (!card) return false;
    const auto number = static_cast<std::uint32_t>(card->mNumber);
    const auto suit = static_cast<std::uint32_t>(card->mSuit);
    const bool inRange = suit <= 4u && number <= 15u;
    const std::uint8_t k = KEYS[inRange ? suit * 16 + number : 0];
    playable &= k != NO_KEY;
    key[i] = k;
    posOfKey[k & 63] = static_cast<std::uint8_t>(i);
    duplicate |= ((keyMask >> (k & 63)) & 1u) != 0;
    keyMask |= std::uint64_t{1} << (k & 63);
  }
  if (!playable) return false;
  const HandTable& table = HandTable::get();

  // Evaluation order, packed a byte per card: original positions and suit
  // codes (4 - suit index, 0 for a joker). The table index sums the natural
  // cards' shares; jokers come last and count apart.
  std::uint64_t order = 0;
  std::uint64_t suitCodes = 0;
  std::uint32_t index = 0;
  std::uint32_t suitMask = 0;
  int nj = 0;
  auto place = [&](int i, int k, std::uint8_t pos) {
    const auto shift = static_cast<unsigned>(8 * i);
    order |= static_cast<std::uint64_t>(pos) << shift;
    const bool joker = k >= 52;
    suitCodes |= static_cast<std::uint64_t>(joker ? 0 : 4 - (k & 3)) << shift;
    suitMask |= joker ? 0u : 1u << (k & 3);
    nj += joker;
    index += table.share(i, k);
  };
  if (!duplicate) {
    for (int i = 0; i < N; ++i) {
      const int k = std::countr_zero(keyMask) & 63;
      keyMask &= keyMask - 1;
      place(i, k, posOfKey[k]);
    }
  } else {
    // A card typed more than once: stable insertion sort, equal cards keep
    // their order.
    std::uint8_t sorted[N] = {0, 1, 2, 3, 4};
    for (int i = 1; i < N; ++i) {
      const std::uint8_t v = sorted[i];
      int j = i;
      for (; j > 0 && key[sorted[j - 1]] > key[v]; --j)
        sorted[j] = sorted[j - 1];
      sorted[j] = v;
    }
    for (int i = 0; i < N; ++i)
      place(i, key[sorted[i]], sorted[i]);
  }
  const bool oneSuit = (suitMask & (suitMask - 1)) == 0;
  const HandTable::Entry e = table.entry(index + table.offsetOf(N - nj), oneSuit);

  // Ranking place k: the card at evaluation-order index j, code = played
  // rank * 16 + its suit code.
  std::uint64_t byRank = 0;
  std::uint64_t codes = 0;
  for (int k = 0; k < N; ++k) {
    const auto j = static_cast<unsigned>((e >> (20 + 3 * k)) & 7u) * 8u;
    const auto shift = static_cast<unsigned>(8 * k);
    byRank |= ((order >> j) & 0xFFu) << shift;
    codes |= ((((e >> (4 * k)) & 15u) << 4 | ((suitCodes >> j) & 0xFFu))) << shift;
  }
  storeBytes(mSorted, order);
  storeBytes(mByRank, byRank);
  storeBytes(mCardRanks, codes);
  // Adjusted codes: a natural card's low four bits (never 0) become 15.
  const std::uint64_t low = codes & 0x0F0F0F0F0Full;
  const std::uint64_t natural = ((low + 0x0F0F0F0F0Full) & 0x1010101010ull) >> 4;
  const std::uint64_t adjusted = codes | natural * 15u;
  const auto category = static_cast<std::uint32_t>((e >> 35) & 15u);
  const auto highlight = static_cast<std::uint8_t>((e >> 39) & 7u);
  const bool hasKicker = ((e >> 43) & 1u) != 0;
  auto byte = [&](int k) { return static_cast<std::uint32_t>((adjusted >> (8 * k)) & 0xFFu); };
  mTotalRanks[0] = category << 24 | byte(0) << 16 | byte(1) << 8 | byte(2);
  mTotalRanks[1] = byte(3) << 24 | byte(4) << 16;
  mHandRank = static_cast<std::int32_t>(category);
  mHasLists = true;
  mHighlightCount = highlight;
  mHasHighlight = ((e >> 42) & 1u) != 0;
  mHasKicker = hasKicker;
  mKickerCount = static_cast<std::uint8_t>(hasKicker ? N - highlight : 0);
  return true;
}

int PokerHand::compareTotalRanks(const PokerHand& a, const PokerHand& b) {
  if (a.mIsFold || b.mIsFold) return a.mIsFold == b.mIsFold ? 0 : (a.mIsFold ? -1 : 1);
  for (std::size_t w = 0; w < 2; ++w)
    if (a.mTotalRanks[w] != b.mTotalRanks[w]) return a.mTotalRanks[w] > b.mTotalRanks[w] ? 1 : -1;
  return 0;
}

void PokerHand::sortCards(CardList& cards) {
  auto keyOf = [](const CardPtr& card) { return card ? sortKey(*card) : 101; };
  std::stable_sort(cards.begin(), cards.end(), [&](const CardPtr& a, const CardPtr& b) { return keyOf(a) < keyOf(b); });
}

CardList PokerHand::listOf(const Positions& positions, std::size_t from, std::size_t to) const {
  CardList out;
  out.reserve(to - from);
  for (std::size_t i = from; i < to; ++i)
    out.push_back(mOrigCards[positions[i]]);
  return out;
}

std::optional<CardList> PokerHand::getHighlightCards() const {
  if (!mHasLists || !mHasHighlight) return std::nullopt;
  return listOf(mByRank, 0, mHighlightCount);
}

std::optional<CardList> PokerHand::getAICardsKicker() const {
  if (!mHasLists || !mHasKicker) return std::nullopt;
  return listOf(mByRank, mHighlightCount, mHighlightCount + std::size_t{mKickerCount});
}

std::optional<CardList> PokerHand::getOrigCards() const {
  if (!mHasLists) return std::nullopt;
  return mOrigCards;
}

std::optional<CardList> PokerHand::getSortedCards() const {
  if (!mHasLists) return std::nullopt;
  return listOf(mSorted, 0, CARDS_LENGTH);
}

std::optional<CardList> PokerHand::getCardsByRank() const {
  if (!mHasLists) return std::nullopt;
  return listOf(mByRank, 0, CARDS_LENGTH);
}

std::vector<std::int32_t> PokerHand::getCardRanks() const {
  if (!mHasLists) return {};
  return {mCardRanks.begin(), mCardRanks.begin() + CARDS_LENGTH};
}

std::vector<std::int32_t> PokerHand::getCardsHist() const {
  if (!mHasLists) return {};
  std::vector<std::int32_t> hist(15, 0);
  for (const CardPtr& card : mOrigCards)
    if (!card->isJoker()) ++hist[static_cast<std::size_t>(card->getRank())];
  return hist;
}

std::vector<std::int32_t> PokerHand::getSuitsHist() const {
  if (!mHasLists) return {};
  std::vector<std::int32_t> suits(5, 0);
  for (const CardPtr& card : mOrigCards)
    ++suits[static_cast<std::size_t>(card->getSuit())];
  return suits;
}

std::vector<std::int32_t> PokerHand::getCardsByMatch() const {
  std::vector<std::int32_t> out;
  if (!mHasLists) return out;
  const std::vector<std::int32_t> hist = getCardsHist();
  for (std::int32_t rank = 14; rank >= 2; --rank) {
    const std::int32_t n = hist[static_cast<std::size_t>(rank)];
    if (n == 0) continue;
    auto at =
        std::find_if(out.begin(), out.end(), [&](std::int32_t r) { return hist[static_cast<std::size_t>(r)] < n; });
    out.insert(at, rank);
  }
  return out;
}

std::string PokerHand::printPokerHand(bool isShort) const {
  std::string out = "Hand:";
  if (mIsFold) {
    out += _(HAND_RANK_TABLE[0]);
    out += '/';
  }
  out += getHandName();
  if (isShort) return out;

  auto numbers = [&](std::string_view label, const std::vector<std::int32_t>& items, bool isHex) {
    out += '\n';
    out += label;
    out += ": ";
    for (std::int32_t v : items) {
      out += ' ';
      out += isHex ? hex(static_cast<std::uint32_t>(v), 1) : std::to_string(v);
    }
  };
  auto cards = [&](std::string_view label, const std::optional<CardList>& items) {
    out += '\n';
    out += label;
    out += ": ";
    if (!items) return;
    for (const CardPtr& card : *items) {
      out += ' ';
      out += card->print();
    }
  };
  numbers("mCardRanks", getCardRanks(), true);
  cards("mCardsByRank", getCardsByRank());
  numbers("mCardsByMatch", getCardsByMatch(), false);
  numbers("mCardsHist", getCardsHist(), false);
  numbers("mSuitsHist", getSuitsHist(), false);
  cards("mOrigCards  ", getOrigCards());
  cards("mSortedCards", getSortedCards());
  cards("mCardsKicker", getAICardsKicker());
  out += "\nmTotalRanks: ";
  out += hex(mTotalRanks[0], 8);
  out += ' ';
  out += hex(mTotalRanks[1], 8);
  return out;
}

}  // namespace poker
