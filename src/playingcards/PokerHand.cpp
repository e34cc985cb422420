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

// What evaluate needs of a card, by (suit & 7) * 16 + (number & 15): bits
// 0-5 the evaluation-order key (0-51 natural cards, rank descending then
// suit; 53 and 54 the jokers), 12-14 the low bits of its card code (4 - suit
// index, 0 for a joker), 16-19 its suit's bit (none for a joker); bit 31
// marks anything that is no playing card.
constexpr std::uint32_t NO_CARD = 1u << 31;
constexpr std::array<std::uint32_t, 128> CARD_INFO = [] {
  std::array<std::uint32_t, 128> info{};
  info.fill(NO_CARD);
  for (std::uint32_t suit = 0; suit < 4; ++suit)
    for (std::uint32_t number = 1; number <= 13; ++number) {
      const std::uint32_t key = (number == 1 ? 0 : (14 - number) * 4) + suit;
      info[suit * 16 + number] = key | (4 - suit) << 12 | (1u << suit) << 16;
    }
  info[4 * 16 + 1] = 53;
  info[4 * 16 + 2] = 54;
  return info;
}();

std::uint64_t byteSwap(std::uint64_t v) {
  return __builtin_bswap64(v);
}

// Writes the bytes of a packed word (byte k at bits 8k) in one store where the
// byte order allows.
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
// evaluated once, step by step, and the table keeps what follows from it: the
// total rank, where each card of the evaluation order goes in the ranking,
// and the highlight and kicker lists.
//
// A pattern's index: with the natural cards in evaluation order (rank
// descending) and x_i = 14 - rank of the i-th (ascending), the sum of
// C(x_i + i, i + 1) numbers the multisets of n ranks from 0 to C(12 + n, n) - 1;
// the blocks for n = 5 ... 0 natural cards follow each other, first for mixed
// suits, then for one suit. A joker's share at index j is the size of the
// block for j + 1 naturals, so with n naturals the jokers' shares (indexes n
// to 4) add up to the offset of the block for n.
class PokerHand::HandTable {
 public:
  // What one pattern evaluates to, in one 64-bit word.
  struct Entry {
    // The category, then the adjusted codes of ranking places 0 to 4, a byte each.
    std::uint64_t total48 : 48;
    // Which ordering of the five places (see placeShifts).
    std::uint64_t order : 7;
    std::uint64_t highlightCount : 3;
    std::uint64_t hasHighlight : 1;
    std::uint64_t hasKicker : 1;
  };
  static_assert(sizeof(Entry) == 8);

  static const HandTable& get() {
    static const HandTable table;
    return table;
  }

  // The share of a card with evaluation-order key k (0-51 natural, 53 and
  // 54 jokers) at index i in evaluation order.
  [[nodiscard]] std::uint32_t share(std::uint32_t i, std::uint32_t k) const { return mShare[i * 64 + k]; }
  [[nodiscard]] Entry entry(std::uint32_t index, bool oneSuit) const {
    return mEntries[index + (oneSuit ? mOneSuitBase : 0u)];
  }
  // Byte j: 8 times the ranking place of the card at index j in evaluation order.
  [[nodiscard]] std::uint64_t placeShifts(Entry e) const { return mPlaceShifts[e.order]; }

 private:
  static std::uint32_t binomial(int n, int k) {
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
      r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return static_cast<std::uint32_t>(r);
  }

