/*
 * Checks the easing curves as plain functions of progress: a parameterized suite pins both end
 * points, the clamping outside 0..1 and one midpoint for each curve, while a second test samples
 * the range in hundredths to compare the shapes.
 */
#include "tween/Ease.h"

#include <gtest/gtest.h>

namespace tween {
namespace {

struct EaseCase {
  const char* name;
  EaseFn ease;
  double atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ExactAtEndPointsAndClampedOutside) {
  const auto& c = GetParam();
  // The end points are compared exactly, because a finished tween is expected to land on its end
  // value without rounding; only the midpoint has a tolerance.
  EXPECT_EQ(c.ease(0.0), 0.0);
  EXPECT_EQ(c.ease(1.0), 1.0);
  EXPECT_EQ(c.ease(-0.5), 0.0);
  EXPECT_EQ(c.ease(1.5), 1.0);
  EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-9);
}

// The elastic value at 0.5: 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1.
INSTANTIATE_TEST_SUITE_P(All, EaseTest,
                         ::testing::Values(EaseCase{"linear", Ease::linear, 0.5},
                                           EaseCase{"quadOut", Ease::quadOut, 0.75},
                                           EaseCase{"quartOut", Ease::quartOut, 0.9375},
                                           EaseCase{"elasticOut", Ease::elasticOut, 1.015625}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseShape, OutEasesRiseMonotonicallyAndElasticOvershoots) {
  double maxElastic = 0;
  for (int i = 1; i <= 100; ++i) {
    const double t = i / 100.0, prev = (i - 1) / 100.0;
    EXPECT_GT(Ease::quadOut(t), Ease::quadOut(prev));
    EXPECT_GT(Ease::quartOut(t), Ease::quartOut(prev));
    // Equality is allowed because both curves reach 1 at t = 1; at 0.5 they give 0.9375 against
    // 0.75.
    EXPECT_GE(Ease::quartOut(t), Ease::quadOut(t));
    maxElastic = std::max(maxElastic, Ease::elasticOut(t));
  }
  EXPECT_GT(maxElastic, 1.0);
}

}  // namespace
}  // namespace tween
