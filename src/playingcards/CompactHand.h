#pragma once

#include <array>
#include <cstdint>

namespace poker {

// A card as one byte, the deck's own card index: 0-51 the natural cards as
// suit index * 13 + number - 1 (number 1 the ace), 52 and 53 jokers 1 and 2.
// Any other value is no playing card.
using CardByte = std::uint8_t;
inline constexpr CardByte NO_CARD_BYTE = 0xFF;

// The byte of a card given by number and suit (as Card holds them), or
// NO_CARD_BYTE.
[[nodiscard]] constexpr CardByte cardByte(std::int32_t number, std::int32_t suit) {
  if (suit == 4) return number == 1 || number == 2 ? static_cast<CardByte>(51 + number) : NO_CARD_BYTE;
  if (suit < 0 || suit > 3 || number < 1 || number > 13) return NO_CARD_BYTE;
  return static_cast<CardByte>(suit * 13 + number - 1);
}

// The evaluation of five card bytes: what PokerHand reports, with every card
// list as positions 0-4 into the hand. Bytes 5-7 of the arrays are 0.
struct CompactHand {
  std::array<std::uint32_t, 2> totalRanks{};
  // The hand in evaluation order: rank descending, suit ascending, jokers last.
  std::array<std::uint8_t, 8> sorted{};
  // The ranking, and the card code of each of its places.
  std::array<std::uint8_t, 8> byRank{};
  std::array<std::uint8_t, 8> codes{};
  std::uint8_t category = 0;
  // The highlight is byRank[0, highlightCount); the kickers are the rest.
  std::uint8_t highlightCount = 0;
  bool hasHighlight = false;
  bool hasKicker = false;
};

// The part of an evaluation by which hands compare: the two total rank words
// (the category is the top byte of the first).
struct CompactRank {
  std::array<std::uint32_t, 2> totalRanks{};
  [[nodiscard]] std::uint8_t category() const { return static_cast<std::uint8_t>(totalRanks[0] >> 24); }
};

// The total rank of five card bytes, exactly as evaluateCompact gives it, from
// one hashed lookup of the ranks (one suit is worked out apart). False (and 0)
// when a byte is no playing card.
bool rankCompact(const CardByte* cards, CompactRank& out);

// Evaluates five card bytes, jokers wild, without allocating. Returns false
// (and a category of 0) when a byte is no playing card. A card given more
// than once is evaluated as given (five of a kind from one card is possible),
// on a slower step-by-step path.
bool evaluateCompact(const CardByte* cards, CompactHand& out);

}  // namespace poker
