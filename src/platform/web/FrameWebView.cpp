/*
 * Shows web pages in an iframe that each view creates in the page and finds again by its numbered
 * element id. Calls go out as small scripts carrying that number; the frame's load event comes
 * back through poker_webview_loaded(), which looks the view up in views() and lets loaded() send
 * the notices. The port and attached state are kept here and applied together by place().
 */
#include "platform/web/FrameWebView.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <map>

namespace platform {

namespace {
std::map<int, FrameWebView*>& views() {
  static std::map<int, FrameWebView*> all;
  return all;
}
// Counts up and is not reused, so a late load event cannot reach a newer view.
int nextId = 1;

char* textAt(int address) {
  return reinterpret_cast<char*>(static_cast<std::intptr_t>(address));
}

// Copies text that the script allocated with stringToNewUTF8 and frees it, so the pointer is dead
// afterwards. Null gives an empty string.
std::string takeString(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void poker_webview_loaded(int id) {
  // A load event may arrive after its view is gone; the lookup then finds nothing.
  if (auto it = views().find(id); it != views().end()) it->second->loaded();
}

// clang-format off
FrameWebView::FrameWebView() : mId(nextId++) {
  // Registered before the frame exists, since adding it to the page can already fire a load event.
  views()[mId] = this;
  EM_ASM({
    const f = document.createElement("iframe");
    f.id = "poker-webview-" + $0;
    f.style.cssText = "position:fixed;border:0;background:#fff;display:none;z-index:2";
    f.addEventListener("load", () => Module._poker_webview_loaded($0));
    document.body.appendChild(f);
  }, mId);
}

FrameWebView::~FrameWebView() {
  views().erase(mId);
  EM_ASM({
    const f = document.getElementById("poker-webview-" + $0);
    if (f) f.remove();
  }, mId);
}

void FrameWebView::loadURL(const std::string& url) {
  // Set before the frame navigates: loaded() ignores load events while this is empty.
  mLocation = url;
  EM_ASM({ document.getElementById("poker-webview-" + $0).src = UTF8ToString($1); }, mId, url.c_str());
}

void FrameWebView::loadString(const std::string& text, const std::string& mimeType) {
  mLocation = "about:srcdoc";
  EM_ASM({
    const f = document.getElementById("poker-webview-" + $0);
    const type = UTF8ToString($2);
    if (type === "text/html" || type === "") f.srcdoc = UTF8ToString($1);
    else f.src = URL.createObjectURL(new Blob([UTF8ToString($1)], { type }));
  }, mId, text.c_str(), mimeType.c_str());
}

void FrameWebView::historyBack() {
  // Touching another origin's history throws; the catch turns that into doing nothing.
  EM_ASM({ try { document.getElementById("poker-webview-" + $0).contentWindow.history.back(); } catch (e) {} }, mId);
}

void FrameWebView::historyForward() {
  EM_ASM({ try { document.getElementById("poker-webview-" + $0).contentWindow.history.forward(); } catch (e) {} }, mId);
}

void FrameWebView::reload() {
  EM_ASM({ const f = document.getElementById("poker-webview-" + $0); f.src = f.src; }, mId);
}

void FrameWebView::stop() {
  EM_ASM({ try { document.getElementById("poker-webview-" + $0).contentWindow.stop(); } catch (e) {} }, mId);
}

void FrameWebView::assignFocus(const std::string& direction) {
  // Every other direction just focuses the frame as a whole.
  if (direction == "none") return;
  EM_ASM({ document.getElementById("poker-webview-" + $0).focus(); }, mId);
}

std::string FrameWebView::location() const {
  // Another origin's frame hides its location: the last one asked for stands in.
  char* found = textAt(EM_ASM_INT({
    try {
      const href = document.getElementById("poker-webview-" + $0).contentWindow.location.href;
      // A blank page counts as unknown, and 0 makes the caller fall back to mLocation.
      return href && href !== "about:blank" ? stringToNewUTF8(href) : 0;
    } catch (e) { return 0; }
  }, mId));
  return found ? takeString(found) : mLocation;
}

std::string FrameWebView::title() const {
  // Another origin's contentDocument is null, so reading its title throws and the catch gives an
  // empty string.
  return takeString(textAt(EM_ASM_INT({
    try { return stringToNewUTF8(document.getElementById("poker-webview-" + $0).contentDocument.title || ""); }
    catch (e) { return stringToNewUTF8(""); }
  }, mId)));
}

// Converts canvas pixels to CSS pixels. A canvas 1600 pixels wide shown 800 wide has ratio 2, so a
// port x of 200 lands 100px right of the canvas's left edge. A zero shown width is taken as 1 to
// avoid dividing by zero.
void FrameWebView::place() const {
  EM_ASM({
    const f = document.getElementById("poker-webview-" + $0);
    const canvas = Module.canvas;
    const rect = canvas.getBoundingClientRect();
    const ratio = canvas.width / (rect.width || 1);
    f.style.left = (rect.left + $1 / ratio) + "px";
    f.style.top = (rect.top + $2 / ratio) + "px";
    f.style.width = ($3 / ratio) + "px";
    f.style.height = ($4 / ratio) + "px";
    f.style.display = $5 ? "block" : "none";
  }, mId, mPort.x, mPort.y, mPort.width, mPort.height, mAttached ? 1 : 0);
}
// clang-format on

void FrameWebView::setViewPort(const WebViewPort& port) {
  mPort = port;
  place();
}

void FrameWebView::attach() {
  mAttached = true;
  place();
}

void FrameWebView::detach() {
  mAttached = false;
  place();
}

void FrameWebView::loaded() {
  if (mLocation.empty()) return;  // the empty frame's own first load
  if (mNotices.locationChange) mNotices.locationChange();
  if (mNotices.complete) mNotices.complete();
}

}  // namespace platform
