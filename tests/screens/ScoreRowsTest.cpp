/*
 * Checks without a screen how ScoreRows turns stored statistics into text and how its groups
 * differ with Game Center available.
 */
#include "game/ui/screens/ScoreRows.h"

#include <gtest/gtest.h>

namespace {

using poker::ScoreRows;

TEST(ScoreRowsTest, WinRatesAreHundredthsInShortestFormOthersWholeNumbers) {
  struct Case {
    const char* key;
    double stored;
    const char* shown;
  };
  // Win rates are divided by 100 and lose trailing zeros: 667 gives 6.67 and 500 gives 5. Other
  // values are cut toward zero, so -1234.9 gives -1234, and stop at the limits of a 32-bit
  // integer: 1e12 gives 2147483647.
  const Case cases[] = {
      {"gWinRate", 3333, "33.33"},    {"gWinRate", 667, "6.67"},         {"rWinRate", 500, "5"},
      {"rWinRate", 110, "1.1"},       {"gWinRate", 5, "0.05"},           {"gWinRate", 0, "0"},
      {"rWinRate", -250, "-2.5"},     {"tScore", 1234.9, "1234"},        {"tScore", -1234.9, "-1234"},
      {"tScore", 1e12, "2147483647"}, {"mGScore", -1e12, "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreRows::format(c.key, c.stored), c.shown) << c.key << " " << c.stored;
  }
}

TEST(ScoreRowsTest, GameCenterRowOnlyWhenAvailableAsTheFirstGroupsSecondRow) {
  const auto without = ScoreRows::groups(false);
  const auto with = ScoreRows::groups(true);
  ASSERT_EQ(without.size(), with.size());
  EXPECT_EQ(without[0].rows.size(), 1u);
  ASSERT_EQ(with[0].rows.size(), 2u);
  EXPECT_EQ(with[0].rows[1].kind, ScoreRows::Kind::GAME_CENTER);
  EXPECT_EQ(with[0].rows[1].label, "Game Center");
  // Starts at 1 because only the first group may grow.
  for (std::size_t g = 1; g < with.size(); ++g) {
    EXPECT_EQ(with[g].rows.size(), without[g].rows.size());
  }
}

}  // namespace