  HandTable() {
    std::array<std::uint32_t, CARDS_LENGTH + 2> offset{};
    std::uint32_t total = 0;
    for (int nn = CARDS_LENGTH; nn >= 0; --nn) {
      offset[static_cast<std::size_t>(nn)] = total;
      total += binomial(12 + nn, nn);
    }
    for (int i = 0; i < CARDS_LENGTH; ++i) {
      const auto row = static_cast<std::size_t>(i * 64);
      for (int k = 0; k < 52; ++k)
        mShare[row + static_cast<std::size_t>(k)] = binomial((k >> 2) + i, i + 1);
      const std::uint32_t block = offset[static_cast<std::size_t>(i)] - offset[static_cast<std::size_t>(i + 1)];
      mShare[row + 53] = block;
      mShare[row + 54] = block;
    }
    mOneSuitBase = total;
    mEntries.assign(2 * std::size_t{total}, Entry{});
    std::vector<std::uint64_t> orders;

    PokerHand scratch;
    for (int nn = 0; nn <= CARDS_LENGTH; ++nn) {
      // Every multiset of nn ranks as x[0] <= x[1] <= ... (x = 14 - rank).
      std::array<int, CARDS_LENGTH> x{};
      while (true) {
        std::uint32_t index = offset[static_cast<std::size_t>(nn)];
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
          std::uint64_t total48 = static_cast<std::uint64_t>(scratch.mHandRank) << 40;
          std::uint64_t shifts = 0;
          for (std::size_t k = 0; k < static_cast<std::size_t>(CARDS_LENGTH); ++k) {
            unsigned j = 0;
            while (scratch.mSorted[j] != scratch.mByRank[k])
              ++j;
            total48 |= static_cast<std::uint64_t>(adjusted(scratch.mCardRanks[k])) << (8 * (4 - k));
            shifts |= static_cast<std::uint64_t>(8 * k) << (8 * j);
          }
          auto found = std::find(orders.begin(), orders.end(), shifts);
          const auto order = static_cast<std::uint64_t>(found - orders.begin());
          if (found == orders.end()) orders.push_back(shifts);
          mEntries[index + (oneSuit != 0 ? total : 0u)] =
              Entry{total48, order, scratch.mHighlightCount, scratch.mHasHighlight, scratch.mHasKicker};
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
    std::copy_n(orders.begin(), std::min(orders.size(), mPlaceShifts.size()), mPlaceShifts.begin());
  }

  std::array<std::uint32_t, CARDS_LENGTH * 64> mShare{};
  std::uint32_t mOneSuitBase = 0;
  std::vector<Entry> mEntries;
  std::array<std::uint64_t, 128> mPlaceShifts{};
};

std::string PokerHand::getHandRankName(std::int32_t handRank) {
  if (handRank < 0 || handRank >= HAND_RANK_COUNT) return {};
  return _(HAND_RANK_TABLE[static_cast<std::size_t>(handRank)]);
}

void PokerHand::reset() {
  mIsFold = false;
  mHandRank = HAND_RANK_NONE;
  mOrigCards = nullptr;
  mOwnsCards = false;
  mOwnCards.clear();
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
  reset();
  if (cards.size() != static_cast<std::size_t>(CARDS_LENGTH) || !evaluate(cards)) return false;
  mOrigCards = &cards;
  return true;
}

bool PokerHand::calc(CardList&& cards, bool isFold) {
  if (isFold) {
    mIsFold = true;
    return true;
  }
  reset();
  if (cards.size() != static_cast<std::size_t>(CARDS_LENGTH) || !evaluate(cards)) return false;
  // Moving the list keeps the card objects that evaluate recorded.
  mOwnCards = std::move(cards);
  mOwnsCards = true;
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
  return calc(std::move(cards));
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
  constexpr std::uint32_t N = CARDS_LENGTH;
  const CardPtr* in = cards.data();
  std::uint32_t info[N];
  // Evaluation-order key and position, key * 8 + position: distinct even for
  // a card typed twice, so ordering by it is a stable sort.
  std::uint32_t ck[N];
  std::uint32_t bad = 0;
  for (std::uint32_t i = 0; i < N; ++i) {
    const Card* card = in[i].get();
    if (!card) return false;
    mEvaluated[i] = card;
    const auto number = static_cast<std::uint32_t>(card->mNumber);
    const auto suit = static_cast<std::uint32_t>(card->mSuit);
    info[i] = CARD_INFO[(suit & 7u) * 16u + (number & 15u)];
    bad |= (suit >> 3) | (number >> 4) | (info[i] >> 31);
    ck[i] = (info[i] & 63u) << 3 | i;
  }
  if (bad != 0) return false;

  // Index of each card in evaluation order (how many cards come before it),
  // a byte per card: counting pairs has no data-dependent branch or serial
  // chain, and one word keeps the counts in a register.
  std::uint64_t pos = 0;
  for (std::uint32_t i = 0; i < N; ++i)
    for (std::uint32_t j = i + 1; j < N; ++j)
      pos += ck[i] > ck[j] ? std::uint64_t{1} << (8 * i) : std::uint64_t{1} << (8 * j);
  auto posOf = [&](std::uint32_t i) { return static_cast<std::uint32_t>(pos >> (8 * i)) & 7u; };

  const HandTable& table = HandTable::get();
  std::uint32_t index = 0;
  std::uint32_t suits = 0;
  for (std::uint32_t i = 0; i < N; ++i) {
    index += table.share(posOf(i), info[i] & 63u);
    suits |= info[i];
  }
  suits = (suits >> 16) & 15u;
  const HandTable::Entry e = table.entry(index, (suits & (suits - 1)) == 0);

  // Each card's position in the hand and the low bits of its code, a byte per
  // card, go to its place in the ranking; the rank it plays there is the high
  // nibble of the place's adjusted code in the total rank.
  const std::uint64_t shifts = table.placeShifts(e);
  std::uint64_t sorted = 0;
  std::uint64_t placed = 0;
  for (std::uint32_t i = 0; i < N; ++i) {
    const std::uint32_t at = 8 * posOf(i);
    sorted |= std::uint64_t{i} << at;
    placed |= std::uint64_t{i | ((info[i] >> 8) & 0x70u)} << ((shifts >> at) & 63u);
  }
  const std::uint64_t total48 = e.total48;
  const std::uint64_t played = (byteSwap(total48 << 16) >> 8) & 0xF0F0F0F0F0ull;
  storeBytes(mSorted, sorted);
  storeBytes(mByRank, placed & 0x0707070707ull);
  storeBytes(mCardRanks, played | ((placed >> 4) & 0x0707070707ull));
  mTotalRanks[0] = static_cast<std::uint32_t>(total48 >> 16);
  mTotalRanks[1] = static_cast<std::uint32_t>(total48 << 16);
  mHandRank = static_cast<std::int32_t>(total48 >> 40);
  mHasLists = true;
  mHighlightCount = static_cast<std::uint8_t>(e.highlightCount);
  mHasHighlight = e.hasHighlight != 0;
  mHasKicker = e.hasKicker != 0;
  mKickerCount = static_cast<std::uint8_t>(mHasKicker ? N - mHighlightCount : 0);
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

const CardList* PokerHand::evaluatedHand() const {
  if (!mHasLists) return nullptr;
  const CardList* hand = mOwnsCards ? &mOwnCards : mOrigCards;
  if (hand == nullptr || hand->size() != mEvaluated.size()) return nullptr;
  for (std::size_t i = 0; i < mEvaluated.size(); ++i)
    if ((*hand)[i].get() != mEvaluated[i]) return nullptr;
  return hand;
}

std::optional<CardList> PokerHand::listOf(const Positions& positions, std::size_t from, std::size_t to) const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return std::nullopt;
  CardList out;
  out.reserve(to - from);
  for (std::size_t i = from; i < to; ++i)
    out.push_back((*hand)[positions[i]]);
  return out;
}

std::optional<CardList> PokerHand::getHighlightCards() const {
  if (!mHasHighlight) return std::nullopt;
  return listOf(mByRank, 0, mHighlightCount);
}

std::optional<CardList> PokerHand::getAICardsKicker() const {
  if (!mHasKicker) return std::nullopt;
  return listOf(mByRank, mHighlightCount, mHighlightCount + std::size_t{mKickerCount});
}

std::optional<CardList> PokerHand::getOrigCards() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return std::nullopt;
  return *hand;
}

std::optional<CardList> PokerHand::getSortedCards() const {
  return listOf(mSorted, 0, CARDS_LENGTH);
}

std::optional<CardList> PokerHand::getCardsByRank() const {
  return listOf(mByRank, 0, CARDS_LENGTH);
}

std::vector<std::int32_t> PokerHand::getCardRanks() const {
  if (!mHasLists) return {};
  return {mCardRanks.begin(), mCardRanks.begin() + CARDS_LENGTH};
}

std::vector<std::int32_t> PokerHand::getCardsHist() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return {};
  std::vector<std::int32_t> hist(15, 0);
  for (const CardPtr& card : *hand)
    if (!card->isJoker()) ++hist[static_cast<std::size_t>(card->getRank())];
  return hist;
}

std::vector<std::int32_t> PokerHand::getSuitsHist() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return {};
  std::vector<std::int32_t> suits(5, 0);
  for (const CardPtr& card : *hand)
    ++suits[static_cast<std::size_t>(card->getSuit())];
  return suits;
}

std::vector<std::int32_t> PokerHand::getCardsByMatch() const {
  std::vector<std::int32_t> out;
  const std::vector<std::int32_t> hist = getCardsHist();
  if (hist.empty()) return out;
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
