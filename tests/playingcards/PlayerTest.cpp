/*
 * Exercises one seat of a started table: reading exchange texts into cards, editing the hand,
 * folding, scores, strategy changes and JSON round trips. SetUp starts a four-seat round and then
 * gives seat 0 a pair of fives, so the tests can name exact cards and ranks. Card lists are
 * compared as text codes such as "S05".
 */
#include "playingcards/Player.h"

#include <gtest/gtest.h>

#include "playingcards/AI.h"
#include "playingcards/TableFixture.h"

namespace poker {
namespace {

using testing::TableFixture;

class PlayerTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    startRound(4, 0);
    // Given after startRound so that this hand is the one the tests see.
    giveHand(0, "S05 H05 D08 C09 S12");
  }
  std::vector<std::string> strings(const CardList& cards) { return Card::getCardStringArray(cards); }
};

TEST_F(PlayerTest, ChangeCardTexts) {
  Player& human = seat(0);
  EXPECT_EQ(strings(human.getChangeCards("all")), strings(human.getCards()));
  EXPECT_EQ(strings(human.getChangeCards("C09 S05")), (std::vector<std::string>{"C09", "S05"}));
  EXPECT_TRUE(human.getChangeCards("C09 D02").empty()) << "a card not held names nothing";
  EXPECT_EQ(strings(human.getChangeCards("pass")), std::vector<std::string>{"pass"});
  // "auto" keeps the pair of fives and gives the other three cards, highest first: 12, 9, 8.
  EXPECT_EQ(strings(human.getChangeCards("auto")), (std::vector<std::string>{"S12", "C09", "D08"}));

  giveHand(1, "S05 H05 D08 C09 S12");
  // Seat 1 holds the same cards, yet the text "S05" has no effect: it answers just as "auto" does
  // for seat 0.
  EXPECT_EQ(strings(seat(1).getChangeCards("S05")), (std::vector<std::string>{"S12", "C09", "D08"}));
  seat(2).setPlayerType(Player::TYPE_LAN);
  EXPECT_TRUE(seat(2).getChangeCards("all").empty());
}

TEST_F(PlayerTest, SortChangeCardsKeepsHandOrderOnceEach) {
  Player& p = seat(0);
  // D02 is not in the hand and S12 is named twice, so the result drops the first and keeps one
  // S12.
  const auto listed = *mCards->findCardsFromString("S12 D02 S05 S12 H05");
  EXPECT_EQ(strings(p.sortChangeCards(listed)), (std::vector<std::string>{"S05", "H05", "S12"}));
}

TEST_F(PlayerTest, HandEditing) {
  Player& p = seat(0);
  const CardPtr ace = mCards->getAllCards()[0];
  // The card to replace must be in the hand; the deck's first card is not.
  EXPECT_FALSE(p.changeCard(ace, ace));
  EXPECT_TRUE(p.changeCard(p.getCards()[2], ace));
  EXPECT_EQ(p.getCards()[2], ace);
  p.addCard(nullptr);
  EXPECT_EQ(p.getCards().size(), 5u);
}

TEST_F(PlayerTest, FoldingKeepsTheEvaluatedHand) {
  Player& p = seat(0);
  const std::string name = p.getHandName();
  p.doFold();
  p.doFold();
  EXPECT_TRUE(p.isFold());
  EXPECT_EQ(p.getHandName(), name);
  EXPECT_EQ(p.getHandRank(), PokerHand::HAND_RANK_ONE_PAIR);
  EXPECT_EQ(Player::compareTotalRanks(seat(1), p), 1);
  EXPECT_EQ(p.getHighlightCards(), (std::vector<std::string>{"S05", "H05"}));
}

TEST_F(PlayerTest, ScoresAndLastAction) {
  Player& p = seat(0);
  p.updateScore(-120);
  // Both scores already carry the ante of 50, so the round score goes from -50 to -170.
  EXPECT_EQ(p.getGameScore(), 2950 - 120);
  EXPECT_EQ(p.getRoundScore(), -170);
  p.setLastAction("raise", 300);
  const auto info = p.toJSON();
  EXPECT_EQ(info, (nlohmann::json{{"id", 0},
                                  {"type", 1},
                                  {"name", "You"},
                                  {"rank", "ふつう"},
                                  {"isFold", false},
                                  {"cards", {"S05", "H05", "D08", "C09", "S12"}},
                                  {"gameScore", 2830},
                                  {"lastAction", "raise"},
                                  {"lastBetTotal", 300}}));
  p.clearLastAction();
  EXPECT_TRUE(p.toJSON()["lastAction"].is_null());
  EXPECT_EQ(p.toJSON()["lastBetTotal"], 0);
  EXPECT_EQ(p.printHand(true), "id:0 You\n" + p.getPokerHand().printPokerHand(true));
}

TEST_F(PlayerTest, ANewTypeGetsANewStrategy) {
  Player& p = seat(1);
  // Kept to compare addresses: setting the type a seat already has leaves its strategy object in
  // place.
  AI* before = &p.getAI();
  p.setPlayerType(Player::TYPE_CPU);
  EXPECT_EQ(&p.getAI(), before);
  p.setPlayerType(Player::TYPE_HUMAN);
  EXPECT_EQ(p.getType(), Player::TYPE_HUMAN);
  EXPECT_TRUE(p.isHuman());
}

TEST_F(PlayerTest, SaveAndLoad) {
  Player& p = seat(0);
  p.setLastAction("call", 100);
  p.doFold();
  const nlohmann::json saved = p.save();
  EXPECT_EQ(saved["mCards"], (nlohmann::json{"S05", "H05", "D08", "C09", "S12"}));
  EXPECT_EQ(saved["mBets"], nlohmann::json{50});

  Player& other = seat(3);
  ASSERT_TRUE(other.load(saved));
  EXPECT_EQ(other.save(), saved);
  // Compares pointers: loading "S05" finds the deck's own card object, which sits at index 4.
  EXPECT_EQ(other.getCards()[0], mCards->getAllCards()[4]);
  EXPECT_EQ(other.getHandRank(), PokerHand::HAND_RANK_ONE_PAIR) << "the restored hand is evaluated";
  EXPECT_TRUE(other.isFold());

  nlohmann::json odd = saved;
  odd["mBets"] = {50, "x", 2.5};
  odd["mCards"] = {"S05", "Z99"};
  ASSERT_TRUE(other.load(odd));
  // A bet that is not an integer loads as 0, while one unknown card code empties the whole hand,
  // the valid S05 included.
  EXPECT_EQ(other.getBets(), (std::vector<std::int32_t>{50, 0, 0}));
  EXPECT_TRUE(other.getCards().empty());

  for (const char* key : {"mId", "mName", "mCards", "mGameScore", "mBets", "mLastBetTotal"}) {
    nlohmann::json broken = saved;
    broken[key] = nlohmann::json::object();
    EXPECT_FALSE(other.load(broken)) << key;
  }
}

}  // namespace
}  // namespace poker
