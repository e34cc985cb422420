/*
 * Checks the helpers of Common: number formatting, copying and converting sequences, a state test,
 * degrees to radians and random integers. Most tests are plain calls with fixed results, several
 * driven by a table whose rows are the edge cases. The random tests first install a source of
 * draws through platform::UniformRandom, and Common::random then turns each draw into an integer.
 * That source is set through a static call, so those tests share a fixture that clears it
 * afterwards.
 */
#include "playingcards/util/Common.h"

#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/UniformRandom.h"

namespace poker {
namespace {

using nlohmann::json;

// Padding goes before the whole text, sign included, so -5 at size 3 gives "0-5". A longer pad is
// repeated until the size is reached: 7 at size 5 lacks four characters, hence "ab" twice. An
// empty pad or a size already met adds nothing, and radix 99 falls back to decimal.
TEST(CommonTest, ZeroPadding) {
  struct Case {
    std::int64_t number;
    int size;
    int radix;
    const char* padding;
    const char* expected;
  };
  const Case cases[] = {
      {7, 2, 10, "0", "07"},
      {123, 2, 10, "0", "123"},
      {0, 3, 10, "0", "000"},
      {-5, 3, 10, "0", "0-5"},
      {255, 4, 16, "0", "00ff"},
      {5, 4, 2, "0", "0101"},
      {35, 1, 36, "0", "z"},
      {7, 4, 10, " ", "   7"},
      {7, 5, 10, "ab", "abab7"},
      {7, 3, 10, "", "7"},
      {7, -1, 10, "0", "7"},
      {10, 1, 99, "0", "10"},
      {std::numeric_limits<std::int64_t>::min(), 1, 10, "0", "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Common::zeroPadding(c.number, c.size, c.radix, c.padding), c.expected)
        << c.number << " size " << c.size << " radix " << c.radix;
  }
  EXPECT_EQ(Common::zeroPadding(7, 2), "07");
}

// 0x1'0000'0005 loses its bit 32 and leaves 5, while -1 becomes 2^32 - 1.
TEST(CommonTest, ZeroPaddingUnsignedTakesTheLow32Bits) {
  EXPECT_EQ(Common::zeroPaddingUnsigned(-1, 8, 16), "ffffffff");
  EXPECT_EQ(Common::zeroPaddingUnsigned(-1, 1), "4294967295");
  EXPECT_EQ(Common::zeroPaddingUnsigned(255, 4, 16), "00ff");
  EXPECT_EQ(Common::zeroPaddingUnsigned(0x1'0000'0005LL, 2), "05");
}

// Values are rounded before grouping, so 1234.6 gives "1,235", and -0.4 must not come out as "-0".
// The sign takes no part in the grouping: -999 gets no comma.
TEST(CommonTest, CommaNumber) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {100000, "100,000"},
      {1234.6, "1,235"},
      {-0.4, "0"},
      {1e18, "1,000,000,000,000,000,000"},
      {std::nan(""), "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Common::getCommaNumber(c.value), c.expected) << c.value;
}

TEST(CommonTest, ToArrayCopiesAnySequenceInOrder) {
  const std::array<int, 3> a = {3, 1, 2};
  EXPECT_EQ(Common::toArray(a), (std::vector<int>{3, 1, 2}));
  const std::deque<std::string> d = {"x", "y"};
  EXPECT_EQ(Common::toArray(d), (std::vector<std::string>{"x", "y"}));
  const json j = json::array({1, "a"});
  EXPECT_EQ(Common::toArray(j).size(), 2u);
}

// An entry that is no whole number within 32 bits becomes 0 but keeps its place, as "2", 3.5, null
// and 1e20 do; 3.0 counts as 3. The old content is replaced unless the third argument is true,
// which appends: 7 + 1 = 8 entries.
TEST(CommonTest, ArrayToVectorInt) {
  std::vector<std::int32_t> v = {9};
  const json array = json::array({1, "2", 3.0, 3.5, nullptr, -4, 1e20});
  Common::arrayToVectorInt(&v, &array);
  EXPECT_EQ(v, (std::vector<std::int32_t>{1, 0, 3, 0, 0, -4, 0}));
  const json more = json::array({7});
  Common::arrayToVectorInt(&v, &more, true);
  EXPECT_EQ(v.back(), 7);
  EXPECT_EQ(v.size(), 8u);
  // Either one missing: nothing happens.
  Common::arrayToVectorInt(&v, nullptr);
  EXPECT_EQ(v.size(), 8u);
  // Nothing to compare here: returning without a crash is the check.
  Common::arrayToVectorInt(nullptr, &array);
}

TEST(CommonTest, CheckValidState) {
  EXPECT_TRUE(Common::checkValidState("wait_change", "wait_betting", "wait_change", "round_end"));
  EXPECT_FALSE(Common::checkValidState("end", "wait_betting", "wait_change"));
  EXPECT_FALSE(Common::checkValidState("end"));
  EXPECT_TRUE(Common::checkValidState(std::string("x"), std::string("x")));
}

TEST(CommonTest, ToRadians) {
  EXPECT_DOUBLE_EQ(Common::toRadians(180), std::numbers::pi);
  EXPECT_DOUBLE_EQ(Common::toRadians(-90), -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(Common::toRadians(0), 0.0);
}

// Replays the given draws in order and starts over after the last. The list must not be empty,
// because next() takes the index modulo its size.
class ScriptedRandom final : public platform::UniformRandom {
 public:
  explicit ScriptedRandom(std::vector<double> draws) : mDraws(std::move(draws)) {}
  double next() override { return mDraws[mNext++ % mDraws.size()]; }

 private:
  std::vector<double> mDraws;
  std::size_t mNext = 0;
};

class CommonRandomTest : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT, so one test's script cannot feed the next test.
  void TearDown() override { platform::UniformRandom::install(nullptr); }
};

TEST_F(CommonRandomTest, RandomMapsTheDrawOntoBothEnds) {
  platform::UniformRandom::install(std::make_shared<ScriptedRandom>(std::vector<double>{0.0, 0.999999, 0.5}));
  EXPECT_EQ(Common::random(), 0);
  EXPECT_EQ(Common::random(), 100);
  EXPECT_EQ(Common::random(), 50);
  EXPECT_EQ(Common::random(3, 3), 3);
  // A source straying outside [0, 1) still stays in range.
  platform::UniformRandom::install(std::make_shared<ScriptedRandom>(std::vector<double>{1.0, -0.5, std::nan("")}));
  // Scaled without a limit, a draw of 1.0 would give 1 + 6 = 7; it has to stop at 6. Draws below 0
  // and NaN give the lower end.
  EXPECT_EQ(Common::random(1, 6), 6);
  EXPECT_EQ(Common::random(1, 6), 1);
  EXPECT_EQ(Common::random(1, 6), 1);
  // The widest range neither overflows nor leaves it.
  platform::UniformRandom::install(
      std::make_shared<ScriptedRandom>(std::vector<double>{std::nextafter(1.0, 0.0), 0.0}));
  // This range holds 2^32 values, a count that does not fit an int.
  EXPECT_EQ(Common::random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
  EXPECT_EQ(Common::random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::min());
}

// 0 to 100 is 101 values, each expected about 198 times in 20000 draws. The fixed seed makes the
// outcome repeatable.
TEST_F(CommonRandomTest, RandomYieldsEveryValueFromZeroToOneHundred) {
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(12345));
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const int v = Common::random();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 100);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 101u);
}

}  // namespace
}  // namespace poker
