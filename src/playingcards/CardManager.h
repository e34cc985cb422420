#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/Card.h"

namespace poker {

class Player;
class PlayerManager;

// The physical cards of one engine: the 54 card objects, the stock a round is
// dealt from (its top is the END of the list), the pile of cards handed in at
// exchanges, the deal and the card lookups.
class CardManager {
 public:
  static constexpr std::int32_t CARD_NUM = 52;
  static constexpr std::int32_t JOKER_NUM = 2;

  CardManager();
  CardManager(const CardManager&) = delete;
  CardManager& operator=(const CardManager&) = delete;

  // The seats the deal and the printout go to (PlayerManager wires itself in).
  void setPlayerManager(PlayerManager* playerManager) { mPlayerManager = playerManager; }
  [[nodiscard]] PlayerManager* getPlayerManager() const { return mPlayerManager; }

  void resetGame() {}
  // Empties the stock and the used pile; clears every joker's behave fields.
  void resetRound();
  // The first 52 + jokerNum cards (jokerNum clamped to 0-2) into the stock, shuffled.
  void initStockCards(std::int32_t jokerNum);
  // n draws from Rand, one per position: swap i with |r rem n|.
  static void shuffle(CardList& cards);
  // The same kind of shuffle with draws seeded by the cards and their order
  // alone: the result depends on nothing but the list.
  static void shuffleByContent(CardList& cards);
  // Five cards to every seat, one at a time, starting after the dealer.
  void dealToPlayerAll();
  // Replaces the cards (in hand order) in the player's hand with cards from the
  // top of the stock; each new card takes the place of the one handed in, which
  // goes to the used pile. When the stock is short, the used pile is shuffled
  // (shuffleByContent) under it first; when even that is not enough, the exchange stops at the
  // cards available. It also stops at a card the hand does not hold. Returns
  // the new cards; an empty list or one starting with the pass card gives none.
  CardList doChange(const CardList& cards, Player& player);
  // Stock plus used pile: how many cards an exchange can draw.
  [[nodiscard]] std::size_t getDrawableNum() const { return mStockCards.size() + mUsedCards.size(); }

  // By rank (a joker with its behave card's rank, else 0), then suit index;
  // descending reverses both.
  static void sortCards(CardList& cards, bool ascending = true);

  [[nodiscard]] static CardPtr findCard(std::int32_t number, std::int32_t suit, const CardList& list);
  // Only strings of 3 or 8 characters; an 8-character joker string matches the plain joker.
  [[nodiscard]] static CardPtr findCardFromString(std::string_view str, const CardList& list);
  // Nothing for no or an empty array, or (strict) for a string that finds no
  // card; the pass-card list when the first string is "pass".
  [[nodiscard]] static std::optional<CardList> findCardsFromStringArray(const std::vector<std::string_view>& strs,
                                                                        const CardList& list, bool isContain = false);
  [[nodiscard]] std::optional<CardList> findCardsFromStringArray(const std::vector<std::string_view>& strs,
                                                                 bool isContain = false) const {
    return findCardsFromStringArray(strs, mAllCards, isContain);
  }
  // The text split at single spaces, then as the array form.
  [[nodiscard]] static std::optional<CardList> findCardsFromString(std::string_view text, const CardList& list);
  [[nodiscard]] std::optional<CardList> findCardsFromString(std::string_view text) const {
    return findCardsFromString(text, mAllCards);
  }

  void makeDiscardableCardsLists() {}
  // The same list when it starts with the pass card, nothing otherwise.
  [[nodiscard]] static std::optional<CardList> matchCardsFromDiscardableCardsLists(const CardList* cards,
                                                                                   bool isContain = false);
  [[nodiscard]] static std::optional<CardList> matchCardsFromSelectableCardsLists(const CardList* cards,
                                                                                  bool isContain = false);

  // Card strings joined by single spaces; "なし" for an empty list.
  [[nodiscard]] static std::string printCards(const CardList& cards);
  // printCards(cards) added to the end of out.
  static void appendCards(std::string& out, const CardList& cards);
  // The table listing: every seat with its money, hand and evaluation.
  [[nodiscard]] std::string print() const;
  [[nodiscard]] std::string printTe() const { return {}; }

  // The target emptied (unless append), then filled with the deck's own cards
  // named by the strings; false when the array is no array or a string names
  // no card of the deck.
  bool copyCardsFromStringArray(CardList& target, const nlohmann::json& array, bool append = false) const;

  [[nodiscard]] nlohmann::json save() const;
  // Stock and used pile from their strings (a pile naming a card not in the
  // deck stays empty), then the joker count. False for a malformed record.
  bool load(const nlohmann::json& obj);

  [[nodiscard]] const CardList& getAllCards() const { return mAllCards; }
  [[nodiscard]] const CardList& getStockCards() const { return mStockCards; }
  [[nodiscard]] CardList& getStockCards() { return mStockCards; }
  [[nodiscard]] const CardList& getUsedCards() const { return mUsedCards; }
  [[nodiscard]] std::int32_t getJokerNum() const { return mJokerNum; }

 private:
  void createAllCards();
  // The used pile, shuffled by content, under the stock.
  void refillStock();

  PlayerManager* mPlayerManager = nullptr;
  CardList mAllCards;
  CardList mStockCards;
  CardList mUsedCards;
  std::int32_t mJokerNum = 0;
};

}  // namespace poker
