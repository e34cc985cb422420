#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/CardManager.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/json/JsonCmd.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/util/Rand.h"

namespace poker::testing {

// Uniform draws that make Common::random() (0-100) give the scripted integers in order.
class ScriptedDraws final : public platform::UniformRandom {
 public:
  explicit ScriptedDraws(std::vector<int> draws) : mDraws(std::move(draws)) {}
  double next() override {
    const int r = mNext < mDraws.size() ? mDraws[mNext] : 0;
    ++mNext;
    return (r + 0.5) / 101.0;
  }
  [[nodiscard]] std::size_t used() const { return mNext; }

 private:
  std::vector<int> mDraws;
  std::size_t mNext = 0;
};

// A table on fresh in-memory stores, with message ids shown as they stand.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GetText::i().init("ja");
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    Rule::reload();
    Setting::reload();
    Score::reload();
    mCards = std::make_unique<CardManager>();
    mPlayers = std::make_unique<PlayerManager>(*mCards);
  }
  void TearDown() override { platform::UniformRandom::install(nullptr); }

  std::shared_ptr<ScriptedDraws> script(std::vector<int> draws) {
    auto s = std::make_shared<ScriptedDraws>(std::move(draws));
    platform::UniformRandom::install(s);
    return s;
  }

  // A new game's first round with a chosen dealer: seats, round reset, a
  // shuffled stock, the deal, evaluations, the ante.
  void startRound(int seats, int dealer, int seed = 1) {
    mPlayers->createPlayers(seats);
    mPlayers->resetGame();
    mCards->resetRound();
    mPlayers->resetRound();
    mPlayers->incrementRoundCounter();
    mPlayers->setDealerPlayerId(dealer);
    Rand::srand(seed);
    mCards->initStockCards(Rule::i().get(Rule::JOKER_NUM));
    mCards->dealToPlayerAll();
    mPlayers->doCalcHand();
    mPlayers->startAnteRound();
    mPlayers->doAnte();
  }

  Player& seat(int id) { return *mPlayers->getPlayerById(id); }

  // Replaces the seat's hand by the deck's cards named in `text` and evaluates it.
  void giveHand(int id, const std::string& text) {
    auto cards = mCards->findCardsFromString(text);
    ASSERT_TRUE(cards) << text;
    Player& p = seat(id);
    // Through fresh placeholders, so that a card the hand already holds never collides.
    CardList old = p.getCards();
    CardList temp;
    for (const auto& c : old) {
      temp.push_back(Card::create(c->getNumber(), c->getSuit()));
      p.changeCard(c, temp.back());
    }
    for (std::size_t i = 0; i < temp.size() && i < cards->size(); ++i)
      p.changeCard(temp[i], (*cards)[i]);
    for (std::size_t i = temp.size(); i < cards->size(); ++i)
      p.addCard((*cards)[i]);
    p.doCalcHand();
  }

  JsonCmd act(int id, const std::string& action, const nlohmann::json& amount = nullptr) {
    nlohmann::json params = nlohmann::json::array({id, action});
    if (!amount.is_null()) params.push_back(amount);
    JsonCmd cmd = JsonCmd::create("ba", params);
    cmd.result = mPlayers->doBettingAction(cmd);
    return cmd;
  }

  JsonCmd change(const nlohmann::json& params) {
    JsonCmd cmd = JsonCmd::create("change", params);
    cmd.result = mPlayers->doChange(cmd);
    return cmd;
  }

  static double score(const char* key) { return Score::i().get(key); }

  std::unique_ptr<CardManager> mCards;
  std::unique_ptr<PlayerManager> mPlayers;
};

}  // namespace poker::testing
