#include "playingcards/CompactHand.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace poker {

namespace {

constexpr int N = 5;
constexpr std::uint8_t JOKER_SUIT = 4;

enum Category : std::uint8_t {
  HIGH_CARD = 1,
  STRAIGHT = 5,
  FLUSH = 6,
  ST_FLUSH = 9,
  ROYAL_ST_FLUSH_WILD = 10,
  ROYAL_ST_FLUSH_NATURAL = 12,
  CATEGORY_COUNT = 13
};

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
  if (oneSuit && straight) return {ST_FLUSH, 0, 0, Step::RUN};
  if (g1 == 5) return {11, 5, 0, Step::GROUP};
  if (g1 == 4) return {8, 4, 0, Step::GROUP};
  if (g1 == 3 && c2 == 2) return {7, 3, 2, Step::GROUP};
  if (oneSuit) return {FLUSH, 0, 0, Step::ALL};
  if (straight) return {STRAIGHT, 0, 0, Step::RUN};
  if (g1 == 3) return {4, 3, 0, Step::GROUP};
  if (g1 == 2 && c2 == 2) return {3, 2, 2, Step::GROUP};
  if (g1 == 2) return {2, 2, 0, Step::GROUP};
  return {HIGH_CARD, 0, 0, Step::NONE};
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

constexpr std::uint32_t binomial(int n, int k) {
  std::uint64_t r = 1;
  for (int i = 1; i <= k; ++i)
    r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return static_cast<std::uint32_t>(r);
}

// Evaluation-order key of a card byte: 0-51 natural cards (rank descending,
// then suit), 53 and 54 the jokers.
constexpr int keyOf(CardByte b) {
  if (b >= 52) return b + 1;
  const int suit = b / 13;
  const int number = b % 13 + 1;
  return (number == 1 ? 0 : (14 - number) * 4) + suit;
}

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

// The five cards in evaluation order: original positions, ranks and suits
// (jokers are the last cards, rank 0, suit 4).
struct Ordered {
  std::uint8_t so[N];
  std::uint8_t R[N];
  std::uint8_t S[N];
};

// A stable insertion sort by key: equal cards keep their order.
void orderCards(const CardByte* cards, Ordered& o, CompactHand& out) {
  std::uint8_t order[N] = {0, 1, 2, 3, 4};
  int key[N];
  for (int i = 0; i < N; ++i)
    key[i] = keyOf(cards[i]);
  for (int i = 1; i < N; ++i) {
    const std::uint8_t v = order[i];
    int j = i;
    for (; j > 0 && key[order[j - 1]] > key[v]; --j)
      order[j] = order[j - 1];
    order[j] = v;
  }
  for (int i = 0; i < N; ++i) {
    const int k = key[order[i]];
    o.so[i] = order[i];
    out.sorted[static_cast<std::size_t>(i)] = order[i];
    const bool joker = k >= 52;
    o.R[i] = joker ? 0 : static_cast<std::uint8_t>(14 - (k >> 2));
    o.S[i] = joker ? JOKER_SUIT : static_cast<std::uint8_t>(k & 3);
  }
}

struct Counts {
  std::array<std::uint8_t, 15> hist{};
  std::uint32_t rankMask = 0;
  std::uint32_t pairedRanks = 0;
  std::uint32_t suitMask = 0;
  int nj = 0;  // jokers
  int nn = 0;  // natural cards
};

// Jokers land on rank 0 and suit 4; rank 0 is then cleared, so the suit
// counter 4 counts them and the rank counters only natural cards.
Counts countCards(const Ordered& o) {
  Counts c;
  std::array<std::uint8_t, 5> suits{};
  for (int i = 0; i < N; ++i) {
    ++c.hist[o.R[i]];
    ++suits[o.S[i]];
    const std::uint32_t bit = (1u << o.R[i]) & ~1u;
    c.pairedRanks |= c.rankMask & bit;
    c.rankMask |= bit;
    c.suitMask |= 1u << o.S[i];
  }
  c.hist[0] = 0;
  c.nj = suits[4];
  c.nn = N - c.nj;
  c.suitMask &= 15u;
  return c;
}

// The highest straight top whose five places hold every natural card; the
// jokers fill the free places. Only distinct ranks can make a straight.
int straightTop(const Counts& c) {
  const int hi = 31 - std::countl_zero(c.rankMask | 1u);
  const int lo = std::countr_zero(c.rankMask | (1u << 15));
  const int topHigh = hi - lo <= 4 ? std::min(14, lo + 4) : 0;
  const std::uint32_t wheelMask = (c.rankMask & ~(1u << 14)) | 2u;  // the ace plays 1
  const int topWheel = ((c.rankMask >> 14) & 1u) != 0 && 31 - std::countl_zero(wheelMask) <= 5 ? 5 : 0;
  return c.pairedRanks != 0 ? 0 : (topHigh != 0 ? topHigh : topWheel);
}

// The two leading entries of the ranks by count, then by rank: a score of
// count * 16 + rank orders them, and equal scores mean the same rank.
struct Groups {
  int c1, r1, c2, r2;
};

Groups leadingGroups(const Ordered& o, const Counts& c) {
  int best1 = 0;
  for (int i = 0; i < N; ++i)
    best1 = std::max(best1, c.hist[o.R[i]] * 16 + o.R[i]);
  int best2 = 0;
  for (int i = 0; i < N; ++i) {
    const int score = c.hist[o.R[i]] * 16 + o.R[i];
    best2 = std::max(best2, score < best1 ? score : 0);
  }
  return {best1 >> 4, best1 & 15, best2 >> 4, best2 & 15};
}

// Fills the ranking place by place.
struct Placer {
  const Ordered& o;
  CompactHand& out;
  int count = 0;
  void put(int i, int code) {
    out.byRank[static_cast<std::size_t>(count)] = o.so[i];
    out.codes[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(code);
    ++count;
  }
};

// A straight from its top down, a joker taking each place no natural card holds.
void placeRun(Placer& p, const Counts& c, int top) {
  int idxOfRank[15] = {};
  for (int i = 0; i < c.nn; ++i)
    idxOfRank[p.o.R[i]] = i;
  int joker = c.nn;
  for (int at = top; at > top - 5; --at) {
    const int rank = at == 1 ? 14 : at;
    const bool natural = ((c.rankMask >> rank) & 1u) != 0;
    const int i = natural ? idxOfRank[rank] : joker++;
    p.put(i, at * 16 + (4 - p.o.S[i]));
  }
}

// Groups first: every natural card of r1 and every joker (they make the group
// exactly), then the natural cards of r2; then the rest in evaluation order
// with their own codes. With no group (flush, high card) that is the
// evaluation order, a joker coded 0. Rank 255 matches nothing. Returns the
// number of highlighted places.
int placeGroups(Placer& p, const Counts& c, const Groups& g, const Step& step) {
  const Ordered& o = p.o;
  const int g1 = step.s1 > 0 ? g.r1 : 255;
  const int g2 = step.s2 > 0 ? g.r2 : 255;
  const bool jokersJoin = step.s1 > 0;
  unsigned used = 0;
  for (int i = 0; i < N; ++i)
    if (o.R[i] == g1 || (i >= c.nn && jokersJoin)) {
      p.put(i, g.r1 * 16 + (4 - o.S[i]));
      used |= 1u << i;
    }
  for (int i = 0; i < c.nn; ++i)
    if (o.R[i] == g2 && ((used >> i) & 1u) == 0) {
      p.put(i, g.r2 * 16 + (4 - o.S[i]));
      used |= 1u << i;
    }
  const int highlight = step.kind != Step::ALL ? p.count : N;
  for (int i = 0; i < N; ++i)
    if (((used >> i) & 1u) == 0) p.put(i, o.R[i] * 16 + (4 - o.S[i]));
  return highlight;
}

void writeTotals(CompactHand& out, int category, int highlight, const Step& step) {
  std::uint32_t adj[N];
  for (int i = 0; i < N; ++i)
    adj[i] = adjusted(out.codes[static_cast<std::size_t>(i)]);
  out.category = static_cast<std::uint8_t>(category);
  out.highlightCount = static_cast<std::uint8_t>(highlight);
  out.hasHighlight = step.kind != Step::NONE;
  out.hasKicker = step.s1 > 0;
  out.totalRanks[0] = static_cast<std::uint32_t>(category) << 24 | adj[0] << 16 | adj[1] << 8 | adj[2];
  out.totalRanks[1] = adj[3] << 24 | adj[4] << 16;
}

// Places the five cards step by step: every count worked out, the ranking
// built card by card. Any five playing cards, one given twice included.
void evaluateStepwise(const CardByte* cards, CompactHand& out) {
  out = CompactHand{};
  Ordered o;
  orderCards(cards, o, out);
  const Counts c = countCards(o);
  const int top = straightTop(c);
  const Groups g = leadingGroups(o, c);
  const bool oneSuit = (c.suitMask & (c.suitMask - 1)) == 0;
  const Step& step = kSteps[stepIndex(g.c1 + c.nj, g.c2, oneSuit, top != 0)];

  Placer placer{o, out};
  int highlight = N;
  int category = step.category;
  if (step.kind == Step::RUN) {
    if (oneSuit && top == 14) category = c.nj == 0 ? ROYAL_ST_FLUSH_NATURAL : ROYAL_ST_FLUSH_WILD;
    placeRun(placer, c, top);
  } else {
    highlight = placeGroups(placer, c, g, step);
  }
  writeTotals(out, category, highlight, step);
}

// Each card byte adds its rank's 3-bit counter to a key (a joker the counter
// after the ranks'), so the key is the multiset of ranks with the number of
// jokers, whatever the card order.
//
// The total rank depends only on that multiset and whether the natural cards
// share one suit. With mixed suits it is looked up by the key: a two-level
// perfect hash (a bucket, then the displacement found for that bucket) takes
// the key to its slot, which holds both words in 32 bits: the category and
// the played ranks of the five places where the words have them, a natural
// card's flag of each place in the free nibbles. A one-suit hand is worked
// out step by step (a flush or straight flush, or a card given twice).
//
// Where each card goes in the ranking depends on the natural ranks in
// evaluation order as well: with x_i = 14 - rank of the i-th natural card
// (ascending), the sum of C(x_i + i, i + 1) numbers the multisets of n ranks
// from 0 to C(12 + n, n) - 1; the blocks for n = 5, 4 and 3 natural cards
// follow each other. A joker's share at index j is the size of the block for
// j + 1 naturals, so with n naturals the jokers' shares (indexes n to 4) add
// up to the offset of the block for n. The pattern's entry gives the place
// of each index. A hand with fewer than three natural
// cards, or a card given twice, is worked out step by step.
class Tables {
 public:
  static constexpr std::uint64_t COUNTERS = (std::uint64_t{1} << 42) - 1;
  static constexpr int JOKER_COUNTER = 39;
  static constexpr std::uint64_t BAD = std::uint64_t{1} << 63;
  static constexpr std::uint32_t SLOTS = 9216;
  static constexpr int BUCKET_BITS = 11;
  static constexpr std::size_t PATTERNS = binomial(17, 5) + binomial(16, 4) + binomial(15, 3);

