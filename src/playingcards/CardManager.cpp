/*
 * Builds the 54 cards once and from then on moves only shared pointers to them, so a card dealt,
 * exchanged or restored is still the same object. A round runs in a fixed order: resetRound
 * empties both piles, initStockCards fills and shuffles the stock, dealToPlayerAll hands cards
 * out, and doChange swaps hand cards against the stock while the used pile collects what comes
 * back. The text lookups turn card strings into those same objects, and load depends on them to
 * rebuild the piles that save wrote. Seats are reached through the player manager, without which
 * dealing does nothing and print gives an empty text.
 */
#include "playingcards/CardManager.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "Translate.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/util/Common.h"
#include "playingcards/util/Rand.h"

namespace poker {

namespace {

// A letter's position is the suit value, so the order must match Card's CARD_SUIT constants.
constexpr std::string_view SUIT_LETTERS = "SHDCJ";

std::int32_t suitOf(std::string_view s) {
  if (s.empty()) return -1;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  const auto pos = SUIT_LETTERS.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<std::int32_t>(pos);
}

// Positions 1-2 in decimal, stopping at the first non-digit; 0 without a digit.
std::int32_t numberOf(std::string_view s) {
  std::int32_t n = 0;
  // Reads at most two digits and ignores what follows, so "H07" gives 7 and a longer joker string
  // gives only the joker's own number.
  for (std::size_t i = 1; i < 3 && i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') break;
    n = n * 10 + (s[i] - '0');
  }
  return n;
}

}  // namespace

CardManager::CardManager() {
  createAllCards();
}

void CardManager::createAllCards() {
  mAllCards.clear();
  mAllCards.reserve(CARD_NUM + JOKER_NUM);
  // The index fixes number and suit: i = 14 gives number 2 of suit 1, the two of hearts.
  for (std::int32_t i = 0; i < CARD_NUM; ++i)
    mAllCards.push_back(Card::create(i % 13 + 1, i / 13, i));
  // Jokers must stay behind the 52 natural cards, because initStockCards picks how many take part
  // by cutting the list at its end.
  for (std::int32_t j = 0; j < JOKER_NUM; ++j) {
    mAllCards.push_back(Card::create(j + 1, Card::CARD_SUIT_JOKER, CARD_NUM + j));
  }
}

void CardManager::resetRound() {
  mUsedCards.clear();
  mStockCards.clear();
  // Goes over the whole deck rather than the piles, so cards still held in hands are reset too.
  for (const auto& card : mAllCards)
    card->reset();
}

void CardManager::initStockCards(std::int32_t jokerNum) {
  mJokerNum = std::clamp(jokerNum, 0, JOKER_NUM);
  mStockCards.assign(mAllCards.begin(), mAllCards.begin() + CARD_NUM + mJokerNum);
  shuffle(mStockCards);
}

void CardManager::shuffle(CardList& cards) {
  const auto n = static_cast<std::int64_t>(cards.size());
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t r = Rand::rand();
    // The remainder takes the sign of the draw, so it is made positive before it serves as an
    // index: -7 % 5 is -2, which selects position 2. An empty list never gets here, so there is no
    // division by zero.
    const std::int64_t rem = r % n;
    const auto j = static_cast<std::size_t>(rem < 0 ? -rem : rem);
    std::swap(cards[static_cast<std::size_t>(i)], cards[j]);
  }
}

void CardManager::shuffleByContent(CardList& cards) {
  // FNV-1a over the cards in their order: the same pile always gives the same shuffle.
  std::uint32_t hash = 2166136261u;
  // Multiplying after each XOR makes the order count, not just the set of cards; the unsigned
  // arithmetic wraps at 32 bits by design.
  for (const auto& card : cards)
    hash = (hash ^ static_cast<std::uint32_t>(card->getIdx())) * 16777619u;
  // minstd's output is fixed by the C++ standard, so every build shuffles alike.
  std::minstd_rand draws(hash);
  const std::size_t n = cards.size();
  for (std::size_t i = 0; i < n; ++i)
    std::swap(cards[i], cards[static_cast<std::size_t>(draws()) % n]);
}

