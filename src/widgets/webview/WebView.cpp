/*
 * Keeps a native web view aligned with a display component and passes its notices on as events.
 * Being added to a stage starts a frame listener that runs updateViewPort(), which attaches or
 * detaches the native view and moves it; removal from the stage stops the listener and detaches.
 * The loading and history methods forward to the native view and do nothing, or return an empty or
 * false value, once dispose() has released it.
 */
#include "widgets/webview/WebView.h"

#include <cmath>

#include "common/MultipleScreenSizeHelper.h"
#include "display/Event.h"
#include "display/Stage.h"

namespace poker {

WebView::WebView() : mNative(platform::WebView::create()) {
  setName("webView");
  // The notices reach the component only while it lives: dispose() and the
  // destructor silence the native view first.
  platform::WebViewNotices notices;
  notices.complete = [this] { dispatchEventWith(WEB_VIEW_COMPLETE); };
  notices.error = [this](const std::string& error) { dispatchEventWith(WEB_VIEW_ERROR, false, error); };
  notices.focusIn = [this] { dispatchEventWith(WEB_VIEW_FOCUS_IN); };
  notices.focusOut = [this] { dispatchEventWith(WEB_VIEW_FOCUS_OUT); };
  notices.locationChange = [this] { dispatchEventWith(WEB_VIEW_LOCATION_CHANGE); };
  // The result answers the native view: "tel:123" matches "tel:", sends
  // WEB_VIEW_URL_SCHEME_TRIGGERED and returns false, without WEB_VIEW_LOCATION_CHANGING. The match
  // is case-sensitive, and empty schemes are skipped because every location starts with an empty
  // string.
  notices.locationChanging = [this](const std::string& location) {
    for (const auto& scheme : mUrlSchemes) {
      if (!scheme.empty() && location.starts_with(scheme)) {
        dispatchEventWith(WEB_VIEW_URL_SCHEME_TRIGGERED, false, location);
        return false;
      }
    }
    dispatchEventWith(WEB_VIEW_LOCATION_CHANGING, false, location);
    return true;
  };
  mNative->setNotices(std::move(notices));
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) { onAddedToStage(); });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { onRemovedFromStage(); });
}

WebView::~WebView() {
  if (mNative) mNative->setNotices({});
  stopFrames();
}

// The frame listener captures a raw this, so it has to be removed before the component goes. The
// weak reference covers a stage that went first, and resetting it makes a second call harmless.
void WebView::stopFrames() {
  if (auto source = mFrameSource.lock()) source->removeEventListener(mFrameListener);
  mFrameSource.reset();
}

void WebView::loadURL(const std::string& url) {
  if (mNative) mNative->loadURL(url);
}
void WebView::loadString(const std::string& text, const std::string& mimeType) {
  if (mNative) mNative->loadString(text, mimeType);
}
void WebView::historyBack() {
  if (mNative && mNative->isHistoryBackEnabled()) mNative->historyBack();
}
void WebView::historyForward() {
  if (mNative && mNative->isHistoryForwardEnabled()) mNative->historyForward();
}
void WebView::reload() {
  if (mNative) mNative->reload();
}
void WebView::stop() {
  if (mNative) mNative->stop();
}
void WebView::assignFocus(const std::string& direction) {
  if (mNative) mNative->assignFocus(direction);
}
bool WebView::isHistoryBackEnabled() const {
  return mNative && mNative->isHistoryBackEnabled();
}
bool WebView::isHistoryForwardEnabled() const {
  return mNative && mNative->isHistoryForwardEnabled();
}
bool WebView::isSupported() const {
  return mNative && mNative->isSupported();
}
std::string WebView::location() const {
  return mNative ? mNative->location() : std::string();
}
std::string WebView::title() const {
  return mNative ? mNative->title() : std::string();
}

// Negative sizes become 0. The native view is not touched here; the next updateViewPort() picks
// the size up.
void WebView::setSize(double width, double height) {
  mWidth = std::max(0.0, width);
  mHeight = std::max(0.0, height);
  markContentChanged();
}
void WebView::setWidth(double w) {
  setSize(w, mHeight);
}
void WebView::setHeight(double h) {
  setSize(mWidth, h);
}

// An invisible ancestor hides the component too, and the native view is not part of the display
// tree, so the whole parent chain is checked.
bool WebView::shownOnStage() {
  if (!stage()) return false;
  for (const display::DisplayObject* o = this; o; o = o->parent()) {
    if (!o->visible()) return false;
  }
  return true;
}

void WebView::updateViewPort() {
  if (!mNative) return;
  const bool shown = shownOnStage();
  // Attaching and detaching happen only on a change; the -1 of a fresh start equals neither 0 nor
  // 1, so the first pass always does one of them.
  if (static_cast<int>(shown) != mShown) {
    mShown = shown ? 1 : 0;
    if (shown) {
      mNative->attach();
      mNative->assignFocus("none");
    } else {
      mNative->detach();
    }
  }
  if (!shown) return;
  const double scale =
      MultipleScreenSizeHelper::contentScaleFactor() > 0 ? MultipleScreenSizeHelper::contentScaleFactor() : 1.0;
  // Stage units start at the app area's origin; the native view is placed in window pixels.
  const display::Rectangle& area = MultipleScreenSizeHelper::appScreenRect();
  // With a scale of 2, an area starting at x 10 and bounds at x 50 with width 160, the port gets x
  // 10 + 50 * 2 = 110 and width 320.
  const display::Rectangle r = getBounds(root());
  platform::WebViewPort port;
  port.x = static_cast<int>(std::lround(area.x + r.x * scale));
  port.y = static_cast<int>(std::lround(area.y + r.y * scale));
  port.width = static_cast<int>(std::lround(r.width * scale));
  port.height = static_cast<int>(std::lround(r.height * scale));
  // The native view's own port is compared as well, so one that was changed elsewhere is set again
  // even if the component has not moved.
  if (port == mViewPort && mNative->viewPort() == port) return;
  mViewPort = port;
  mNative->setViewPort(port);
}

void WebView::onAddedToStage() {
  display::Stage* s = stage();
  // Already listening to this stage: a second listener would overwrite the stored id, and the
  // first could no longer be removed.
  if (!s || mFrameSource.lock().get() == s) return;
  stopFrames();
  mFrameSource = s->weakSelf();
  mFrameListener = s->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { updateViewPort(); });
  mShown = -1;
  updateViewPort();
}

void WebView::onRemovedFromStage() {
  stopFrames();
  mShown = 0;
  if (mNative) mNative->detach();
}

void WebView::dispose() {
  if (mNative) {
    // Silenced before the load below, so that its notices do not reach listeners during disposal.
    mNative->setNotices({});
    mNative->loadString("", "text/html");
    mNative->detach();
    mNative.reset();
  }
  stopFrames();
  DisplayObject::dispose();
}

}  // namespace poker