  static const Tables& get() {
    static const Tables tables;
    return tables;
  }

  // By card byte: bits 0-41 the counter, 42-47 the evaluation-order key,
  // 48-51 the suit's bit (none for a joker), 52-54 the low bits of the card
  // code (4 - suit index, 0 for a joker); bit 63 marks a byte that is no
  // playing card.
  std::array<std::uint64_t, 256> info{};

  std::uint64_t multiplier = 0;
  std::array<std::uint16_t, 1u << BUCKET_BITS> displacement{};
  std::array<std::uint32_t, SLOTS> slots{};
  // The natural-card nibbles of either word, by the flags of the five places.
  std::array<std::uint32_t, 32> naturalWord0{};
  std::array<std::uint32_t, 32> naturalWord1{};

  // The share of a card with key k at index i in evaluation order: [i * 64 + k].
  std::array<std::uint16_t, N * 64> share{};
  // Bits 3j to 3j + 2: the ranking place of the card at index j in evaluation order.
  std::array<std::uint16_t, PATTERNS> placesOfPattern{};
  // Per category: highlight count, whether there is a highlight and kickers.
  std::array<std::uint8_t, CATEGORY_COUNT> highlightCount{};
  std::array<bool, CATEGORY_COUNT> hasHighlight{};
  std::array<bool, CATEGORY_COUNT> hasKicker{};

