/*
 * Keeps a content object in front of an optional left drawer and slides it sideways to uncover the
 * drawer. A toggle flips the open state and dispatches its event at once, then moves the content's
 * x directly or with a tween on the main juggler. layout() only sets sizes and leaves x alone, so
 * a resize does not move the content.
 */
#include "uikit/Drawers.h"

#include "display/Stage.h"
#include "tween/Tween.h"

namespace uikit {

Drawers::Drawers(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)) {
  setContent(std::move(content));
  setFollowsStageResize(true);
}

Drawers::~Drawers() {
  // The tween's completion callback captures this, so it must not outlive the container.
  if (mSlide) tween::Juggler::main().remove(mSlide);
}

void Drawers::setContent(std::shared_ptr<display::DisplayObject> content) {
  if (content == mContent) return;
  if (mContent && mContent->parent() == this) removeChild(mContent.get());
  mContent = std::move(content);
  if (mContent) addChild(mContent);
  invalidate();
}

void Drawers::setLeftDrawer(std::shared_ptr<display::DisplayObject> drawer) {
  if (drawer == mLeft) return;
  if (mLeft && mLeft->parent() == this) removeChild(mLeft.get());
  mLeft = std::move(drawer);
  if (mLeft) {
    mLeft->setVisible(mLeftOpen);
    // Index 0 puts the drawer behind the content, which hides it while closed.
    addChildAt(mLeft, 0);
  }
  invalidate();
}

void Drawers::toggleLeftDrawer(double duration) {
  if (!mLeft || !mContent) return;
  if (mSlide) {
    tween::Juggler::main().remove(mSlide);
    mSlide = 0;
  }
  mLeftOpen = !mLeftOpen;
  // The width in the drawer's own coordinates times its scale: 400 wide at scale 0.5 slides the
  // content by 200.
  const double target = mLeftOpen ? mLeft->getBounds(mLeft.get()).width * mLeft->scaleX() : 0;
  // Visible while sliding in both directions; a closing drawer is hidden only once the content is
  // back.
  mLeft->setVisible(true);
  dispatchEventWith(mLeftOpen ? OPEN : CLOSE);
  if (duration <= 0) {
    mContent->setX(target);
    mLeft->setVisible(mLeftOpen);
    return;
  }
  std::weak_ptr<display::DisplayObject> content = mContent;
  auto tw = tween::Tween::create(mContent->weakSelf(), duration, tween::Ease::quadOut);
  tw->to([c = mContent.get()] { return c->x(); }, [c = mContent.get()](double v) { c->setX(v); }, target);
  tw->onComplete([this] {
    mSlide = 0;
    if (mLeft) mLeft->setVisible(mLeftOpen);
  });
  mSlide = tween::Juggler::main().add(tw);
}

void Drawers::layout() {
  double w = explicitWidth(), h = explicitHeight();
  if (display::Stage* st = stage()) {
    if (w < 0) w = st->stageWidth();
    if (h < 0) h = st->stageHeight();
  }
  if (w < 0) w = 320;
  if (h < 0) h = 480;
  if (auto* c = dynamic_cast<Control*>(mContent.get())) c->setSize(w, h);
  // Passes the drawer's explicit width back unchanged, so only its height follows the container.
  if (auto* d = dynamic_cast<Control*>(mLeft.get())) d->setSize(d->explicitWidth(), h);
  setActualSize(w, h);
}

}  // namespace uikit
