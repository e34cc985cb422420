#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playingcards/Card.h"
#include "playingcards/CompactHand.h"

namespace poker {

// The evaluator of one five-card hand, jokers wild: category, ranking order
// with card codes, highlight and kicker cards, and a two-word total rank by
// which any two hands compare.
//
// A card code is one byte: high four bits the rank the card plays (2-14; the
// ace plays 1 in the five-high straight; a joker plays the rank it fills, and
// 0 in a flush), low four bits 4 - suit index (joker 0).
//
// The evaluation refers to the hand it is given rather than copying its
// shared card pointers: a seat's own list outlives the seat's evaluation. A
// list handed over as a temporary, and the cards calcByCardsStr makes, are
// kept by the evaluator itself. Every other card list is recorded as
// positions into the hand, so calc allocates nothing and touches no ownership
// counts; the getters hand out the hand's own card objects as lists, and only
// while the hand still holds the cards evaluated (after changing it, evaluate
// again). A list that is "none" comes back as std::nullopt. The printout-only
// counts (cards per rank and per suit, ranks by count) are worked out when
// asked for.
class PokerHand {
 public:
  static constexpr std::int32_t HAND_RANK_NONE = 0;
  static constexpr std::int32_t HAND_RANK_HIGH_CARD = 1;
  static constexpr std::int32_t HAND_RANK_ONE_PAIR = 2;
  static constexpr std::int32_t HAND_RANK_TWO_PAIR = 3;
  static constexpr std::int32_t HAND_RANK_THREE_OF_A_KIND = 4;
  static constexpr std::int32_t HAND_RANK_STRAIGHT = 5;
  static constexpr std::int32_t HAND_RANK_FLUSH = 6;
  static constexpr std::int32_t HAND_RANK_FULL_HOUSE = 7;
  static constexpr std::int32_t HAND_RANK_FOUR_OF_A_KIND = 8;
  static constexpr std::int32_t HAND_RANK_ST_FLUSH = 9;
  static constexpr std::int32_t HAND_RANK_ROYAL_ST_FLUSH_WILD = 10;
  static constexpr std::int32_t HAND_RANK_FIVE_OF_A_KIND = 11;
  static constexpr std::int32_t HAND_RANK_ROYAL_ST_FLUSH_NATURAL = 12;
  static constexpr std::int32_t HAND_RANK_COUNT = 13;
  static constexpr std::int32_t CARDS_LENGTH = 5;

  // Message ids of the category names, indexed by category.
  static constexpr std::array<std::string_view, HAND_RANK_COUNT> HAND_RANK_TABLE = {
      "フォールド",
      "ノーペア",
      "ワンペア",
      "ツーペア",
      "スリーカード",
      "ストレート",
      "フラッシュ",
      "フルハウス",
      "フォーカード",
      "ストレートフラッシュ",
      "ロイヤルストレートフラッシュ(ワイルド)",
      "ファイブカード",
      "ロイヤルストレートフラッシュ"};

  // The catalogue text of a category's name ("" for a value outside 0-12).
  [[nodiscard]] static std::string getHandRankName(std::int32_t handRank);

  PokerHand() { reset(); }

  void reset();
  // Evaluates the hand. A folded evaluation only sets the fold flag and keeps
  // the last result. Returns false (category 0) unless the hand is exactly
  // five playing cards (a natural card or joker 1 or 2 each).
  // The list given by reference must outlive the use of this evaluation's
  // card lists (a seat's own hand does); a temporary list is taken over.
  bool calc(const CardList& cards, bool isFold = false);
  bool calc(CardList&& cards, bool isFold = false);
  bool calc(const CardList&& cards, bool isFold = false) { return calc(CardList(cards), isFold); }
  // Evaluates card strings separated by single blanks, as fresh cards.
  bool calcByCardsStr(std::string_view text);

  // 1 when a ranks higher, -1 when lower, 0 when equal; a folded hand loses to
  // every unfolded one.
  [[nodiscard]] static int compareTotalRanks(const PokerHand& a, const PokerHand& b);
  // Evaluation order: own rank descending (jokers last), then suit index.
  static void sortCards(CardList& cards);

  [[nodiscard]] std::int32_t getHandRank() const { return mResult.category; }
  // For a folded hand, the name of the category last evaluated.
  [[nodiscard]] std::string getHandName() const { return getHandRankName(mResult.category); }
  [[nodiscard]] bool isFold() const { return mIsFold; }
  [[nodiscard]] std::int32_t getCardsLength() const { return mCardsLength; }
  [[nodiscard]] bool isRankSuit() const { return mIsRankSuit; }
  [[nodiscard]] bool isRankJokerWeak() const { return mIsRankJokerWeak; }
  [[nodiscard]] std::optional<CardList> getHighlightCards() const;
  [[nodiscard]] std::optional<CardList> getAICardsKicker() const;
  // The first card code of the ranking, 0 when there is none.
  [[nodiscard]] std::int32_t getMostStrongCardRank() const { return mHasLists ? mResult.codes[0] : 0; }
  [[nodiscard]] std::optional<CardList> getOrigCards() const;
  [[nodiscard]] std::optional<CardList> getSortedCards() const;
  [[nodiscard]] std::optional<CardList> getCardsByRank() const;
  // Empty when there is no evaluation.
  [[nodiscard]] std::vector<std::int32_t> getCardRanks() const;
  [[nodiscard]] std::vector<std::int32_t> getCardsHist() const;
  [[nodiscard]] std::vector<std::int32_t> getSuitsHist() const;
  [[nodiscard]] std::vector<std::int32_t> getCardsByMatch() const;
  [[nodiscard]] const std::array<std::uint32_t, 2>& getTotalRanks() const { return mResult.totalRanks; }

  [[nodiscard]] std::string printPokerHand(bool isShort = false) const;

 private:
  bool mIsFold = false;
  std::int32_t mCardsLength = CARDS_LENGTH;
  // Fixed: suits take no part in the total rank, and a joker ranks below a
  // natural card that plays the same rank.
  bool mIsRankSuit = false;
  bool mIsRankJokerWeak = true;
  // The evaluated hand: the caller's list, or mOwnCards when mOwnsCards.
  const CardList* mOrigCards = nullptr;
  CardList mOwnCards;
  bool mOwnsCards = false;
  // The card objects evaluated, by position, to tell whether the hand still
  // holds them.
  std::array<const Card*, CARDS_LENGTH> mEvaluated{};

  using Positions = std::array<std::uint8_t, 8>;

  // The evaluated hand while it still holds the cards evaluated, else null.
  [[nodiscard]] const CardList* evaluatedHand() const;
  [[nodiscard]] std::optional<CardList> listOf(const Positions& positions, std::size_t from, std::size_t to) const;

  // Fill everything but the hand itself from cards; false when they are not
  // five playing cards.
  bool evaluate(const CardList& cards);

  // True when mResult describes mOrigCards (an evaluation succeeded).
  bool mHasLists = false;
  CompactHand mResult;
};

}  // namespace poker
