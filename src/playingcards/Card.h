#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace poker {

class Card;

// Lists of cards hold shared pointers: the deck owns its 54 card objects and
// the stock, the hands and the evaluators share those same objects, so a card
// keeps its identity wherever it moves. Cards made from text (an evaluation of
// typed card strings) are fresh objects owned by whoever made them.
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

// One playing card of the 54-card deck, or the pass card; a joker may record
// the card it behaves as.
class Card {
 public:
  static constexpr std::int32_t CARD_SUIT_SPADE = 0;
  static constexpr std::int32_t CARD_SUIT_HEART = 1;
  static constexpr std::int32_t CARD_SUIT_DIAMOND = 2;
  static constexpr std::int32_t CARD_SUIT_CLUB = 3;
  static constexpr std::int32_t CARD_SUIT_JOKER = 4;
  static constexpr std::int32_t CARD_RANK_INIT = -100;
  static constexpr std::int32_t CARD_NUMBER_INIT = -100;
  static constexpr std::int32_t CARD_JOKER_BEHAVE_NUM_INIT = 0;
  static constexpr std::int32_t CARD_JOKER_BEHAVE_SUIT_INIT = -1;
  static constexpr std::int32_t PATH_CARD_ID = -1;
  static constexpr std::string_view SUIT_CHARS = "SHDCJ";
  // UTF-8 symbols by suit value; the joker keeps its letter.
  static constexpr std::array<std::string_view, 5> SUIT_UNI_CHARS = {"\u2660", "\u2665", "\u2666", "\u2663", "J"};
  // Rank by number; index 14 and 15 are where jokers 1 and 2 are looked up.
  static constexpr std::array<std::int32_t, 16> RANK_TABLE = {0, 14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0};

  Card() = default;
  Card(std::int32_t number, std::int32_t suit, std::int32_t idx = -1) { initCard(number, suit, idx); }

  std::int32_t mNumber = CARD_NUMBER_INIT;
  std::int32_t mSuit = -1;
  std::int32_t mIdx = -1;
  std::int32_t mJokerBehaveNumber = CARD_JOKER_BEHAVE_NUM_INIT;
  std::int32_t mJokerBehaveSuit = CARD_JOKER_BEHAVE_SUIT_INIT;

  [[nodiscard]] static std::int32_t getSuitFromChar(char ch);
  [[nodiscard]] static std::int32_t getRankFromNumber(std::int32_t number, bool isJoker = false);
  [[nodiscard]] static CardPtr create(std::int32_t number, std::int32_t suit, std::int32_t idx = -1);
  [[nodiscard]] static CardPtr copy(const Card& card);
  [[nodiscard]] static bool equal(const Card& a, const Card& b);
  [[nodiscard]] static CardPtr createJokerBehaveCard(std::int32_t jokerNumber, std::int32_t behaveNum,
                                                     std::int32_t behaveSuit, std::int32_t idx = -1);
  // Plain form: suit letter (none for a suit outside 0-4) and the number
  // zero-filled to two characters.
  [[nodiscard]] static std::string getCardString(std::int32_t num, std::int32_t suit, bool isUniChar = false);
  [[nodiscard]] static std::vector<std::string> getCardStringArray(const CardList& cards);
  // Nothing for no list.
  [[nodiscard]] static std::optional<std::vector<std::string>> getCardStringArray(const CardList* cards);
  [[nodiscard]] static std::optional<std::vector<std::string>> getCardStringArray(const std::optional<CardList>& cards);
  [[nodiscard]] static std::int32_t getSuitFromCardStr(std::string_view s, bool isJokerBehave = false);
  [[nodiscard]] static std::int32_t getNumberFromCardStr(std::string_view s, bool isJokerBehave = false);
  // The behaved-as card's plain string of an 8-character joker string.
  [[nodiscard]] static std::optional<std::string> getJokerBehaveCardStr(std::string_view s);
  // The one pass card of the program run.
  [[nodiscard]] static const CardPtr& getPathCard();
  // A one-element list holding the pass card; the same list object every time.
  [[nodiscard]] static const CardList& getPathCards();
  [[nodiscard]] static nlohmann::json save();
  static void load(const nlohmann::json& obj);

  void initCard(std::int32_t number, std::int32_t suit, std::int32_t idx);
  void reset();
  [[nodiscard]] bool isJoker() const { return mSuit == CARD_SUIT_JOKER; }
  [[nodiscard]] bool isPassCard() const { return mNumber == PATH_CARD_ID; }
  [[nodiscard]] std::int32_t getNumber() const { return mNumber; }
  [[nodiscard]] std::int32_t getSuit() const { return mSuit; }
  [[nodiscard]] std::int32_t getIdx() const { return mIdx; }
  [[nodiscard]] std::int32_t getRank(bool isRetJokerBehaveNumber = false) const;
  [[nodiscard]] std::int32_t getJokerBehaveNumber() const { return mJokerBehaveNumber; }
  void setJokerBehaveNumber(std::int32_t n) { mJokerBehaveNumber = n; }
  [[nodiscard]] std::int32_t getJokerBehaveSuit() const { return mJokerBehaveSuit; }
  void setJokerBehaveSuit(std::int32_t s) { mJokerBehaveSuit = s; }
  [[nodiscard]] std::string print() const;
  // print() added to the end of out (the table printouts build one text of many cards).
  void appendPrint(std::string& out) const;
  [[nodiscard]] std::string toJSON(std::string_view key = {}) const;
};

// A card serialises to JSON as its card string.
void to_json(nlohmann::json& j, const Card& card);

}  // namespace poker