void CardManager::dealToPlayerAll() {
  if (mPlayerManager == nullptr) return;
  const std::int32_t n = mPlayerManager->getPlayersNum();
  Player* player = mPlayerManager->getDealerPlayer();
  // Ends early when the stock runs out: eleven seats would need 55 cards, more than the full deck
  // holds.
  for (std::int32_t i = 0; i < 5 * n && !mStockCards.empty(); ++i) {
    player = mPlayerManager->getNextPlayer(player);
    if (player == nullptr) return;
    player->addCard(mStockCards.back());
    mStockCards.pop_back();
  }
}

void CardManager::refillStock() {
  // Not from the shared stream, whose state a saved game does not hold: a
  // resumed game must refill exactly as the uninterrupted one.
  shuffleByContent(mUsedCards);
  // The end of the list is the top, so inserting at the front leaves the remaining stock cards to
  // be drawn first.
  mStockCards.insert(mStockCards.begin(), mUsedCards.begin(), mUsedCards.end());
  mUsedCards.clear();
}

// With 2 cards in stock and 6 in the used pile, a request for 3 refills first, then draws the 2
// old stock cards and one reshuffled card. The result can be shorter than the request, so callers
// must not assume equal sizes.
CardList CardManager::doChange(const CardList& cards, Player& player) {
  CardList changed;
  if (cards.empty() || cards.front()->isPassCard()) return changed;
  // Only cards handed in earlier are reshuffled, never the ones handed in now.
  if (mStockCards.size() < cards.size() && !mUsedCards.empty()) refillStock();
  changed.reserve(cards.size());
  for (const auto& card : cards) {
    // Checked before a stock card is taken, so none is lost.
    if (mStockCards.empty() || !player.hasCard(card)) break;
    // The pointer is copied out first because pop_back destroys the list's own element.
    CardPtr next = mStockCards.back();
    mStockCards.pop_back();
    player.changeCard(card, next);
    mUsedCards.push_back(card);
    changed.push_back(std::move(next));
  }
  return changed;
}

// Both comparisons are strict, as std::sort requires. Two jokers without a behave card tie on rank
// and suit, so their relative order is unspecified.
void CardManager::sortCards(CardList& cards, bool ascending) {
  if (ascending) {
    std::sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
      const int ra = a->getRank(true);
      const int rb = b->getRank(true);
      return ra != rb ? ra < rb : a->getSuit() < b->getSuit();
    });
  } else {
    std::sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
      const int ra = a->getRank(true);
      const int rb = b->getRank(true);
      return ra != rb ? ra > rb : a->getSuit() > b->getSuit();
    });
  }
}

CardPtr CardManager::findCard(std::int32_t number, std::int32_t suit, const CardList& list) {
  for (const auto& card : list) {
    if (card->getNumber() == number && card->getSuit() == suit) return card;
  }
  return nullptr;
}

CardPtr CardManager::findCardFromString(std::string_view str, const CardList& list) {
  if (str.size() != 3 && str.size() != 8) return nullptr;
  return findCard(numberOf(str), suitOf(str), list);
}

// The word "pass" counts only in first place; later it is an ordinary string that finds no card. A
// string given twice yields the same card pointer twice.
std::optional<CardList> CardManager::findCardsFromStringArray(const std::vector<std::string_view>& strs,
                                                              const CardList& list, bool isContain) {
  if (strs.empty()) return std::nullopt;
  if (strs.front() == "pass") return Card::getPathCards();
  CardList found;
  found.reserve(strs.size());
  for (const auto s : strs) {
    CardPtr card = findCardFromString(s, list);
    if (card) {
      found.push_back(std::move(card));
    } else if (!isContain) {
      return std::nullopt;
    }
  }
  // Reached with nothing found only when isContain is set, since the strict form has already
  // returned at the first miss.
  if (found.empty()) return std::nullopt;
  return found;
}

std::optional<CardList> CardManager::findCardsFromString(std::string_view text, const CardList& list) {
  if (text.empty()) return std::nullopt;
  if (text == "pass") return Card::getPathCards();
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto blank = text.find(' ', start);
    // Two blanks in a row or a trailing blank produce an empty part, which matches no card and
    // makes the whole lookup fail.
    parts.push_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return findCardsFromStringArray(parts, list);
}

