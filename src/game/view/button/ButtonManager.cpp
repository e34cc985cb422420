/*
 * Builds the action buttons from one picture and one template, rests them on a common row and
 * moves them in and out. The constructor creates, places, scales and hides them; subclasses then
 * drive them through showButton and hideButton, which share the stage's UI timeline. The touchable
 * flag, not visibility, tells whether a button counts as shown, because a fading button is still
 * visible. Buttons from makeButton are also kept in mAll, which rowBounds measures and the
 * destructor clears from the scene.
 */
#include "game/view/button/ButtonManager.h"

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/TimeLineCustom.h"
#include "display/Anchor.h"
#include "display/AssetManager.h"
#include "display/DisplayTween.h"
#include "display/FontRegistry.h"
#include "game/view/TableStage.h"

namespace poker {

namespace {

using display::DisplayTween;
using Property = display::DisplayTween::Property;

}  // namespace

ButtonManager::ButtonManager(const TableStage& stage, const TableEvents& events, const std::string& executeLabel,
                             bool usePassButton, bool useCancelButton)
    : mStage(stage), mEvents(events) {
  // The template lends its scale and anchor, then leaves the scene.
  if (const auto& tmpl = mStage.buttonTemplate) {
    mTemplateScaleX = tmpl->scaleX();
    mTemplateScaleY = tmpl->scaleY();
    // Dividing by the scale gives the unscaled size, so the pivot can be kept as a fraction of it:
    // a width of 140 at scale 0.7 is 200 unscaled, and a pivot of 100 becomes 0.5. A scale of zero
    // is taken as 1 to avoid the division.
    const double w = tmpl->width() / (tmpl->scaleX() != 0 ? tmpl->scaleX() : 1);
    const double h = tmpl->height() / (tmpl->scaleY() != 0 ? tmpl->scaleY() : 1);
    // A template without size keeps the default pivot at the centre.
    if (w > 0 && h > 0) {
      mTemplatePivotFx = tmpl->pivotX() / w;
      mTemplatePivotFy = tmpl->pivotY() / h;
    }
    tmpl->removeFromParent();
  }
  // makeButton returns nullptr when the picture is missing, so even the execute button has to be
  // checked before use.
  mExecuteButton = makeButton(_(executeLabel));
  if (usePassButton) mPassButton = makeButton(_("パ  ス"));
  if (useCancelButton) mCancelButton = makeButton(_("キャンセル"));
  if (mExecuteButton)
    mExecuteButton->addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { onExecuteButtonClick(); });
  if (mPassButton)
    mPassButton->addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { onPassButtonClick(); });
  if (mCancelButton)
    mCancelButton->addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { onCancelButtonClick(); });
  // Virtual calls do not reach a subclass during construction. A subclass with buttons or points
  // of its own has to run its own layout and reset in its constructor.
  ButtonManager::recalcLayout();
  for (const auto& b : {mExecuteButton, mPassButton, mCancelButton}) {
    if (!b) continue;
    // Applied once, here. Buttons made later by createButton copy the execute button's reduced
    // scale and must not be reduced again.
    b->setScaleX(b->scaleX() * BUTTON_SCALE);
    b->setScaleY(b->scaleY() * BUTTON_SCALE);
    mStage.root->addChild(b);
  }
  ButtonManager::reset();
}

// The click listeners capture this, so the buttons have to leave the scene together with the
// manager.
ButtonManager::~ButtonManager() {
  for (const auto& b : mAll)
    b->removeFromParent();
}

