/*
 * Exercises the grouped list with simulated fingers, wheel turns and time, and reads back scroll
 * positions, bounds and pixels. Most tests build a standard list, then act through the harness, so
 * input takes the same way through the engine to the list and to the controls in its rows. A drag
 * leaves the finger down, which lets a test look at the list in mid-pull before it releases and
 * waits out the bounce or glide. The button and slider are kept by the fixture as well as by the
 * rows, so they can be checked after their rows are gone.
 */
#include "uikit/GroupedList.h"

#include <SDL.h>

#include "KitFixture.h"
#include "display/TextField.h"
#include "uikit/Button.h"
#include "uikit/Shapes.h"
#include "uikit/Slider.h"

namespace {

class GroupedListTest : public KitFixture {
 protected:
  // A list of 320 x 400 units at (0, 40) with `rows` rows in two groups; the
  // first row carries a button, the second a slider.
  void build(int rows) {
    list = std::make_shared<uikit::GroupedList>(theme);
    list->setSize(320, 400);
    button = std::make_shared<uikit::Button>("リセット", uikit::ButtonStyle::BORDERED, theme);
    slider = std::make_shared<uikit::Slider>(theme);
    slider->setRange(0, 100);
    slider->setStep(1);
    // A row is given as label, control, an unused slot and a name; the name ends up on the row's
    // display object.
    std::vector<uikit::ListRow> first{{"初期化", button, nullptr, "reset"}, {"効果音", slider, nullptr, "vol"}};
    std::vector<uikit::ListRow> second;
    // Counts from 2 because the first group already holds two rows: build(5) makes groups of 2 and
    // 3.
    for (int i = 2; i < rows; ++i)
      second.push_back({"行 " + std::to_string(i), nullptr, nullptr, ""});
    list->setGroups({{"", std::move(first)}, {"その他", std::move(second)}});
    put(list, 0, 40);
  }
  // Presses and moves in four equal steps but does not release, so the caller must. For 300 to 100
  // the moves go to 250, 200, 150 and 100.
  void drag(double fromY, double toY, double x = 100) {
    harness->press(x, fromY);
    for (int i = 1; i <= 4; ++i)
      harness->move(x, fromY + (toY - fromY) * i / 4);
  }
  // Hands the event straight to the engine at a point over the list. A negative dy scrolls towards
  // the end of the list, a positive one back to the start.
  void wheel(double dy) {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::WHEEL;
    e.x = 200;
    e.y = 400;
    e.wheelY = dy;
    harness->engine().handle(e);
  }