  [[nodiscard]] std::uint32_t slotOf(std::uint64_t key) const {
    const std::uint64_t h = key * multiplier;
    const auto g = static_cast<std::uint32_t>(h >> 16) ^ (displacement[h >> (64 - BUCKET_BITS)] * 0x9E3779B1u);
    return static_cast<std::uint32_t>((std::uint64_t{g} * SLOTS) >> 32);
  }

  void totalOf(std::uint64_t key, std::array<std::uint32_t, 2>& words) const {
    const std::uint32_t e = slots[slotOf(key & COUNTERS)];
    const std::uint32_t flags = (e & 15u) | ((e >> 4) & 16u);
    words[0] = (e & 0x0FF0F0F0u) | naturalWord0[flags];
    words[1] = (e & 0xF0000000u) | ((e << 4) & 0x00F00000u) | naturalWord1[flags];
  }

 private:
  static std::uint32_t pack(const std::array<std::uint32_t, 2>& words) {
    std::uint32_t flags = 0;
    for (int k = 0; k < N; ++k) {
      const std::uint32_t adj = k < 3 ? words[0] >> (16 - 8 * k) : words[1] >> (24 - 8 * (k - 3));
      flags |= ((adj & 15u) != 0 ? 1u : 0u) << k;
    }
    return (words[0] & 0x0FF0F0F0u) | (words[1] & 0xF0000000u) | ((words[1] >> 4) & 0x000F0000u) | (flags & 15u) |
           (flags & 16u) << 4;
  }

