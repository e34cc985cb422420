#include "playingcards/PokerHand.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "Translate.h"

namespace poker {

namespace {

constexpr std::uint8_t JOKER_SUIT = static_cast<std::uint8_t>(Card::CARD_SUIT_JOKER);

bool isPlayingCard(const CardPtr& card) {
  if (!card) return false;
  if (card->mSuit == Card::CARD_SUIT_JOKER) return card->mNumber == 1 || card->mNumber == 2;
  return card->mSuit >= Card::CARD_SUIT_SPADE && card->mSuit <= Card::CARD_SUIT_CLUB && card->mNumber >= 1 &&
         card->mNumber <= 13;
}

// Position in evaluation order: rank descending, suit ascending, jokers last
// (joker 1 before joker 2); anything that is no playing card after them.
int sortKey(const Card& card) {
  if (card.mSuit == Card::CARD_SUIT_JOKER) return 52 + card.mNumber;
  const std::int32_t rank = card.getRank();
  if (rank < 2 || card.mSuit < 0 || card.mSuit > 3) return 100;
  return (14 - rank) * 4 + card.mSuit;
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
  bool playable = cards.size() == static_cast<std::size_t>(CARDS_LENGTH);
  for (std::size_t i = 0; playable && i < cards.size(); ++i)
    playable = isPlayingCard(cards[i]);
  if (!playable) {
    mOrigCards.clear();
    return false;
  }
  if (mOrigCards.size() == cards.size()) {
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (mOrigCards[i] != cards[i]) mOrigCards[i] = cards[i];
  } else {
    mOrigCards.assign(cards.begin(), cards.end());
  }
  evaluate();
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

void PokerHand::evaluate() {
  constexpr int N = CARDS_LENGTH;
  std::uint8_t key[N];
  for (int i = 0; i < N; ++i)
    key[i] = static_cast<std::uint8_t>(sortKey(*mOrigCards[static_cast<std::size_t>(i)]));

  // Stable insertion sort of the positions: equal cards (typed twice) keep
  // their order.
  std::uint8_t so[N] = {0, 1, 2, 3, 4};
  for (int i = 1; i < N; ++i) {
    const std::uint8_t v = so[i];
    int j = i;
    for (; j > 0 && key[so[j - 1]] > key[v]; --j)
      so[j] = so[j - 1];
    so[j] = v;
  }

  // Rank and suit in evaluation order; jokers are the last nj cards.
  std::uint8_t R[N];
  std::uint8_t S[N];
  int nj = 0;
  for (int i = 0; i < N; ++i) {
    const std::uint8_t k = key[so[i]];
    mSorted[static_cast<std::size_t>(i)] = so[i];
    if (k >= 52) {
      R[i] = 0;
      S[i] = JOKER_SUIT;
      ++nj;
    } else {
      R[i] = static_cast<std::uint8_t>(14 - k / 4);
      S[i] = static_cast<std::uint8_t>(k % 4);
    }
  }
  const int nn = N - nj;

  mCardsHist.fill(0);
  mSuitsHist.fill(0);
  std::uint32_t rankMask = 0;
  std::uint32_t suitMask = 0;
  for (int i = 0; i < nn; ++i) {
    ++mCardsHist[R[i]];
    ++mSuitsHist[S[i]];
    rankMask |= 1u << R[i];
    suitMask |= 1u << S[i];
  }
  mSuitsHist[4] = static_cast<std::uint8_t>(nj);

  std::uint8_t used = 0;  // bits of evaluation-order indexes already ranked
  int count = 0;
  auto add = [&](int i, int code) {
    used = static_cast<std::uint8_t>(used | (1u << i));
    mByRank[static_cast<std::size_t>(count)] = so[i];
    mCardRanks[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(code);
    ++count;
  };
  auto ownCode = [&](int i) { return R[i] * 16 + (4 - S[i]); };
  auto highlightAll = [&]() {
    mHasHighlight = true;
    mHighlightCount = N;
    mHighlight = mByRank;
  };

  // The highest straight top whose five places hold every natural card; the
  // jokers fill the free places. Only distinct ranks can make a straight.
  int top = 0;
  if (std::popcount(rankMask) == nn) {
    if (nn == 0) {
      top = 14;
    } else {
      const int hi = 31 - std::countl_zero(rankMask);
      const int lo = std::countr_zero(rankMask);
      if (hi - lo <= 4) {
        top = std::min(14, lo + 4);
      } else if ((rankMask >> 14) & 1u) {
        const std::uint32_t low = (rankMask & ~(1u << 14)) | 2u;  // the ace plays 1
        if (31 - std::countl_zero(low) <= 5) top = 5;
      }
    }
  }
  auto buildStraight = [&]() {
    int idxOfRank[15] = {};
    for (int i = 0; i < nn; ++i)
      idxOfRank[R[i]] = i;
    int joker = nn;
    for (int p = top; p > top - 5; --p) {
      const int rank = p == 1 ? 14 : p;
      if ((rankMask >> rank) & 1u) {
        const int i = idxOfRank[rank];
        add(i, p * 16 + (4 - S[i]));
      } else {
        add(joker++, p * 16);
      }
    }
    highlightAll();
  };

  const bool oneSuit = std::popcount(suitMask) <= 1;
  int category = HAND_RANK_NONE;
  if (oneSuit && top != 0) {
    category = top != 14 ? HAND_RANK_ST_FLUSH
               : nj == 0 ? HAND_RANK_ROYAL_ST_FLUSH_NATURAL
                         : HAND_RANK_ROYAL_ST_FLUSH_WILD;
    buildStraight();
  } else {
    // The two leading entries of the ranks by count, then by rank.
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    for (std::uint32_t m = rankMask; m != 0;) {
      const int r = 31 - std::countl_zero(m);
      m &= ~(1u << r);
      const int c = mCardsHist[static_cast<std::size_t>(r)];
      if (c > c1) {
        c2 = c1;
        r2 = r1;
        c1 = c;
        r1 = r;
      } else if (c > c2) {
        c2 = c;
        r2 = r;
      }
    }
    // Jokers join the first group only, and only when they make it exactly.
    int s1 = 0, s2 = 0;
    const int g1 = c1 + nj;
    if (g1 == 5) {
      category = HAND_RANK_FIVE_OF_A_KIND, s1 = 5;
    } else if (g1 == 4) {
      category = HAND_RANK_FOUR_OF_A_KIND, s1 = 4;
    } else if (g1 == 3 && c2 == 2) {
      category = HAND_RANK_FULL_HOUSE, s1 = 3, s2 = 2;
    } else if (oneSuit) {
      category = HAND_RANK_FLUSH;
    } else if (top != 0) {
      category = HAND_RANK_STRAIGHT;
    } else if (g1 == 3) {
      category = HAND_RANK_THREE_OF_A_KIND, s1 = 3;
    } else if (g1 == 2 && c2 == 2) {
      category = HAND_RANK_TWO_PAIR, s1 = 2, s2 = 2;
    } else if (g1 == 2) {
      category = HAND_RANK_ONE_PAIR, s1 = 2;
    } else {
      category = HAND_RANK_HIGH_CARD;
    }

    if (s1 > 0) {
      int taken = 0;
      for (int i = 0; i < nn && taken < c1; ++i)
        if (R[i] == r1) add(i, r1 * 16 + (4 - S[i])), ++taken;
      for (int i = nn; i < N && taken < s1; ++i)
        add(i, r1 * 16), ++taken;
      for (int i = 0, t2 = 0; i < nn && t2 < s2; ++i)
        if (R[i] == r2) add(i, r2 * 16 + (4 - S[i])), ++t2;
      mHasHighlight = true;
      mHighlightCount = static_cast<std::uint8_t>(count);
      mHighlight = mByRank;
      mHasKicker = true;
      mKickerCount = 0;
      for (int i = 0; i < N; ++i) {
        if ((used >> i) & 1u) continue;
        mKicker[mKickerCount++] = so[i];
        add(i, ownCode(i));
      }
    } else if (category == HAND_RANK_STRAIGHT) {
      buildStraight();
    } else {
      // Flush or high card: evaluation order with own codes (a joker: 0, so
      // it is the lowest flush card).
      for (int i = 0; i < N; ++i)
        add(i, ownCode(i));
      if (category == HAND_RANK_FLUSH) highlightAll();
    }
  }

  mHandRank = category;
  mHasLists = true;
  const auto& c = mCardRanks;
  mTotalRanks[0] =
      static_cast<std::uint32_t>(category) << 24 | adjusted(c[0]) << 16 | adjusted(c[1]) << 8 | adjusted(c[2]);
  mTotalRanks[1] = adjusted(c[3]) << 24 | adjusted(c[4]) << 16;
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

CardList PokerHand::listOf(const Positions& positions, std::size_t count) const {
  CardList out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(mOrigCards[positions[i]]);
  return out;
}

std::optional<CardList> PokerHand::getHighlightCards() const {
  if (!mHasLists || !mHasHighlight) return std::nullopt;
  return listOf(mHighlight, mHighlightCount);
}

std::optional<CardList> PokerHand::getAICardsKicker() const {
  if (!mHasLists || !mHasKicker) return std::nullopt;
  return listOf(mKicker, mKickerCount);
}

std::optional<CardList> PokerHand::getOrigCards() const {
  if (!mHasLists) return std::nullopt;
  return mOrigCards;
}

std::optional<CardList> PokerHand::getSortedCards() const {
  if (!mHasLists) return std::nullopt;
  return listOf(mSorted, CARDS_LENGTH);
}

std::optional<CardList> PokerHand::getCardsByRank() const {
  if (!mHasLists) return std::nullopt;
  return listOf(mByRank, CARDS_LENGTH);
}

std::vector<std::int32_t> PokerHand::getCardRanks() const {
  if (!mHasLists) return {};
  return {mCardRanks.begin(), mCardRanks.end()};
}

std::vector<std::int32_t> PokerHand::getCardsHist() const {
  if (!mHasLists) return {};
  return {mCardsHist.begin(), mCardsHist.end()};
}

std::vector<std::int32_t> PokerHand::getSuitsHist() const {
  if (!mHasLists) return {};
  return {mSuitsHist.begin(), mSuitsHist.end()};
}

std::vector<std::int32_t> PokerHand::getCardsByMatch() const {
  std::vector<std::int32_t> out;
  if (!mHasLists) return out;
  for (std::int32_t rank = 14; rank >= 2; --rank) {
    const std::uint8_t n = mCardsHist[static_cast<std::size_t>(rank)];
    if (n == 0) continue;
    auto at = std::find_if(out.begin(), out.end(),
                           [&](std::int32_t r) { return mCardsHist[static_cast<std::size_t>(r)] < n; });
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