  std::shared_ptr<uikit::GroupedList> list;
  std::shared_ptr<uikit::Button> button;
  std::shared_ptr<uikit::Slider> slider;
};

TEST_F(GroupedListTest, RowsStackInGroupsWithLabelLeftAndControlRight) {
  build(5);
  ASSERT_EQ(list->numGroups(), 2u);
  EXPECT_EQ(list->numRows(0), 2u);
  EXPECT_EQ(list->numRows(1), 3u);
  const display::Rectangle r0 = list->rowAt(0, 0)->getBounds(list.get());
  const display::Rectangle r1 = list->rowAt(0, 1)->getBounds(list.get());
  const display::Rectangle r2 = list->rowAt(1, 0)->getBounds(list.get());
  EXPECT_EQ(r0.x, theme->groupInset);
  EXPECT_EQ(r0.width, 320 - 2 * theme->groupInset);
  // The first group has an empty header and takes just the gap above it; the second has a title,
  // so its header height comes between the groups.
  EXPECT_EQ(r0.y, theme->groupGap);
  EXPECT_EQ(r1.y, r0.bottom());
  EXPECT_EQ(r2.y, r1.bottom() + theme->groupHeaderHeight);  // below the second group's header
  EXPECT_EQ(list->rowLabel(0, 0)->text(), "初期化");
  EXPECT_EQ(list->rowAt(0, 0)->name(), "reset");
  const display::Rectangle label = list->rowLabel(0, 0)->getBounds(list.get());
  const display::Rectangle control = button->getBounds(list.get());
  EXPECT_EQ(label.x, r0.x + theme->rowPadding);
  EXPECT_NEAR(control.right(), r0.right() - theme->rowPadding, 0.01);
  EXPECT_NEAR(control.y + control.height / 2, r0.y + r0.height / 2, 0.01);
  EXPECT_LE(list->rowLabel(0, 0)->getBounds(list.get()).right(), control.x);
  EXPECT_EQ(list->maxScrollPosition(), 0);  // all fits
}

// Rows keep the theme's text size: a label that does not fit beside its value
// wraps within the room the value leaves, and its row grows to hold it.
TEST_F(GroupedListTest, ALongLabelWrapsBesideItsValueAndItsRowGrows) {
  // Makes a value whose field is as large as its text, so its bounds show exactly the room that is
  // left for the label.
  auto value = [&](const std::string& text) {
    auto v = std::make_shared<display::TextField>(0, 0, text, theme->fontName, theme->fontSize, theme->labelColor);
    v->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
    return v;
  };
  auto wide = value("1234567890 / 1234567890");
  list = std::make_shared<uikit::GroupedList>(theme);
  list->setSize(320, 400);
  list->setGroups({{"",
                    {{"ワンペア", value("0"), nullptr, ""},
                     {"ロイヤルストレートフラッシュ(ワイルド)", value("0 / 0"), nullptr, ""},
                     {"Royal Flush (Wild)", wide, nullptr, ""}}}});
  put(list, 0, 40);
  // The first row's short label and value fit on one line, which gives the height that the wrapped
  // row is compared with.
  const double oneLine = list->rowAt(0, 0)->getBounds(list.get()).height;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto label = list->rowLabel(0, i);
    SCOPED_TRACE(label->text());
    EXPECT_DOUBLE_EQ(label->effectiveFontSize(), theme->fontSize) << "no row shrinks its text";
    const display::Rectangle row = list->rowAt(0, i)->getBounds(list.get());
    const display::Rectangle text = label->getBounds(list.get());
    EXPECT_GE(text.y, row.y);
    EXPECT_LE(text.bottom(), row.bottom());
  }
  const auto label = list->rowLabel(0, 2);
  EXPECT_LE(label->getBounds(list.get()).right(), wide->getBounds(list.get()).x)
      << "the label keeps clear of its value";
  EXPECT_GT(label->textBounds().height, 1.5 * theme->fontSize) << "two lines";
  EXPECT_GT(list->rowAt(0, 2)->getBounds(list.get()).height, oneLine) << "the row grows";
}

TEST_F(GroupedListTest, DragScrollsAndPullingPastEitherEndBouncesBack) {
  build(40);
  const double max = list->maxScrollPosition();
  // The range must be long enough for the drags and glides below to stay clear of the end.
  ASSERT_GT(max, 1000);
  drag(300, 100);
  EXPECT_TRUE(list->isDragging());
  // The drag counts from where the finger passed the threshold (the first move).
  EXPECT_EQ(list->scrollPosition(), 150);
  const double scrolled = list->scrollPosition();
  harness->release(100, 100);
  harness->wait(0.5);
  EXPECT_EQ(list->scrollPosition(), scrolled);  // inside the range: stays

  // Past the top: follows at half the finger's way, then springs back to 0.
  list->setScrollPosition(0);
  drag(100, 300);
  // The start is 150 here, so the finger counts for 150 units and the list follows by about half,
  // near -75.
  EXPECT_LT(list->scrollPosition(), -50);
  EXPECT_GT(list->scrollPosition(), -200);
  harness->release(100, 300);
  EXPECT_TRUE(list->isBouncing());
  // A little longer than the bounce itself, so the position is read at rest.
  harness->wait(uikit::GroupedList::BOUNCE_DURATION + 0.1);
  EXPECT_EQ(list->scrollPosition(), 0);

  list->setScrollPosition(max);
  drag(300, 100);
  EXPECT_GT(list->scrollPosition(), max);
  harness->release(100, 100);
  harness->wait(uikit::GroupedList::BOUNCE_DURATION + 0.1);
  EXPECT_EQ(list->scrollPosition(), max);
}