  // Calls visit(hand, nn) for a mixed-suit hand of every multiset of nn
  // natural ranks (suits 0, 1, 2, 3, 0 in turn), jokers filling it to five.
  template <class Visit>
  static void forEachPattern(int nn, Visit&& visit) {
    std::array<int, N> x{};  // 14 - rank, ascending
    while (true) {
      CardByte hand[N];
      for (int i = 0; i < N; ++i) {
        const int rank = 14 - x[static_cast<std::size_t>(i)];
        hand[i] = i < nn ? static_cast<CardByte>((i % 4) * 13 + (rank == 14 ? 0 : rank - 1))
                         : static_cast<CardByte>(52 + (i - nn) % 2);
      }
      visit(hand, x);
      // Next multiset: raise the last place that can rise, the later ones follow it.
      int i = nn - 1;
      while (i >= 0 && x[static_cast<std::size_t>(i)] == 12)
        --i;
      if (i < 0) return;
      const int v = x[static_cast<std::size_t>(i)] + 1;
      for (int t = i; t < nn; ++t)
        x[static_cast<std::size_t>(t)] = v;
    }
  }

  Tables() {
    info.fill(BAD);
    for (int b = 0; b < 54; ++b) {
      const int counter = b < 52 ? ((b % 13 == 0 ? 14 : b % 13 + 1) - 2) * 3 : JOKER_COUNTER;
      const auto key = static_cast<std::uint64_t>(keyOf(static_cast<CardByte>(b)));
      const std::uint64_t suit = b < 52 ? std::uint64_t{1} << (48 + b / 13) : 0;
      const std::uint64_t low = b < 52 ? static_cast<std::uint64_t>(4 - b / 13) : 0;
      info[static_cast<std::size_t>(b)] = std::uint64_t{1} << counter | key << 42 | suit | low << 52;
    }
    for (std::uint32_t f = 0; f < 32; ++f) {
      for (int k = 0; k < 3; ++k)
        naturalWord0[f] |= ((f >> k) & 1u) * 15u << (16 - 8 * k);
      for (int k = 3; k < N; ++k)
        naturalWord1[f] |= ((f >> k) & 1u) * 15u << (24 - 8 * (k - 3));
    }

    // Totals of two to five natural cards (mixed suits need two).
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> values;
    for (int nn = 2; nn <= N; ++nn)
      forEachPattern(nn, [&](const CardByte* hand, const std::array<int, N>&) {
        std::uint64_t key = 0;
        for (int i = 0; i < N; ++i)
          key += info[hand[i]] & COUNTERS;
        CompactHand scratch;
        evaluateStepwise(hand, scratch);
        keys.push_back(key);
        values.push_back(pack(scratch.totalRanks));
      });
    for (std::uint64_t m = 0x9E3779B97F4A7C15ull;; m += 0x632BE59BD9B4E019ull) {
      multiplier = m | 1u;
      if (place(keys, values)) break;
    }

    // Orderings of three to five natural cards.
    std::array<std::uint32_t, N + 2> offset{};
    std::uint32_t total = 0;
    for (int nn = N; nn >= 0; --nn) {
      offset[static_cast<std::size_t>(nn)] = total;
      if (nn >= 3) total += binomial(12 + nn, nn);
    }
    for (int i = 0; i < N; ++i) {
      const auto row = static_cast<std::size_t>(i * 64);
      for (int k = 0; k < 52; ++k)
        share[row + static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(binomial((k >> 2) + i, i + 1));
      if (i < 3) continue;  // a joker comes after three natural cards at least
      const std::uint32_t block = offset[static_cast<std::size_t>(i)] - offset[static_cast<std::size_t>(i + 1)];
      share[row + 53] = static_cast<std::uint16_t>(block);
      share[row + 54] = static_cast<std::uint16_t>(block);
    }
    for (int nn = 3; nn <= N; ++nn)
      forEachPattern(nn, [&](const CardByte* hand, const std::array<int, N>& x) {
        std::uint32_t index = offset[static_cast<std::size_t>(nn)];
        for (int i = 0; i < nn; ++i)
          index += binomial(x[static_cast<std::size_t>(i)] + i, i + 1);
        CompactHand scratch;
        evaluateStepwise(hand, scratch);
        std::uint32_t places = 0;
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(N); ++k) {
          unsigned j = 0;
          while (scratch.sorted[j] != scratch.byRank[k])
            ++j;
          places |= k << (3 * j);
        }
        placesOfPattern[index] = static_cast<std::uint16_t>(places);
        highlightCount[scratch.category] = scratch.highlightCount;
        hasHighlight[scratch.category] = scratch.hasHighlight;
        hasKicker[scratch.category] = scratch.hasKicker;
      });
  }

