/*
 * Drives buttons with simulated touches on a stage and reads back their events, textures, scales,
 * opacity and filter. Most tests place the same 100 x 40 button, which spans x 100 to 200 and y
 * 100 to 140, so (150, 120) is its centre. Listeners are attached before the first touch, because
 * a log or counter holds only what is sent after that. The last tests cover a plain container
 * button, whose event order differs, and the pointer's shape.
 */
#include "display/ButtonCustom.h"

#include <stdexcept>

#include "platform/Cursor.h"
#include "ui/UiFixture.h"

using display::ButtonCustom;
using display::SpriteButton;

namespace {

class ButtonTest : public UiFixture {
 protected:
  // A 100 x 40 button at (100, 100).
  std::shared_ptr<display::ButtonCustom> addButton() {
    // The down picture is a texture of its own, so the tests can tell from the background's
    // texture which state shows.
    auto b = std::make_shared<display::ButtonCustom>(picture(), "", picture(100, 40, 0xCC3333));
    b->setPosition(100, 100);
    harness->stage().addChild(b);
    return b;
  }
};

TEST_F(ButtonTest, DragBeyondFiftyUnitsOutsideCancelsThePress) {
  struct Case {
    double dragX;
    bool fires;
  };
  // The right edge is at x = 200: 40 and 60 units outside it.
  for (const Case c : {Case{240, true}, Case{260, false}}) {
    // Each case gets its own button and log, so a click from the first drag cannot count for the
    // second.
    auto b = addButton();
    std::vector<std::string> log;
    record(*b, log, {display::Event::TRIGGERED, display::SpriteButton::CLICK, display::SpriteButton::MOUSE_OUT});
    harness->press(150, 120);
    EXPECT_TRUE(b->isDown());
    // The limit runs from the button's edge, not from the press: x = 240 is 90 units from the
    // press at 150 but 40 outside the edge, and still fires.
    harness->move(c.dragX, 120);
    harness->release(c.dragX, 120);
    const bool fired = std::find(log.begin(), log.end(), "click") != log.end();
    EXPECT_EQ(fired, c.fires) << "dragged to x=" << c.dragX;
    EXPECT_FALSE(b->isDown());
    EXPECT_EQ(b->background()->texture(), b->upState());
    // Otherwise this button would stay on the stage beneath the next case's.
    b->removeFromParent();
  }
}

TEST_F(ButtonTest, ReleaseSendsTriggeredThenMouseUpThenClickAndTriggeredBubbles) {
  auto holder = std::make_shared<display::Sprite>();
  harness->stage().addChild(holder);
  auto b = std::make_shared<display::ButtonCustom>(picture(), "OK");
  b->setPosition(100, 100);
  holder->addChild(b);
  std::vector<std::string> log;
  record(*b, log,
         {display::SpriteButton::MOUSE_DOWN, display::Event::TRIGGERED, display::SpriteButton::MOUSE_UP,
          display::SpriteButton::CLICK});
  int bubbled = 0;
  // Listening on the parent counts the event only if it bubbles up from the button.
  holder->addEventListener(display::Event::TRIGGERED, [&](display::Event&) { ++bubbled; });
  harness->tap(110, 110);  // on the label: the button is the one touch target
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "triggered", "mouseUp", "click"}));
  EXPECT_EQ(bubbled, 1);
}

TEST_F(ButtonTest, PressShowsTheDownPictureScaledAboutTheCentre) {
  auto b = addButton();
  b->setScaleWhenDown(0.8);
  harness->press(150, 120);
  EXPECT_EQ(b->background()->texture(), b->downState());
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(b->contents()->x(), 10);  // (1 - 0.8) / 2 * 100
  // (1 - 0.8) / 2 * 40, from the height.
  EXPECT_DOUBLE_EQ(b->contents()->y(), 4);
  EXPECT_DOUBLE_EQ(b->scaleX(), 1) << "the button's own scale is not touched";
  harness->release(150, 120);
  EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);
  EXPECT_DOUBLE_EQ(b->contents()->x(), 0);
}