TEST_F(GroupedListTest, TheGroundShowsWhereNoRowIsAlsoPulledPastEitherEnd) {
  build(5);
  // A colour the theme does not use for the list: wherever the list failed to paint its ground,
  // this would show through.
  stage().setColor(0xFF00FF);
  const double first = list->rowAt(0, 0)->getBounds(&stage()).y;
  const double second = list->rowAt(1, 0)->getBounds(&stage()).y;
  const display::Rectangle last = list->rowAt(1, 2)->getBounds(&stage());
  // Colours at points in units, 2 pixels each.
  const auto colours = [&](std::initializer_list<display::Point> points) {
    // Takes one picture for all the points, so the colours belong to the same frame. Red, green
    // and blue are packed as 0xRRGGBB to compare with the theme's colours.
    auto shot = harness->capture();
    std::vector<std::uint32_t> out;
    for (auto p : points) {
      const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), int(p.x * 2), int(p.y * 2));
      out.push_back(std::uint32_t(c.r) << 16 | c.g << 8 | c.b);
    }
    return out;
  };
  const std::uint32_t ground = theme->groundColor, row = theme->rowColor;
  const double inset = theme->groupInset;
  // Above, beside, between and below the groups, and in a row without a label.
  EXPECT_EQ(colours({{160, 41},
                     {inset / 2, first + 20},
                     {320 - inset / 2, first + 20},
                     {160, second - 5},
                     {160, last.bottom() + 20},
                     {160, 439},
                     {300, last.y + 22}}),
            (std::vector<std::uint32_t>{ground, ground, ground, ground, ground, ground, row}));
  drag(100, 300);
  ASSERT_LT(list->scrollPosition(), -50);
  // The list is pulled down by more than 50, so 40 units below the first row's old top is now
  // above that row and must show ground.
  EXPECT_EQ(colours({{160, 41}, {160, first + 40}}), (std::vector<std::uint32_t>{ground, ground}));
  harness->release(100, 300);
  harness->wait(uikit::GroupedList::BOUNCE_DURATION + 0.1);
  // A drag on the ground below the rows pulls the list too.
  drag(430, 200);
  // With five rows there is nothing to scroll, so this is all pull: the start is 372.5 after the
  // first move, 172.5 units count, and half of that is about 86.
  ASSERT_GT(list->scrollPosition(), 50);
  EXPECT_EQ(colours({{160, 439}, {inset / 2, 430}}), (std::vector<std::uint32_t>{ground, ground}));
}

TEST_F(GroupedListTest, AFlickGlidesOnASlowDragStops) {
  build(40);
  // Both cases move 20 units at a time. At 1/30 s a move the finger does 600 units a second and
  // the list glides; at 0.25 s it does 80 and the list stays where it was let go.
  struct Case {
    double secondsPerMove;
    bool glides;
  } cases[] = {{1.0 / 30, true}, {0.25, false}};
  for (const auto& c : cases) {
    list->setScrollPosition(100);
    harness->press(100, 400);
    for (int i = 1; i <= 5; ++i) {
      // Time has to pass before each move, as the speed at release decides between gliding and
      // stopping.
      harness->wait(c.secondsPerMove);
      harness->move(100, 400 - 20 * i);
    }
    // Releases where the last move ended, so the release adds no distance of its own.
    harness->release(100, 300);
    const double released = list->scrollPosition();
    harness->wait(uikit::GroupedList::FLING_DURATION + 0.1);
    if (c.glides) {
      EXPECT_GT(list->scrollPosition(), released + 50) << c.secondsPerMove;
    } else {
      EXPECT_EQ(list->scrollPosition(), released) << c.secondsPerMove;
    }
    EXPECT_LE(list->scrollPosition(), list->maxScrollPosition());
  }
}

