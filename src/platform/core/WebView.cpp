/*
 * Makes web views through an installable factory, with DesktopWebView as the fallback.
 */
#include "platform/core/WebView.h"

#include "platform/core/Browser.h"

namespace platform {

namespace {
WebView::Factory& factory() {
  static WebView::Factory installed;
  return installed;
}
}  // namespace

std::unique_ptr<WebView> WebView::create() {
  if (const auto& f = factory()) {
    // A factory may return null; the desktop view then stands in, so callers get a view.
    if (auto view = f()) return view;
  }
  return std::make_unique<DesktopWebView>();
}

void WebView::installFactory(Factory f) {
  factory() = std::move(f);
}

void DesktopWebView::loadURL(const std::string& url) {
  mLocation = url;
  if (!url.empty()) Browser::current().openUrl(url);
}

}  // namespace platform
