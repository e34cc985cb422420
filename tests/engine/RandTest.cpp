#include "playingcards/util/Rand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace poker {
namespace {

// Taken before main so that no test can have drawn from the shared stream
// first, whatever order the tests run in.
const std::int32_t kFirstOutputOfProgram = Rand::rand();

std::vector<std::int32_t> draw(int n) {
  std::vector<std::int32_t> out;
  for (int i = 0; i < n; ++i)
    out.push_back(Rand::rand());
  return out;
}

TEST(RandTest, FirstOutputComesFromTheStartState) {
  EXPECT_EQ(kFirstOutputOfProgram, -1104263398);
  Rand::srand(Rand::START_STATE);
  EXPECT_EQ(draw(4), (std::vector<std::int32_t>{-1104263398, -1740609422, -1735218270, 758445232}));
}

// Values worked out by hand-written 32-bit arithmetic (wrapping left shifts,
// arithmetic right shifts), including a seed whose sign bit is set.
TEST(RandTest, KnownSequences) {
  struct Case {
    std::int32_t seed;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {0, {1297460631, -1892266571, -1061210867, 356710301}},
      {-1, {1048489409, -413075048, -1283152394, 288599717}},
      {12345, {34242017, 527793486, 1125893815, 1876098452}},
  };
  for (const Case& c : cases) {
    Rand::srand(c.seed);
    EXPECT_EQ(draw(4), c.expected) << "seed " << c.seed;
  }
}

TEST(RandTest, SeedZeroDoesNotStallAndSameSeedRepeats) {
  Rand::srand(0);
  const std::vector<std::int32_t> first = draw(1000);
  std::set<std::int32_t> distinct(first.begin(), first.end());
  EXPECT_EQ(distinct.count(0), 0u);
  EXPECT_GT(distinct.size(), 990u);
  Rand::srand(0);
  EXPECT_EQ(draw(1000), first);
}

TEST(RandTest, ReduceTakesTheMagnitudeOfTheSignedRemainder) {
  EXPECT_EQ(Rand::reduce(17, 5), 2);
  EXPECT_EQ(Rand::reduce(-17, 5), 2);
  EXPECT_EQ(Rand::reduce(-15, 5), 0);
  EXPECT_EQ(Rand::reduce(INT32_MIN, 54), 38);  // 2^31 mod 54
  EXPECT_EQ(Rand::reduce(INT32_MAX, 2), 1);
  EXPECT_EQ(Rand::reduce(123, 0), 0);
  // Every reduced draw lies in range.
  Rand::srand(7);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t v = Rand::reduce(Rand::rand(), 54);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 54);
  }
}

}  // namespace
}  // namespace poker