TEST_F(ButtonTest, DisablingWhilePressedRestoresTheUpLookAtHalfOpacity) {
  auto b = addButton();
  int clicks = 0;
  b->addEventListener(display::SpriteButton::CLICK, [&](display::Event&) { ++clicks; });
  b->setIsDownDark(true);
  harness->press(150, 120);
  // Both must show before disabling, or the checks below that they are gone would prove nothing.
  ASSERT_EQ(b->background()->texture(), b->downState());
  ASSERT_NE(b->filter(), nullptr);
  b->setEnabled(false);
  EXPECT_EQ(b->background()->texture(), b->upState());
  EXPECT_DOUBLE_EQ(b->contents()->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(b->contents()->x(), 0);
  EXPECT_EQ(b->filter(), nullptr);
  // Ends the press begun while enabled, then tries a whole new tap; neither may click.
  harness->release(150, 120);
  harness->tap(150, 120);
  EXPECT_EQ(clicks, 0) << "a disabled button ignores touches";
  b->setEnabled(true);
  EXPECT_DOUBLE_EQ(b->contents()->alpha(), 1);
  harness->tap(150, 120);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LabelIsMadeOnDemandAndDefaultsReportWithoutOne) {
  auto b = addButton();
  EXPECT_EQ(b->textField(), nullptr);
  EXPECT_EQ(b->fontName(), "Verdana");
  EXPECT_DOUBLE_EQ(b->fontSize(), 12);
  EXPECT_EQ(b->fontColor(), 0u);
  EXPECT_FALSE(b->fontBold());
  b->setText("Go");
  ASSERT_NE(b->textField(), nullptr);
  EXPECT_FALSE(b->textField()->touchable());
  EXPECT_DOUBLE_EQ(b->textField()->width(), 100);
  // Empty text takes the field off its parent but keeps the object, so textField() is still not
  // null.
  b->setText("");
  EXPECT_EQ(b->textField()->parent(), nullptr);
  // Set while the label is off the button; the next text must pick the bounds up.
  b->setTextBounds({10, 5, 60, 20});
  b->setText("Back");
  EXPECT_DOUBLE_EQ(b->textField()->x(), 10);
  EXPECT_DOUBLE_EQ(b->textField()->width(), 60);
}

TEST_F(ButtonTest, ToggleLookDarkensAndStatesSwapOnlyWhenTheyShow) {
  auto b = addButton();
  b->setIsToggleOn(true);
  EXPECT_EQ(b->filter(), display::SpriteButton::darkFilter());
  b->setIsToggleOn(false);
  EXPECT_EQ(b->filter(), nullptr);
  auto other = picture(100, 40, 0x00FF00);
  b->setDownState(other);
  EXPECT_EQ(b->background()->texture(), b->upState()) << "the down picture shows only while pressed";
  b->setUpState(other);
  EXPECT_EQ(b->background()->texture(), other);
}

TEST_F(ButtonTest, NoUpPictureIsAnError) {
  EXPECT_THROW(display::ButtonCustom(nullptr), std::invalid_argument);
  std::string error;
  // The same null picture, reported without a throw: a null result and the message in `error`.
  EXPECT_EQ(display::ButtonCustom::create(nullptr, "", nullptr, &error), nullptr);
  EXPECT_EQ(error, "Texture cannot be null");
}

TEST_F(ButtonTest, SpriteButtonScalesFromItsRestingScaleAndCanStopPropagation) {
  auto outer = std::make_shared<display::SpriteButton>();
  auto inner = std::make_shared<display::SpriteButton>();
  inner->addChild(std::make_shared<display::Quad>(50, 50, 0xFF0000));
  inner->setPosition(100, 100);
  inner->setScale(2);
  inner->setScaleWhenDown(1.2);
  outer->addChild(inner);
  harness->stage().addChild(outer);
  int outerDowns = 0;
  outer->addEventListener(display::SpriteButton::MOUSE_DOWN, [&](display::Event&) { ++outerDowns; });
  std::vector<std::string> log;
  record(*inner, log, {display::SpriteButton::MOUSE_OUT, display::SpriteButton::CLICK, display::Event::TRIGGERED});

  // The inner quad is 50 units at scale 2, so it covers 100 to 200 both ways. Pressing multiplies
  // the resting scale: 2 * 1.2 = 2.4.
  harness->press(120, 120);
  EXPECT_DOUBLE_EQ(inner->scaleX(), 2.4);
  harness->release(120, 120);
  EXPECT_DOUBLE_EQ(inner->scaleX(), 2);
  // Here click comes before triggered, the reverse of ButtonCustom's order.
  EXPECT_EQ(log, (std::vector<std::string>{"mouseOut", "click", "triggered"}));
  EXPECT_EQ(outerDowns, 1) << "without stop-propagation the container is pressed too";

  inner->setIsStopPropagation(true);
  // The count stays at 1 because this second press no longer reaches the container.
  harness->tap(120, 120);
  EXPECT_EQ(outerDowns, 1);
}

}  // namespace

TEST_F(ButtonTest, ThePointerIsAHandOnlyOverAButtonThatTakesTouches) {
  auto b = addButton();
  harness->hover(150, 120);
  EXPECT_TRUE(platform::Cursor::isHand());
  harness->hover(20, 20);  // off the button: back to the arrow
  EXPECT_FALSE(platform::Cursor::isHand());
  harness->hover(150, 120);
  harness->tap(150, 120);
  EXPECT_TRUE(platform::Cursor::isHand()) << "still over it after the release";
  harness->hover(150, 300);
  EXPECT_FALSE(platform::Cursor::isHand());
  // Changed while the pointer is away, so the next hover alone decides the shape.
  b->setEnabled(false);
  harness->hover(150, 120);
  EXPECT_FALSE(platform::Cursor::isHand());
  b->setEnabled(true);
  b->setUseHandCursor(false);
  harness->hover(150, 120);
  EXPECT_FALSE(platform::Cursor::isHand());
}