std::optional<CardList> CardManager::matchCardsFromDiscardableCardsLists(const CardList* cards, bool /*isContain*/) {
  if (cards == nullptr || cards->empty() || !cards->front()->isPassCard()) return std::nullopt;
  return *cards;
}

std::optional<CardList> CardManager::matchCardsFromSelectableCardsLists(const CardList* /*cards*/, bool /*isContain*/) {
  return std::nullopt;
}

void CardManager::appendCards(std::string& out, const CardList& cards) {
  if (cards.empty()) {
    out += GetText::i().text("なし");
    return;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) out += ' ';
    cards[i]->appendPrint(out);
  }
}

std::string CardManager::printCards(const CardList& cards) {
  std::string out;
  appendCards(out, cards);
  return out;
}

std::string CardManager::print() const {
  std::string out;
  if (mPlayerManager == nullptr) return out;
  const Player* current = mPlayerManager->getCurrentPlayer();
  const std::int32_t n = mPlayerManager->getPlayersNum();
  // Printed at every round start and end: one buffer for the whole table.
  out.reserve(static_cast<std::size_t>(n) * 128);
  for (std::int32_t id = 0; id < n; ++id) {
    const Player* p = mPlayerManager->getPlayerById(id);
    if (p == nullptr) continue;
    out += "\nid:";
    if (id < 10) out += '0';
    Common::appendNumber(out, id);
    out += ' ';
    out += p->getName();
    out += p->isFold() ? " fold:true score: " : " fold:false score: ";
    Common::appendNumber(out, p->getRoundScore());
    out += '/';
    Common::appendNumber(out, p->getGameScore());
    // Compares seat pointers, so the mark goes to the current player's line and to none when there
    // is no current player.
    out += p == current ? " # \nrank:" : "  \nrank:";
    out += GetText::i().text(p->getRank());
    out += '\n';
    appendCards(out, p->getCards());
    out += '\n';
    p->appendHand(out, true);
    out += '\n';
  }
  return out;
}

bool CardManager::copyCardsFromStringArray(CardList& target, const nlohmann::json& array, bool append) const {
  if (!array.is_array()) return false;
  // Clearing comes before the strings are checked, so a failed call without append leaves the
  // target empty, while a failed append leaves it as it was.
  if (!append) target.clear();
  std::vector<std::string_view> strs;
  strs.reserve(array.size());
  for (const auto& e : array) {
    if (!e.is_string()) return false;
    // The views point into the JSON strings, so the array must stay alive and unchanged until the
    // lookup is done.
    strs.emplace_back(e.get_ref<const std::string&>());
  }
  auto found = findCardsFromStringArray(strs, mAllCards);
  if (!found) return false;
  target.insert(target.end(), found->begin(), found->end());
  return true;
}

nlohmann::json CardManager::save() const {
  // List order is part of the state: it decides the next draws and, for the used pile, the outcome
  // of the next refill.
  return {{"mStockCards", Card::getCardStringArray(mStockCards)},
          {"mUsedCards", Card::getCardStringArray(mUsedCards)},
          {"mJokerNum", mJokerNum}};
}

bool CardManager::load(const nlohmann::json& obj) {
  if (!obj.is_object()) return false;
  const auto stock = obj.find("mStockCards");
  const auto used = obj.find("mUsedCards");
  const auto jokers = obj.find("mJokerNum");
  // Every field is checked before anything is assigned, so a rejected record leaves the current
  // piles and joker count untouched.
  if (stock == obj.end() || !stock->is_array() || used == obj.end() || !used->is_array() || jokers == obj.end() ||
      !jokers->is_number_integer()) {
    return false;
  }
  // An empty saved pile also makes the copy return false, and clearing then gives the right
  // result.
  if (!copyCardsFromStringArray(mStockCards, *stock)) mStockCards.clear();
  if (!copyCardsFromStringArray(mUsedCards, *used)) mUsedCards.clear();
  mJokerNum = std::clamp(jokers->get<std::int32_t>(), 0, JOKER_NUM);
  return true;
}

}  // namespace poker