  // Buckets by size, largest first, each given the first displacement that
  // puts all its keys in free slots; false when one finds none.
  bool place(const std::vector<std::uint64_t>& keys, const std::vector<std::uint32_t>& values) {
    std::vector<std::vector<std::size_t>> buckets(displacement.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
      buckets[(keys[i] * multiplier) >> (64 - BUCKET_BITS)].push_back(i);
    std::vector<std::size_t> order(buckets.size());
    for (std::size_t b = 0; b < order.size(); ++b)
      order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });
    std::vector<bool> used(SLOTS, false);
    displacement.fill(0);
    std::vector<std::uint32_t> taken;
    for (std::size_t b : order) {
      if (buckets[b].empty()) break;
      bool placed = false;
      for (std::uint32_t d = 0; d < 65536 && !placed; ++d) {
        displacement[b] = static_cast<std::uint16_t>(d);
        taken.clear();
        placed = true;
        for (std::size_t i : buckets[b]) {
          const std::uint32_t slot = slotOf(keys[i]);
          if (used[slot] || std::find(taken.begin(), taken.end(), slot) != taken.end()) {
            placed = false;
            break;
          }
          taken.push_back(slot);
        }
      }
      if (!placed) return false;
      for (std::size_t k = 0; k < taken.size(); ++k) {
        used[taken[k]] = true;
        slots[taken[k]] = values[buckets[b][k]];
      }
    }
    return true;
  }
};

// Fewer than five distinct keys among the cards: a card given twice.
bool repeats(std::uint64_t keys) {
  for (int k = 0; k < N - 1; ++k)
    keys &= keys - 1;
  return keys == 0;
}

}  // namespace

