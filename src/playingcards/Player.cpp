/*
 * Keeps one seat's cards, money, bets and strategy object, and turns them into the records that
 * replies and saves use. Bets and raise counts are lists indexed by the table's betting round
 * counter, which is read from PlayerManager at each access. Changes to the cards don't evaluate
 * the hand, so doCalcHand must follow them before names, ranks or comparisons are read. The
 * strategy object holds references to this seat and its evaluation, and both have to outlive it.
 */
#include "playingcards/Player.h"
#include "playingcards/json/SaveField.h"

#include <algorithm>

#include "Translate.h"
#include "playingcards/AI.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PlayerNames.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/util/Common.h"

namespace poker {

// mId is still -1 here, so resetRound leaves the given name alone; from setId on, each resetRound
// takes the name from the table.
Player::Player(std::string name, PlayerManager& manager, CardManager& cardManager, std::int32_t type)
    : mPlayerManager(manager), mCardManager(cardManager), mName(std::move(name)) {
  mAI = std::make_unique<AI>(*this, mPlayerManager, mCardManager, mPokerHand);
  mType = type;
  resetGame();
  resetRound();
}

// Defined here because the header only forward-declares AI, and unique_ptr needs the complete type
// to delete it.
Player::~Player() = default;

// An unchanged type returns early and keeps the strategy object with whatever it has gathered.
void Player::setPlayerType(std::int32_t type) {
  if (type == mType) return;
  mAI = std::make_unique<AI>(*this, mPlayerManager, mCardManager, mPokerHand);
  mType = type;
}

void Player::resetGame() {
  mGameScore = Rule::i().get(Rule::GAME_INIT_MONNEY);
}

void Player::resetRound() {
  mIsFold = false;
  mRoundScore = 0;
  mBets.clear();
  mRaiseCounters.clear();
  mCards.clear();
  clearLastAction();
  mPokerHand.reset();
  if (mId >= 0) mName = PlayerNames::i().getName(mId);
}

// The max guards the cast: a negative counter would become a huge index.
std::size_t Player::bettingSlot() const {
  return static_cast<std::size_t>(std::max(mPlayerManager.getBettingRoundCounter(), 0));
}

// The reference points into mBets, so it is good only until that list grows. With the counter at 2
// and one entry stored, the list grows to three and the new slots start at 0.
std::int32_t& Player::currentBet() {
  const std::size_t slot = bettingSlot();
  if (mBets.size() <= slot) mBets.resize(slot + 1, 0);
  return mBets[slot];
}

std::int32_t& Player::currentRaises() {
  const std::size_t slot = bettingSlot();
  if (mRaiseCounters.size() <= slot) mRaiseCounters.resize(slot + 1, 0);
  return mRaiseCounters[slot];
}

std::int32_t Player::getCurrentBet() const {
  const std::size_t slot = bettingSlot();
  return slot < mBets.size() ? mBets[slot] : 0;
}

// For counters {0, 2, 1} in round 2, the sum up to the current round is 3 and the current round
// alone gives 1. Slots not yet reached count as 0.
std::int32_t Player::getRaises(bool upToCurrent) const {
  const std::size_t slot = bettingSlot();
  if (!upToCurrent) return slot < mRaiseCounters.size() ? mRaiseCounters[slot] : 0;
  std::int32_t count = 0;
  for (std::size_t k = 0; k <= slot && k < mRaiseCounters.size(); ++k)
    count += mRaiseCounters[k];
  return count;
}

int Player::compareTotalRanks(const Player& a, const Player& b) {
  return PokerHand::compareTotalRanks(a.mPokerHand, b.mPokerHand);
}

// Seats that are neither human nor computer exchange nothing through this path.
CardList Player::getChangeCards(std::string_view text) {
  if (mType == TYPE_CPU) return mAI->getChangeCards();
  if (mType != TYPE_HUMAN) return {};
  if (text == "auto") return mAI->getChangeCards();
  if (text == "all") return mCards;
  auto found = CardManager::findCardsFromString(text, mCards);
  return found ? std::move(*found) : CardList{};
}

// Walking the hand instead of the list gives hand order and drops repeats and foreign cards: hand
// A B C with list C A C gives A C.
CardList Player::sortChangeCards(const CardList& cards) const {
  CardList sorted;
  sorted.reserve(mCards.size());
  for (const auto& own : mCards) {
    const bool listed = std::any_of(cards.begin(), cards.end(), [&](const CardPtr& c) { return c == own; });
    if (listed) sorted.push_back(own);
  }
  return sorted;
}

bool Player::hasCard(const CardPtr& card) const {
  return std::find(mCards.begin(), mCards.end(), card) != mCards.end();
}

void Player::addCard(const CardPtr& card) {
  if (card) mCards.push_back(card);
}

bool Player::changeCard(const CardPtr& oldCard, const CardPtr& newCard) {
  const auto it = std::find(mCards.begin(), mCards.end(), oldCard);
  if (it == mCards.end()) return false;
  *it = newCard;
  return true;
}

// The early return keeps a second fold from evaluating again.
void Player::doFold() {
  if (mIsFold) return;
  mIsFold = true;
  mPokerHand.calc(mCards, true);
}

void Player::doCalcHand() {
  mPokerHand.calc(mCards, mIsFold);
}

std::string Player::getHandName() const {
  return mPokerHand.getHandName();
}

std::int32_t Player::getHandRank() const {
  return mPokerHand.getHandRank();
}

std::optional<std::vector<std::string>> Player::getHighlightCards() const {
  return Card::getCardStringArray(mPokerHand.getHighlightCards());
}

// A payment comes in as a negative delta, winnings as a positive one.
void Player::updateScore(std::int32_t delta) {
  mGameScore += delta;
  mRoundScore += delta;
}

void Player::setLastAction(std::string_view action, std::int32_t betTotal) {
  mLastAction.assign(action);
  mLastBetTotal = betTotal;
}

void Player::clearLastAction() {
  mLastAction.clear();
  mLastBetTotal = 0;
}

// The rank is translated here, while save writes the untranslated message id, so a saved game
// doesn't depend on the language. lastAction is left unset when there was none.
RecvDataSubPlayerInfo Player::info() const {
  RecvDataSubPlayerInfo info;
  info.cards = Card::getCardStringArray(mCards);
  info.gameScore = mGameScore;
  info.id = mId;
  info.isFold = mIsFold;
  if (!mLastAction.empty()) info.lastAction = mLastAction;
  info.lastBetTotal = mLastBetTotal;
  info.name = mName;
  info.rank = _(mRank);
  info.type = mType;
  return info;
}

nlohmann::json Player::toJSON() const {
  return info().to_json();
}

std::string Player::printHand(bool isShort) const {
  std::string out;
  out.reserve(isShort ? 48 : 400);
  appendHand(out, isShort);
  return out;
}

void Player::appendHand(std::string& out, bool isShort) const {
  out += "id:";
  Common::appendNumber(out, mId);
  out += ' ';
  out += mName;
  out += '\n';
  out += mPokerHand.printPokerHand(isShort);
}

nlohmann::json Player::save() const {
  return {{"mId", mId},
          {"mType", mType},
          {"mName", mName},
          {"mRank", mRank},
          {"mCards", Card::getCardStringArray(mCards)},
          {"mIsFold", mIsFold},
          {"mGameScore", mGameScore},
          {"mRoundScore", mRoundScore},
          {"mBets", mBets},
          {"mRaiseCounters", mRaiseCounters},
          {"mLastAction", mLastAction.empty() ? nlohmann::json() : nlohmann::json(mLastAction)},
          {"mLastBetTotal", mLastBetTotal}};
}

// Fields are written straight into the seat as they are read, so after a false return the seat is
// partly restored. mType is set without setPlayerType, so the existing strategy object stays.
bool Player::load(const nlohmann::json& obj) {
  if (!obj.is_object()) return false;
  if (!SaveField::readInt(obj, "mId", mId) || !SaveField::readInt(obj, "mType", mType) ||
      !SaveField::readText(obj, "mName", mName) || !SaveField::readText(obj, "mRank", mRank)) {
    return false;
  }
  const auto cards = obj.find("mCards");
  if (cards == obj.end() || !cards->is_array()) return false;
  // A hand naming a card that is not in the deck loads empty, like the stock.
  if (!mCardManager.copyCardsFromStringArray(mCards, *cards)) mCards.clear();
  if (!SaveField::readBool(obj, "mIsFold", mIsFold) || !SaveField::readInt(obj, "mGameScore", mGameScore) ||
      !SaveField::readInt(obj, "mRoundScore", mRoundScore)) {
    return false;
  }
  const auto bets = obj.find("mBets");
  const auto raises = obj.find("mRaiseCounters");
  if (bets == obj.end() || !bets->is_array() || raises == obj.end() || !raises->is_array()) return false;
  Common::arrayToVectorInt(&mBets, &*bets);
  Common::arrayToVectorInt(&mRaiseCounters, &*raises);
  // save writes null for no action; null and a missing field both load as the empty string.
  const auto last = obj.find("mLastAction");
  if (last == obj.end() || last->is_null()) {
    mLastAction.clear();
  } else if (last->is_string()) {
    mLastAction = last->get<std::string>();
  } else {
    return false;
  }
  if (!SaveField::readInt(obj, "mLastBetTotal", mLastBetTotal)) return false;
  // A folded seat keeps the evaluation of the hand it held.
  mPokerHand.calc(mCards);
  if (mIsFold) mPokerHand.calc(mCards, true);
  return true;
}

}  // namespace poker
