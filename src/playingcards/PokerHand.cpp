/*
 * Turns five card objects into card bytes, lets evaluateCompact rank them, and keeps the outcome
 * in mResult. That outcome names cards by their position in the hand, so the list getters map
 * positions back to the card objects through evaluatedHand and listOf. They give nothing once the
 * hand no longer holds the very objects that were evaluated. Comparison needs only the fold flags
 * and the two total rank words, so it still works after the hand has changed. calc must succeed
 * before the getters have any cards to return.
 */
#include "playingcards/PokerHand.h"

#include <algorithm>
#include <cstdio>

#include "Translate.h"

namespace poker {

namespace {

// Position in evaluation order: rank descending, suit ascending, jokers last
// (joker 1 before joker 2); anything that is no playing card after them.
int sortKey(const Card& card) {
  // Jokers are handled first because the suit check below would treat them as no playing card.
  // Natural cards take 0 (ace of suit 0) to 51 (two of suit 3), jokers 1 and 2 take 53 and 54, and
  // anything else takes 100.
  if (card.mSuit == Card::CARD_SUIT_JOKER) return 52 + card.mNumber;
  const std::int32_t rank = card.getRank();
  if (rank < 2 || card.mSuit < 0 || card.mSuit > 3) return 100;
  return (14 - rank) * 4 + card.mSuit;
}

// Card bytes by (suit & 7) * 16 + (number & 15).
constexpr std::array<CardByte, 128> BYTE_OF = [] {
  // Eight suits of 16 numbers fill the 128 entries, so suit 3 with number 12 is entry 60. Every
  // masked index has an entry, and evaluate can read the table without a range check.
  std::array<CardByte, 128> bytes{};
  for (std::int32_t suit = 0; suit < 8; ++suit)
    for (std::int32_t number = 0; number < 16; ++number)
      bytes[static_cast<std::size_t>(suit * 16 + number)] = cardByte(number, suit);
  return bytes;
}();

std::string hex(std::uint32_t v, int width) {
  // A 32-bit value has at most eight hex digits, so the buffer is large enough for the widths 1
  // and 8 used here.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*x", width, v);
  return buf;
}

}  // namespace

std::string PokerHand::getHandRankName(std::int32_t handRank) {
  if (handRank < 0 || handRank >= HAND_RANK_COUNT) return {};
  return _(HAND_RANK_TABLE[static_cast<std::size_t>(handRank)]);
}

// mEvaluated keeps its old pointers, which does no harm because evaluatedHand gives up as soon as
// mHasLists is false.
void PokerHand::reset() {
  mIsFold = false;
  mOrigCards = nullptr;
  mOwnsCards = false;
  mOwnCards.clear();
  mHasLists = false;
  mResult = CompactHand{};
}

bool PokerHand::calc(const CardList& cards, bool isFold) {
  if (isFold) {
    mIsFold = true;
    return true;
  }
  // Clears the fold flag and the earlier result first, so a hand that fails below does not keep
  // the previous ranking.
  reset();
  // The size test has to come first, since evaluate reads five entries without checking the
  // length.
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
  // Ownership is a flag and not a pointer to mOwnCards, so a copied evaluation refers to its own
  // list instead of the list inside the object it was copied from.
  mOwnsCards = true;
  return true;
}

bool PokerHand::calcByCardsStr(std::string_view text) {
  CardList cards;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(' ', start);
    // At the last part end is npos, which substr takes as "up to the end". With a blank at
    // position 2, the first part is characters 0 and 1 and the next starts at 3. Two blanks in a
    // row make an empty part that still counts as a card, so the size check in calc then sees one
    // card too many.
    const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
    cards.push_back(Card::create(Card::getNumberFromCardStr(part), Card::getSuitFromCardStr(part)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return calc(std::move(cards));
}

bool PokerHand::evaluate(const CardList& cards) {
  CardByte bytes[CARDS_LENGTH];
  std::uint32_t outside = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(CARDS_LENGTH); ++i) {
    const Card* card = cards[i].get();
    if (!card) return false;
    mEvaluated[i] = card;
    const auto number = static_cast<std::uint32_t>(card->mNumber);
    const auto suit = static_cast<std::uint32_t>(card->mSuit);
    // Collects the bits that the masks in the next line cut off. Number 17 would otherwise be read
    // as 1, since 17 & 15 is 1, but 17 >> 4 leaves a 1 here. Negative values become large unsigned
    // ones and are caught the same way.
    outside |= (suit >> 3) | (number >> 4);
    bytes[i] = BYTE_OF[(suit & 7u) * 16u + (number & 15u)];
  }
  // One byte that stands for no card is enough to make evaluateCompact reject the whole hand, so
  // the loop needs no early exit for bad values.
  if (outside != 0) bytes[0] = NO_CARD_BYTE;
  mHasLists = evaluateCompact(bytes, mResult);
  return mHasLists;
}

int PokerHand::compareTotalRanks(const PokerHand& a, const PokerHand& b) {
  // Fold flags are settled before the ranks, because a folded hand still holds its last result.
  // Two folded hands are equal.
  if (a.mIsFold || b.mIsFold) return a.mIsFold == b.mIsFold ? 0 : (a.mIsFold ? -1 : 1);
  // The first word decides and the second is read only when the first words are equal: (5, 1)
  // beats (4, 9).
  for (std::size_t w = 0; w < 2; ++w)
    if (a.mResult.totalRanks[w] != b.mResult.totalRanks[w])
      return a.mResult.totalRanks[w] > b.mResult.totalRanks[w] ? 1 : -1;
  return 0;
}

void PokerHand::sortCards(CardList& cards) {
  // Null entries get 101 and end up behind everything else. The stable sort keeps cards with equal
  // keys in the order they came in.
  auto keyOf = [](const CardPtr& card) { return card ? sortKey(*card) : 101; };
  std::stable_sort(cards.begin(), cards.end(), [&](const CardPtr& a, const CardPtr& b) { return keyOf(a) < keyOf(b); });
}

const CardList* PokerHand::evaluatedHand() const {
  if (!mHasLists) return nullptr;
  const CardList* hand = mOwnsCards ? &mOwnCards : mOrigCards;
  if (hand == nullptr || hand->size() != mEvaluated.size()) return nullptr;
  // Compares object identity, not card values: a replaced or reordered card makes the evaluation's
  // positions wrong, so the hand is then treated as gone. The recorded pointers are compared but
  // not followed.
  for (std::size_t i = 0; i < mEvaluated.size(); ++i)
    if ((*hand)[i].get() != mEvaluated[i]) return nullptr;
  return hand;
}

// Takes the half-open range from..to of the positions: with positions 3, 1, 4, 0, 2 the range 0 to
// 2 gives the cards at 3 and 1 of the hand.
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
  if (!mResult.hasHighlight) return std::nullopt;
  return listOf(mResult.byRank, 0, mResult.highlightCount);
}

std::optional<CardList> PokerHand::getAICardsKicker() const {
  if (!mResult.hasKicker) return std::nullopt;
  // The kickers are what follows the highlighted cards in byRank, so a highlight of two cards
  // leaves entries 2, 3 and 4.
  return listOf(mResult.byRank, mResult.highlightCount, CARDS_LENGTH);
}

std::optional<CardList> PokerHand::getOrigCards() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return std::nullopt;
  return *hand;
}