TEST_F(GroupedListTest, WheelScrollsWithinTheEnds) {
  build(40);
  wheel(-2);
  EXPECT_EQ(list->scrollPosition(), 2 * uikit::GroupedList::WHEEL_STEP);
  wheel(5);
  // Five steps back from two would be -3; the wheel stops at the end and does not pull past it as
  // a finger does.
  EXPECT_EQ(list->scrollPosition(), 0);
  wheel(-1000);
  EXPECT_EQ(list->scrollPosition(), list->maxScrollPosition());
}

TEST_F(GroupedListTest, ADragStartingOnAControlScrollsAndCancelsItsPress) {
  build(40);
  int clicks = 0;
  button->addEventListener(uikit::Button::CLICK, [&](display::Event&) { ++clicks; });
  const display::Point b = centre(*button);
  // Moves up in steps of 10; the first one passes the threshold, which leaves about 30 units of
  // scroll, hence more than 20 below.
  drag(b.y, b.y - 40, b.x);
  EXPECT_TRUE(list->isDragging());
  // Checked with the finger still down: the press is cancelled when the drag begins, not at
  // release.
  EXPECT_FALSE(button->isDown());
  harness->release(b.x, b.y - 40);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list->scrollPosition(), 20);

  // A plain tap still clicks.
  list->setScrollPosition(0);
  harness->step();
  tapOn(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(GroupedListTest, DraggingASlidersThumbMovesTheSliderNotTheList) {
  build(40);
  // At 0 the thumb is at the left end, and the step lays it out there before its bounds are used
  // to find it.
  slider->setValue(0);
  harness->step();
  const display::Rectangle s = slider->getBounds(&stage());
  const double y = s.y + s.height / 2;
  harness->press(s.x + 14, y);
  // The finger also moves down by more than the list's drag threshold, so the list would scroll if
  // the slider did not keep the touch.
  harness->move(s.x + 40, y + 30);
  harness->move(s.x + 80, y + 60);
  harness->release(s.x + 80, y + 60);
  EXPECT_GT(slider->value(), 0);
  EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(GroupedListTest, ScrollingAndChangingOneValueMakeNoNewPictures) {
  build(40);
  harness->engine().setPaintHeadlessFrames(true);
  // Paints once before the counters are read, so pictures needed for the first view are not taken
  // for new ones.
  harness->engine().render();
  // The counters run on across the whole process, so the test compares them with these starting
  // values.
  const auto rasters = display::TextField::rasterCount();
  const auto shapes = uikit::Shapes::texturesCreated();
  drag(400, 100);
  harness->release(100, 100);
  wheel(-3);
  harness->wait(0.5);
  EXPECT_EQ(display::TextField::rasterCount(), rasters);
  EXPECT_EQ(uikit::Shapes::texturesCreated(), shapes);

  // One value changes: the slider lays out again, not the 40 rows' list.
  const auto layouts = uikit::Control::layoutCount();
  slider->setValue(60);
  harness->step();
  // At most one layout, the slider's own: its size is unchanged, so the change must not climb to
  // the list around it.
  EXPECT_LE(uikit::Control::layoutCount() - layouts, 1u);
  EXPECT_EQ(display::TextField::rasterCount(), rasters);
}

TEST_F(GroupedListTest, NewGroupsReplaceTheRowsAndKeepTheCallersControls) {
  build(5);
  list->setGroups({{"A", {{"one", button, nullptr, ""}}}});
  harness->step();
  EXPECT_EQ(list->numGroups(), 1u);
  EXPECT_EQ(list->numRows(0), 1u);
  // The same button object has moved from its old row into the new one.
  EXPECT_EQ(button->parent(), list->rowAt(0, 0).get());
  // The slider is in no new group, so it is detached but still alive through the fixture's
  // pointer.
  EXPECT_EQ(slider->parent(), nullptr);
}

}  // namespace
