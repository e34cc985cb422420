/*
 * Checks how places are handed out from first to last, which label each place gets at a given
 * table size, and how a ranking is saved and restored. Each push gives a seat the next free place
 * and returns its label; a free place holds the id -1.
 */
#include "playingcards/PlayersRank.h"

#include <gtest/gtest.h>

#include "playingcards/TableFixture.h"

namespace poker {
namespace {

using testing::TableFixture;

class PlayersRankTest : public TableFixture {};

TEST_F(PlayersRankTest, LabelsByPlace) {
  // The first and last places have their own labels at each size. From four seats on, the second
  // and the second to last do too, and the places between them share one label.
  const std::vector<std::vector<std::string>> expected = {
      {"１位", "最下位"},
      {"１位", "ふつう", "最下位"},
      {"１位", "２位", "ドン２", "最下位"},
      {"１位", "２位", "ふつう", "ドン２", "最下位"},
      {"１位", "２位", "ふつう", "ふつう", "ドン２", "最下位"},
      {"１位", "２位", "ふつう", "ふつう", "ふつう", "ふつう", "ドン２", "最下位"},
  };
  for (const auto& labels : expected) {
    const auto n = static_cast<int>(labels.size());
    mPlayers->createPlayers(n);
    PlayersRank rank;
    rank.setNum(n);
    // Seats are pushed from the highest id down, so place 0 goes to seat n - 1 and a mix-up of
    // place and id shows.
    for (int p = 0; p < n; ++p)
      EXPECT_EQ(rank.pushRank(seat(n - 1 - p)), labels[p]) << n << "/" << p;
    EXPECT_FALSE(rank.pushRank(seat(0))) << "every place is taken";
    EXPECT_TRUE(rank.isRankComplete());
    for (int p = 0; p < n; ++p)
      EXPECT_EQ(rank.getRank(&seat(n - 1 - p)), labels[p]);
    mPlayers->createPlayers(1);
  }
}

TEST_F(PlayersRankTest, PlaceTexts) {
  mPlayers->createPlayers(5);
  PlayersRank rank;
  EXPECT_TRUE(rank.isRankComplete()) << "no places";
  rank.setNum(5);
  EXPECT_FALSE(rank.isRankComplete());
  EXPECT_EQ(rank.getRank(&seat(0)), std::nullopt);
  for (int id : {4, 3, 2, 1})
    (void)rank.pushRank(seat(id));
  // With true the label is the place number: id 3 was pushed second.
  EXPECT_EQ(rank.getRank(&seat(3), true), "２位");
  EXPECT_EQ(rank.getRank(&seat(2), true), "３位");
  EXPECT_EQ(rank.getRank(&seat(1), true), "4位");
  EXPECT_EQ(rank.getRankIds(), (std::vector<std::int32_t>{4, 3, 2, 1, -1}));
  // A reset empties the places but keeps their number.
  rank.reset();
  EXPECT_EQ(rank.getNum(), 5);
  EXPECT_EQ(rank.getRankIds(), std::vector<std::int32_t>(5, -1));
}

TEST_F(PlayersRankTest, SaveAndLoad) {
  mPlayers->createPlayers(3);
  PlayersRank rank;
  rank.setNum(3);
  for (int id : {2, 0, 1})
    (void)rank.pushRank(seat(id));
  const nlohmann::json saved = rank.save();
  EXPECT_EQ(saved, (nlohmann::json{{"mNum", 3}, {"mRankMode", "rankMode ndu"}, {"mPlayersIds", {2, 0, 1}}}));

  PlayersRank loaded;
  // The callback tells which ids have a seat; it turns down 0, so {2, 0, 1} loads as {2, -1, 1}.
  ASSERT_TRUE(loaded.load(saved, [](std::int32_t id) { return id != 0; }));
  EXPECT_EQ(loaded.getRankIds(), (std::vector<std::int32_t>{2, -1, 1})) << "an id without seat leaves its place empty";
  EXPECT_FALSE(loaded.load(nlohmann::json{{"mNum", "3"}}, [](std::int32_t) { return true; }));
  EXPECT_EQ(loaded.getNum(), 3) << "a failed load changes nothing";
}

}  // namespace
}  // namespace poker