std::shared_ptr<display::ButtonCustom> ButtonManager::createActionButton(const std::string& label,
                                                                         const display::AssetManager* pictures) {
  auto button = pictures ? display::ButtonCustom::create(pictures->getTexture(TEXTURE_NAME), label) : nullptr;
  // A missing picture leaves the button out.
  if (!button) return nullptr;
  button->setTouchable(true);
  button->setScaleWhenDown(1);
  button->setIsDownDark(true);
  button->setFontName(display::FontRegistry::REGULAR);
  button->setFontSize(FONT_SIZE);
  button->setFontColor(0xFFFFFF);
  // A long label shrinks to fit inside the rounded ends, not up to the edge.
  const display::Rectangle full = button->textBounds();
  // At an inset of 0.07, bounds 200 wide starting at x = 0 become 172 wide starting at x = 14.
  button->setTextBounds({full.x + full.width * LABEL_INSET, full.y, full.width * (1 - 2 * LABEL_INSET), full.height});
  button->setName(label);
  return button;
}

// Gives the button the template's anchor and scale and registers it in mAll. Adding it to the
// scene is left to the caller.
std::shared_ptr<display::ButtonCustom> ButtonManager::makeButton(const std::string& label) {
  auto button = createActionButton(label, mStage.pictures());
  if (!button) return nullptr;
  display::setAnchor(button.get(), mTemplatePivotFx, mTemplatePivotFy);
  button->setScaleX(mTemplateScaleX);
  button->setScaleY(mTemplateScaleY);
  mAll.push_back(button);
  return button;
}

// The new button is added to the scene without being hidden, so the subclass has to cover it in
// its own reset, hide and isButtonArea.
std::shared_ptr<display::ButtonCustom> ButtonManager::createButton(const std::string& label) {
  auto button = makeButton(label);
  if (!button) return nullptr;
  if (mExecuteButton) {
    button->setScaleX(mExecuteButton->scaleX());
    button->setScaleY(mExecuteButton->scaleY());
    button->setPosition(mExecuteButton->x(), mExecuteButton->y());
  }
  mStage.root->addChild(button);
  return button;
}

double ButtonManager::calcButtonY() {
  const double aspect = MultipleScreenSizeHelper::aspect();
  // Both limits are exclusive: an aspect of exactly 1.45 gives 0.88. With a height of 600 the row
  // lies at 516, 528 or 552.
  const double factor = aspect > 1.45 ? 0.86 : aspect > 1.438 ? 0.88 : 0.92;
  return MultipleScreenSizeHelper::appRect().height * factor;
}

display::Rectangle ButtonManager::rowBounds() const {
  display::Rectangle row;
  for (const auto& b : mAll) {
    // Buttons that are fading out are no longer touchable and do not count.
    if (!b->visible() || !b->touchable()) continue;
    // Where it rests, wherever a slide has it now.
    display::Rectangle at = b->getBounds(mStage.root);
    // Shifts the box by the distance still to slide: a button at y = 528 with the row at 516 is
    // measured 12 higher. This presumes that the button rests on the row.
    at.y += calcButtonY() - b->y();
    // The first box is taken as it is; uniting it with the empty start could stretch the row to
    // the origin.
    row = row.isEmpty() ? at : row.united(at);
  }
  return row;
}

void ButtonManager::recalcLayout() {
  const double w = mStage.gameArea().width;
  const double y = calcButtonY();
  // In an area 480 wide, execute rests at x = 305 and pass at x = 175.
  mExecutePt = {0.5 * w + OFFSET_X, y};
  mPassPt = {0.5 * w - OFFSET_X, y};
  // Cancel and pass share one place, so a subclass should show only one of them at a time.
  mCancelPt = mPassPt;
  if (mExecuteButton) mExecuteButton->setPosition(mExecutePt.x, mExecutePt.y);
  if (mPassButton) mPassButton->setPosition(mPassPt.x, mPassPt.y);
  if (mCancelButton) mCancelButton->setPosition(mCancelPt.x, mCancelPt.y);
}

void ButtonManager::reset() {
  hideButtonAtOnce(mExecuteButton);
  hideButtonAtOnce(mPassButton);
  hideButtonAtOnce(mCancelButton);
  mState = STATE_NONE;
}

void ButtonManager::hide() {
  hideButton(mExecuteButton);
  hideButton(mPassButton);
  hideButton(mCancelButton);
  // A subclass may skip work while its state is unchanged; clearing the state makes its next
  // show() bring the buttons back.
  mState = STATE_NONE;
}