bool rankCompact(const CardByte* cards, CompactRank& out) {
  const Tables& tables = Tables::get();
  std::uint64_t key = 0;
  std::uint64_t all = 0;
  for (int i = 0; i < N; ++i) {
    const std::uint64_t info = tables.info[cards[i]];
    key += info;
    all |= info;
  }
  const auto suits = static_cast<std::uint32_t>(all >> 48) & 15u;
  if ((all & Tables::BAD) != 0 || (suits & (suits - 1)) == 0) [[unlikely]] {
    CompactHand full;
    const bool ok = evaluateCompact(cards, full);
    out.totalRanks = full.totalRanks;
    return ok;
  }
  tables.totalOf(key, out.totalRanks);
  return true;
}

bool evaluateCompact(const CardByte* cards, CompactHand& out) {
  const Tables& tables = Tables::get();
  std::uint64_t info[N];
  std::uint32_t key[N];
  std::uint64_t all = 0;
  std::uint64_t sum = 0;
  std::uint64_t keys = 0;
  for (std::uint32_t i = 0; i < N; ++i) {
    info[i] = tables.info[cards[i]];
    all |= info[i];
    sum += info[i];
    key[i] = static_cast<std::uint32_t>(info[i] >> 42) & 63u;
    keys |= std::uint64_t{1} << key[i];
  }
  if ((all & Tables::BAD) != 0) [[unlikely]] {
    out = CompactHand{};
    return false;
  }
  const auto suits = static_cast<std::uint32_t>(all >> 48) & 15u;
  // One suit, fewer than three natural cards, or a card given twice.
  if ((suits & (suits - 1)) == 0 || ((sum >> Tables::JOKER_COUNTER) & 7u) > 2 || repeats(keys)) [[unlikely]] {
    evaluateStepwise(cards, out);
    return true;
  }
  tables.totalOf(sum, out.totalRanks);

  // The keys' bit set read from the low end is the evaluation order; each
  // card's hand position and the low bits of its code go to its place in the
  // ranking, whose high bits are the played ranks of the total.
  std::uint8_t positionOfKey[64];
  for (std::uint32_t i = 0; i < N; ++i)
    positionOfKey[key[i]] = static_cast<std::uint8_t>(i);
  std::uint32_t sortedKeys[N];
  std::uint32_t index = 0;
  std::uint64_t rest = keys;
  for (std::uint32_t j = 0; j < N; ++j) {
    sortedKeys[j] = static_cast<std::uint32_t>(std::countr_zero(rest));
    rest &= rest - 1;
    index += tables.share[j * 64 + sortedKeys[j]];
  }
  const std::uint32_t places = tables.placesOfPattern[index];
  std::uint64_t sorted = 0;
  std::uint64_t byRank = 0;
  std::uint64_t lows = 0;
  for (std::uint32_t j = 0; j < N; ++j) {
    const std::uint64_t at = positionOfKey[sortedKeys[j]];
    const std::uint32_t place = 8 * ((places >> (3 * j)) & 7u);
    sorted |= at << (8 * j);
    byRank |= at << place;
    lows |= ((info[at] >> 52) & 7u) << place;
  }
  const std::uint64_t played =
      byteSwap(std::uint64_t{out.totalRanks[0] & 0xFFFFFFu} << 40 | std::uint64_t{out.totalRanks[1]} << 8);
  storeBytes(out.sorted, sorted);
  storeBytes(out.byRank, byRank);
  storeBytes(out.codes, (played & 0xF0F0F0F0F0ull) | lows);
  const auto category = static_cast<std::uint8_t>(out.totalRanks[0] >> 24);
  out.category = category;
  out.highlightCount = tables.highlightCount[category];
  out.hasHighlight = tables.hasHighlight[category];
  out.hasKicker = tables.hasKicker[category];
  return true;
}

}  // namespace poker