std::optional<CardList> PokerHand::getSortedCards() const {
  return listOf(mResult.sorted, 0, CARDS_LENGTH);
}

std::optional<CardList> PokerHand::getCardsByRank() const {
  return listOf(mResult.byRank, 0, CARDS_LENGTH);
}

std::vector<std::int32_t> PokerHand::getCardRanks() const {
  // Tests mHasLists alone, because the codes are stored in mResult and stay readable after the
  // hand has changed.
  if (!mHasLists) return {};
  return {mResult.codes.begin(), mResult.codes.begin() + CARDS_LENGTH};
}

std::vector<std::int32_t> PokerHand::getCardsHist() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return {};
  // Fifteen slots let a rank up to 14 serve directly as the index. Jokers are left out, so the
  // counts can add up to less than five.
  std::vector<std::int32_t> hist(15, 0);
  for (const CardPtr& card : *hand)
    if (!card->isJoker()) ++hist[static_cast<std::size_t>(card->getRank())];
  return hist;
}

std::vector<std::int32_t> PokerHand::getSuitsHist() const {
  const CardList* hand = evaluatedHand();
  if (hand == nullptr) return {};
  // Jokers are counted here, unlike in getCardsHist.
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
    // Ranks arrive from high to low and go in front of the first one with a smaller count, so
    // equal counts keep the higher rank first. For 13, 9, 9, 5, 5 the list grows from 13 to 9, 13
    // and then to 9, 5, 13.
    auto at =
        std::find_if(out.begin(), out.end(), [&](std::int32_t r) { return hist[static_cast<std::size_t>(r)] < n; });
    out.insert(at, rank);
  }
  return out;
}

std::string PokerHand::printPokerHand(bool isShort) const {
  std::string out = "Hand:";
  if (mIsFold) {
    // A folded hand shows the fold name, a slash and then the category last evaluated, which
    // folding leaves in place.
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
    // A list that is not available leaves just its label, so the printout keeps the same lines for
    // every hand.
    if (!items) return;
    for (const CardPtr& card : *items) {
      out += ' ';
      out += card->print();
    }
  };
  // In hex the two halves of a card code can be read apart: an ace of suit 0 has rank 14 and low
  // bits 4, which prints as "e4".
  numbers("mCardRanks", getCardRanks(), true);
  cards("mCardsByRank", getCardsByRank());
  numbers("mCardsByMatch", getCardsByMatch(), false);
  numbers("mCardsHist", getCardsHist(), false);
  numbers("mSuitsHist", getSuitsHist(), false);
  cards("mOrigCards  ", getOrigCards());
  cards("mSortedCards", getSortedCards());
  cards("mCardsKicker", getAICardsKicker());
  out += "\nmTotalRanks: ";
  // Padding to eight digits gives both words a fixed width, so printed total ranks can be compared
  // digit by digit.
  out += hex(mResult.totalRanks[0], 8);
  out += ' ';
  out += hex(mResult.totalRanks[1], 8);
  return out;
}

}  // namespace poker
