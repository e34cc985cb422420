/*
 * Stacks a ground, a content container and a header, and places the content's children by their
 * anchors. The anchor list holds weak references beside the display list, which owns the children.
 * layout() sizes the header first, because its height decides where the content starts and how
 * much room the anchors share.
 */
#include "uikit/PanelScreen.h"

#include <algorithm>

#include "display/Quad.h"
#include "display/TextField.h"
#include "uikit/Measure.h"

namespace uikit {

// The parts are made here, not in initialize(), so a title and content can be set before the
// screen reaches a stage. The header is added last and so lies over content that reaches up into
// it.
PanelScreen::PanelScreen(std::shared_ptr<const Theme> theme) : Control(theme) {
  mGround = std::make_shared<display::Quad>(1, 1, this->theme().groundColor);
  addChild(mGround);
  mContent = std::make_shared<display::Sprite>();
  addChild(mContent);
  mHeader = std::make_shared<Header>(themePtr());
  addChild(mHeader);
}

void PanelScreen::addContent(std::shared_ptr<display::DisplayObject> child, Anchors anchors) {
  if (!child) return;
  mAnchored.push_back({child, anchors});
  mContent->addChild(std::move(child));
  invalidate();
}

void PanelScreen::removeContent(display::DisplayObject* child) {
  std::erase_if(mAnchored, [&](const Anchored& a) {
    auto c = a.child.lock();
    return !c || c.get() == child;
  });
  mContent->removeChild(child);
  invalidate();
}

display::Rectangle PanelScreen::contentBounds() {
  validate();
  const double top = mHeader->controlHeight();
  return {0, top, actualWidth(), std::max(0.0, actualHeight() - top)};
}

void PanelScreen::layout() {
  const double w = explicitWidth() >= 0 ? explicitWidth() : 320;
  const double h = explicitHeight() >= 0 ? explicitHeight() : 480;
  mGround->setSize(w, h);
  mGround->setColor(theme().groundColor);
  // The -1 leaves the height unset, so the header takes the theme's height, which is then read
  // back.
  mHeader->setSize(w, -1);
  const double top = mHeader->controlHeight();
  mContent->setPosition(0, top);
  const double cw = w, ch = std::max(0.0, h - top);
  // The placing loop below uses the locked child without a null check, so expired entries must go
  // first.
  std::erase_if(mAnchored, [](const Anchored& a) { return a.child.expired(); });
  // An opaque child over the whole content area hides the ground, and the
  // header bar covers the rest: it is not drawn twice.
  bool covered = false;
  for (const auto& a : mAnchored) {
    const Anchors& an = a.anchors;
    auto* c = dynamic_cast<Control*>(a.child.lock().get());
    if (c && c->isOpaque() && c->visible() && an.top == 0.0 && an.right == 0.0 && an.bottom == 0.0 && an.left == 0.0)
      covered = true;
  }
  mGround->setVisible(!covered);
  for (const auto& a : mAnchored) {
    auto child = a.child.lock();
    const Anchors& an = a.anchors;
    double x = child->x(), y = child->y();
    double width = -1, height = -1;
    // With cw 320, left 10 and right 20 the child becomes 290 wide. A width or height still at -1
    // is not stretched.
    if (an.left && an.right) width = std::max(0.0, cw - *an.left - *an.right);
    if (an.top && an.bottom) height = std::max(0.0, ch - *an.top - *an.bottom);
    if (width >= 0 || height >= 0) {
      if (auto* c = dynamic_cast<Control*>(child.get())) {
        // Handing back the explicit size keeps an unstretched axis as it was, including unset.
        c->setSize(width >= 0 ? width : c->explicitWidth(), height >= 0 ? height : c->explicitHeight());
      } else if (auto* q = dynamic_cast<display::Quad*>(child.get())) {
        q->setSize(width >= 0 ? width : q->quadWidth(), height >= 0 ? height : q->quadHeight());
      } else if (auto* t = dynamic_cast<display::TextField*>(child.get())) {
        const display::Rectangle b = t->getBounds(t);
        t->setSize(width >= 0 ? width : b.width, height >= 0 ? height : b.height);
      }
    }
    // Measured after stretching, since the right and bottom anchors need the final size.
    const Size s = sizeIn(*child, mContent.get());
    const double childW = s.width, childH = s.height;
    if (an.left) {
      x = *an.left;
    } else if (an.right) {
      x = cw - *an.right - childW;
    }
    if (an.top) {
      y = *an.top;
    } else if (an.bottom) {
      y = ch - *an.bottom - childH;
    }
    child->setPosition(x, y);
  }
  setActualSize(w, h);
}

}  // namespace uikit