void ButtonManager::hideButtonAtOnce(const std::shared_ptr<display::ButtonCustom>& button) {
  if (!button) return;
  button->setVisible(false);
  button->setTouchable(false);
  button->setAlpha(1);
}

// Sets only y, and refreshes pt.y from the current screen. The x must already have been set by the
// layout or the caller.
void ButtonManager::showButton(const std::shared_ptr<display::ButtonCustom>& button, display::Point& pt) {
  if (!button) return;
  const auto& timeline = mStage.uiTimeline;
  // A button still fading out counts as hidden: the fade is finished first.
  if (button->visible()) {
    if (button->touchable()) return;
    if (timeline) timeline->completeForce();
  }
  // Has to follow the forced completion: the fade's callback does not hide a button that is
  // touchable again.
  button->setTouchable(true);
  pt.y = calcButtonY();
  if (timeline) timeline->reInit();
  // With the row at 516 the slide starts at 546 and moves up by 30.
  button->setY(pt.y + DELTA_Y);
  button->setVisible(true);
  button->setAlpha(1);
  if (timeline && mStage.reduceMotion) {
    // Fades in where it stays.
    button->setY(pt.y);
    button->setAlpha(0);
    timeline->insert(DisplayTween::to(DisplayTween::create(button, mStage.motionSeconds(ANIMATION_TIME)), *button,
                                      Property::ALPHA, 1),
                     0);
    timeline->startT();
  } else if (timeline) {
    auto slide = DisplayTween::create(button, ANIMATION_TIME);
    DisplayTween::to(slide, *button, Property::Y, pt.y);
    timeline->insert(slide, 0);
    timeline->startT();
  } else {
    button->setY(pt.y);
  }
}

void ButtonManager::hideButton(const std::shared_ptr<display::ButtonCustom>& button) {
  if (!button || !button->visible()) return;
  const auto& timeline = mStage.uiTimeline;
  if (timeline) timeline->reInit();
  // Cleared before the fade starts, so that the button takes no more clicks and showButton can
  // tell it from a shown one.
  button->setTouchable(false);
  if (!timeline) {
    hideButtonAtOnce(button);
    return;
  }
  // The fade and the callback below use the same duration, so the button is hidden when the fade
  // ends.
  const double fadeTime = mStage.motionSeconds(FADE_OUT_TIME);
  auto fade = DisplayTween::create(button, fadeTime);
  DisplayTween::to(fade, *button, Property::ALPHA, 0);
  timeline->insert(fade, 0);
  // The callback may run after the manager is gone; a weak pointer neither keeps the button alive
  // nor needs the manager.
  std::weak_ptr<display::ButtonCustom> weak = button;
  timeline->insertCallback(
      [weak] {
        auto b = weak.lock();
        // Shown again meanwhile: keep it.
        if (!b || b->touchable()) return;
        b->setVisible(false);
        // Full alpha is restored once the button is invisible, ready for the next time it is
        // shown.
        b->setAlpha(1);
      },
      fadeTime);
  timeline->startT();
}

// Tests visibility only, so a fading button still claims its area. A 100 x 40 button at (200, 500)
// accepts x from 170 to 330 and y from 488 to 552.
bool ButtonManager::inButtonArea(const display::ButtonCustom* button, const display::Point& pt) const {
  if (!button || !button->visible() || !button->parent()) return false;
  const display::Rectangle b = button->getBounds(mStage.root);
  const double mx = b.width * AREA_MARGIN, my = b.height * AREA_MARGIN;
  return pt.x >= b.x - mx && pt.x <= b.right() + mx && pt.y >= b.y - my && pt.y <= b.bottom() + my;
}

bool ButtonManager::isButtonArea(display::Point pt) const {
  return inButtonArea(mExecuteButton.get(), pt) || inButtonArea(mPassButton.get(), pt) ||
         inButtonArea(mCancelButton.get(), pt);
}

}  // namespace poker
