/*
 * Converts playing cards to and from short strings and looks up their ranks. A plain card is a
 * suit letter and two digits, such as S07; a joker that acts as another card adds it in
 * parentheses, such as J01(S05), 8 characters in all. The writing methods and the reading methods
 * rely on these fixed positions, so a change of format has to be made on both sides.
 */
#include "playingcards/Card.h"

#include <nlohmann/json.hpp>

namespace poker {

namespace {

// Decimal number at s[from], at most two characters, optionally negative;
// stops at the first non-digit, 0 when there is no digit.
std::int32_t readNumber(std::string_view s, std::size_t from) {
  if (s.size() <= from) return 0;
  // The minus sign counts as one of the two characters: "S-12" read from position 1 gives -1.
  std::string_view part = s.substr(from, 2);
  bool negative = false;
  if (!part.empty() && part[0] == '-') {
    negative = true;
    part.remove_prefix(1);
  }
  std::int32_t n = 0;
  for (char ch : part) {
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
  }
  return negative ? -n : n;
}

bool isJokerBehaveForm(std::string_view s) {
  return s.size() == 8 && Card::getSuitFromChar(s[0]) == Card::CARD_SUIT_JOKER;
}

}  // namespace

// The suit value is the letter's position in SUIT_CHARS, so 'd' becomes 'D' and gives 2;
// reordering the letters would break the match with the CARD_SUIT constants.
std::int32_t Card::getSuitFromChar(char ch) {
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  const std::size_t pos = SUIT_CHARS.find(ch);
  return pos == std::string_view::npos ? -1 : static_cast<std::int32_t>(pos);
}

std::int32_t Card::getRankFromNumber(std::int32_t number, bool isJoker) {
  if (number < 0 || number >= 16) return CARD_RANK_INIT;
  // Joker 1 is looked up at 1 + 13 = 14 and joker 2 at 15, both rank 0; joker 3 would reach 16 and
  // is turned away by the next test.
  const std::int32_t index = isJoker ? number + 13 : number;
  if (index >= static_cast<std::int32_t>(RANK_TABLE.size())) return CARD_RANK_INIT;
  return RANK_TABLE[static_cast<std::size_t>(index)];
}

CardPtr Card::create(std::int32_t number, std::int32_t suit, std::int32_t idx) {
  return std::make_shared<Card>(number, suit, idx);
}

// Number and suit are carried over; idx goes back to -1 and a joker's behave fields to their
// initial values.
CardPtr Card::copy(const Card& card) {
  return create(card.mNumber, card.mSuit);
}

// Behave fields and idx don't count, so J01(S05) equals a bare J01 but not J02.
bool Card::equal(const Card& a, const Card& b) {
  return a.mSuit == b.mSuit && a.mNumber == b.mNumber;
}

CardPtr Card::createJokerBehaveCard(std::int32_t jokerNumber, std::int32_t behaveNum, std::int32_t behaveSuit,
                                    std::int32_t idx) {
  CardPtr card = create(jokerNumber, CARD_SUIT_JOKER, idx);
  card->mJokerBehaveNumber = behaveNum;
  card->mJokerBehaveSuit = behaveSuit;
  return card;
}

std::string Card::getCardString(std::int32_t num, std::int32_t suit, bool isUniChar) {
  const bool hasSuit = suit >= 0 && suit < static_cast<std::int32_t>(SUIT_CHARS.size());
  if (hasSuit && !isUniChar && num >= 0 && num < 100) {
    // Every plain card string: built in one go (card strings are made for every reply).
    const char text[3] = {SUIT_CHARS[static_cast<std::size_t>(suit)], static_cast<char>('0' + num / 10),
                          static_cast<char>('0' + num % 10)};
    return std::string(text, 3);
  }
  std::string out;
  if (hasSuit) {
    const auto s = static_cast<std::size_t>(suit);
    if (isUniChar)
      out.append(SUIT_UNI_CHARS[s]);
    else
      out.push_back(SUIT_CHARS[s]);
  }
  const std::string digits = std::to_string(num);
  if (digits.size() < 2) out.append(2 - digits.size(), '0');
  out += digits;
  return out;
}

std::vector<std::string> Card::getCardStringArray(const CardList& cards) {
  std::vector<std::string> out;
  out.reserve(cards.size());
  for (const CardPtr& card : cards)
    out.push_back(card ? card->print() : std::string());
  return out;
}

std::optional<std::vector<std::string>> Card::getCardStringArray(const CardList* cards) {
  if (!cards) return std::nullopt;
  return getCardStringArray(*cards);
}

std::optional<std::vector<std::string>> Card::getCardStringArray(const std::optional<CardList>& cards) {
  if (!cards) return std::nullopt;
  return getCardStringArray(*cards);
}

std::int32_t Card::getSuitFromCardStr(std::string_view s, bool isJokerBehave) {
  // For J01(H12) the flag selects the H at position 4, giving 1; without it the J gives 4.
  if (isJokerBehave && isJokerBehaveForm(s)) return getSuitFromChar(s[4]);
  return s.empty() ? -1 : getSuitFromChar(s[0]);
}

std::int32_t Card::getNumberFromCardStr(std::string_view s, bool isJokerBehave) {
  if (isJokerBehave && isJokerBehaveForm(s)) return readNumber(s, 5);
  return readNumber(s, 1);
}

std::optional<std::string> Card::getJokerBehaveCardStr(std::string_view s) {
  if (s.size() != 8) return std::nullopt;
  return std::string(s.substr(4, 3));
}

// Made at the first call and shared from then on, so changing the object changes it everywhere.
// isPassCard looks at the number alone; the spade is not tested.
const CardPtr& Card::getPathCard() {
  static const CardPtr pass = create(PATH_CARD_ID, CARD_SUIT_SPADE, 0);
  return pass;
}

const CardList& Card::getPathCards() {
  static const CardList list{getPathCard()};
  return list;
}

nlohmann::json Card::save() {
  return nlohmann::json::object();
}

void Card::load(const nlohmann::json& /*obj*/) {}

void Card::initCard(std::int32_t number, std::int32_t suit, std::int32_t idx) {
  mNumber = number;
  mSuit = suit;
  mIdx = idx;
  reset();
}

void Card::reset() {
  // Number 0 is the mark for no behave card; getRank and appendPrint test the number and not the
  // suit.
  mJokerBehaveNumber = CARD_JOKER_BEHAVE_NUM_INIT;
  mJokerBehaveSuit = CARD_JOKER_BEHAVE_SUIT_INIT;
}

std::int32_t Card::getRank(bool isRetJokerBehaveNumber) const {
  // A joker acting as number 1 ranks 14 like an ace; without a behave number, jokers 1 and 2 fall
  // through to rank 0 below.
  if (isRetJokerBehaveNumber && isJoker() && mJokerBehaveNumber != CARD_JOKER_BEHAVE_NUM_INIT)
    return getRankFromNumber(mJokerBehaveNumber);
  return getRankFromNumber(mNumber, isJoker());
}

std::string Card::print() const {
  std::string out;
  appendPrint(out);
  return out;
}

namespace {
// A plain card string written in place; false when the card needs the general form.
bool appendPlainCardString(std::string& out, std::int32_t num, std::int32_t suit) {
  if (suit < 0 || suit >= static_cast<std::int32_t>(Card::SUIT_CHARS.size()) || num < 0 || num >= 100) return false;
  const char text[3] = {Card::SUIT_CHARS[static_cast<std::size_t>(suit)], static_cast<char>('0' + num / 10),
                        static_cast<char>('0' + num % 10)};
  out.append(text, 3);
  return true;
}
}  // namespace

void Card::appendPrint(std::string& out) const {
  // Tested first, as the pass card would otherwise print as S-1.
  if (isPassCard()) {
    out += "pass";
    return;
  }
  if (!appendPlainCardString(out, mNumber, mSuit)) out += getCardString(mNumber, mSuit);
  // A behave suit must be set along with the number: 5 with suit -1 prints J01(05), 7 characters,
  // which the readers don't take for the 8-character form.
  if (isJoker() && mJokerBehaveNumber != CARD_JOKER_BEHAVE_NUM_INIT) {
    out.push_back('(');
    if (!appendPlainCardString(out, mJokerBehaveNumber, mJokerBehaveSuit))
      out += getCardString(mJokerBehaveNumber, mJokerBehaveSuit);
    out.push_back(')');
  }
}

std::string Card::toJSON(std::string_view /*key*/) const {
  return print();
}

void to_json(nlohmann::json& j, const Card& card) {
  j = card.print();
}

}  // namespace poker
