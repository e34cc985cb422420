/*
 * Exercises the kit's slider through its setters, through drags and taps on a headless stage, and
 * through the keyboard. The pointer and keyboard tests put the slider on the stage first, because
 * they aim at bounds measured there. Value rules are checked against value(), and notification
 * rules by listening for events, so a listener has to be added before the action under test.
 */
#include "uikit/Slider.h"

#include <SDL.h>

#include "KitFixture.h"

namespace {

class SliderTest : public KitFixture {
 protected:
  // Hides the base fixture's make(int, int) inside these tests. SetUp still reaches the base one,
  // since neither is virtual.
  std::shared_ptr<uikit::Slider> make(double min, double max, double step, double page, double value) {
    auto s = std::make_shared<uikit::Slider>(theme);
    // The limits and step go in before the value, so that the starting value is already clamped
    // and snapped by them.
    s->setRange(min, max);
    s->setStep(step);
    s->setPage(page);
    s->setValue(value);
    s->setSize(200, -1);
    return s;
  }
  std::vector<double> values(uikit::Slider& s) {
    std::vector<double> v;
    s.addEventListener(uikit::Slider::CHANGE, [&v, &s](display::Event&) { v.push_back(s.value()); });
    return v;
  }
};

// With step 10 from 0, 34 snaps down to 30 and the halfway 35 goes up to 40. For 5..50 in tens,
// steps counted from 5 would give 45 or 55, yet the maximum 50 has to stay reachable. A step of 0
// means no snapping.
TEST_F(SliderTest, ValuesAreClampedAndSnappedToSteps) {
  struct Case {
    double min, max, step, set, expect;
  } cases[] = {
      {90, 300, 1, 150.4, 150}, {90, 300, 1, 150.6, 151}, {90, 300, 1, 50, 90},
      {90, 300, 1, 1e9, 300},   {0, 100, 10, 34, 30},     {0, 100, 10, 35, 40},
      {5, 50, 10, 50, 50},      {0, 1, 0, 0.123, 0.123},  {300, 90, 1, 95, 95},  // given the wrong way round
  };
  for (const auto& c : cases) {
    auto s = make(c.min, c.max, c.step, 0, c.set);
    EXPECT_DOUBLE_EQ(s->value(), c.expect) << c.min << ".." << c.max << " step " << c.step << " set " << c.set;
  }
  auto s = make(0, 100, 1, 0, 50);
  s->setRange(60, 100);  // a narrower range pulls the value in
  EXPECT_EQ(s->value(), 60);
}

// 50.2 snaps back to the current 50, so the comparison that decides on an event has to use the
// snapped value, not the one passed in.
TEST_F(SliderTest, ChangeOnlyWhenTheValueChanges) {
  auto s = make(0, 100, 1, 10, 50);
  int changes = 0;
  s->addEventListener(uikit::Slider::CHANGE, [&](display::Event&) { ++changes; });
  s->setValue(50.2);
  EXPECT_EQ(changes, 0);
  s->setValue(51);
  EXPECT_EQ(changes, 1);
}

// The 200 values spread over 172 units make each 5-unit move worth about 5.8, so no two moves
// round to the same whole value.
TEST_F(SliderTest, DraggingTheThumbSendsEveryNewValueAndEndsOnRelease) {
  auto s = put(make(100, 300, 1, 10, 100), 60, 100);
  std::vector<double> seen;
  std::vector<std::string> log;
  s->addEventListener(uikit::Slider::CHANGE, [&](display::Event&) { seen.push_back(s->value()); });
  record(*s, log, {uikit::Slider::BEGIN_INTERACTION, uikit::Slider::END_INTERACTION});
  const display::Rectangle b = s->getBounds(&stage());
  const double y = b.y + b.height / 2;
  harness->press(b.x + 14, y);  // the thumb's centre at the minimum
  EXPECT_TRUE(s->isDragging());
  // 34 moves of 5 units along the 172 units the thumb travels, then the end.
  for (int x = 1; x <= 34; ++x)
    harness->move(b.x + 14 + x * 5, y);
  // The moves so far stop at 170 of 172 units, about 298. This one runs past the right edge,
  // clamps to 300 and gives the 35th change.
  harness->move(b.right() + 30, y);
  harness->release(b.right() + 30, y);
  EXPECT_EQ(s->value(), 300);
  ASSERT_EQ(seen.size(), 35u);  // one per move, every one a new whole value
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_EQ(seen[i], std::round(seen[i]));
  }
  EXPECT_EQ(seen.back(), 300);
  EXPECT_EQ(log, (std::vector<std::string>{"beginInteraction", "endInteraction"}));
  EXPECT_FALSE(s->isDragging());
}

// The moves alter nothing a CHANGE listener hears; the release sends the single event.
TEST_F(SliderTest, WithoutLiveDraggingOneChangeComesAtTheEnd) {
  auto s = put(make(0, 100, 1, 10, 0), 60, 100);
  s->setLiveDragging(false);
  int changes = 0;
  s->addEventListener(uikit::Slider::CHANGE, [&](display::Event&) { ++changes; });
  const display::Rectangle b = s->getBounds(&stage());
  const double y = b.y + b.height / 2;
  harness->press(b.x + 14, y);
  harness->move(b.x + 60, y);
  harness->move(b.x + 100, y);
  EXPECT_EQ(changes, 0);
  harness->release(b.x + 100, y);
  EXPECT_EQ(changes, 1);
}

// The taps land near the ends of the track, far from the thumb, yet the value moves by one page of
// 10 instead of jumping there.
TEST_F(SliderTest, ATapOnTheTrackMovesByThePageStep) {
  auto s = put(make(0, 100, 1, 10, 50), 60, 100);
  const display::Rectangle b = s->getBounds(&stage());
  harness->tap(b.right() - 5, b.y + b.height / 2);
  EXPECT_EQ(s->value(), 60);
  harness->tap(b.x + 5, b.y + b.height / 2);
  EXPECT_EQ(s->value(), 50);
}

// The cases run in order on one slider, so each expected value builds on the one before. Right at
// 100 and Left at 0 show that keys stop at the limits.
TEST_F(SliderTest, KeysMoveTheFocusedSlider) {
  auto s = put(make(0, 100, 1, 10, 50), 60, 100);
  auto other = put(make(0, 100, 1, 10, 50), 60, 200);
  struct Case {
    const char* key;
    double expect;
  } cases[] = {{"Right", 51},    {"Up", 52},   {"Left", 51},   {"Down", 50}, {"PageUp", 60},
               {"PageDown", 50}, {"End", 100}, {"Right", 100}, {"Home", 0},  {"Left", 0}};
  tapOn(*s);  // takes the focus (and steps towards the tap: the thumb's centre, no change)
  ASSERT_TRUE(s->hasFocus());
  s->setValue(50);
  for (const auto& c : cases) {
    harness->key(c.key);
    EXPECT_EQ(s->value(), c.expect) << c.key;
  }
  EXPECT_EQ(other->value(), 50);
  // A key the slider has no use for is reported as unhandled.
  EXPECT_FALSE(s->handleKey(platform::Key::A));
}

}  // namespace
