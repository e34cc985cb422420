#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WebView.h"

namespace testsupport {

// A native web view that keeps a history of the pages it was told to load,
// records the calls made on it and raises its notices on demand.
class FakeWebView final : public platform::WebView {
 public:
  // What the fakes made by the installed factory record; shared so a test can
  // read it after the view is gone.
  struct Log {
    std::vector<std::string> calls;
    std::vector<std::string> history;
    std::size_t position = 0;
    platform::WebViewPort port;
    bool attached = false;
    int portChanges = 0;
    FakeWebView* live = nullptr;
  };

  explicit FakeWebView(std::shared_ptr<Log> log) : mLog(std::move(log)) { mLog->live = this; }
  ~FakeWebView() override {
    if (mLog->live == this) mLog->live = nullptr;
  }

  [[nodiscard]] bool isSupported() const override { return true; }
  void loadURL(const std::string& url) override {
    mLog->calls.push_back("loadURL " + url);
    if (!mLog->history.empty()) mLog->history.resize(mLog->position + 1);
    mLog->history.push_back(url);
    mLog->position = mLog->history.size() - 1;
  }
  void loadString(const std::string& text, const std::string& mimeType) override {
    mLog->calls.push_back("loadString " + mimeType + " " + text);
  }
  void historyBack() override {
    mLog->calls.push_back("historyBack");
    if (isHistoryBackEnabled()) --mLog->position;
  }
  void historyForward() override {
    mLog->calls.push_back("historyForward");
    if (isHistoryForwardEnabled()) ++mLog->position;
  }
  void reload() override { mLog->calls.push_back("reload"); }
  void stop() override { mLog->calls.push_back("stop"); }
  void assignFocus(const std::string& direction) override { mLog->calls.push_back("assignFocus " + direction); }
  [[nodiscard]] bool isHistoryBackEnabled() const override { return mLog->position > 0; }
  [[nodiscard]] bool isHistoryForwardEnabled() const override { return mLog->position + 1 < mLog->history.size(); }
  [[nodiscard]] std::string location() const override {
    return mLog->history.empty() ? std::string() : mLog->history[mLog->position];
  }
  [[nodiscard]] std::string title() const override { return "fake"; }
  void setViewPort(const platform::WebViewPort& port) override {
    mLog->port = port;
    ++mLog->portChanges;
  }
  [[nodiscard]] platform::WebViewPort viewPort() const override { return mLog->port; }
  void attach() override {
    mLog->calls.push_back("attach");
    mLog->attached = true;
  }
  void detach() override {
    mLog->calls.push_back("detach");
    mLog->attached = false;
  }
  [[nodiscard]] bool isAttached() const override { return mLog->attached; }

  // The page follows a link: asks the notices first, as a native view does,
  // and goes there only when allowed.
  bool followLink(const std::string& location) {
    if (mNotices.locationChanging && !mNotices.locationChanging(location)) return false;
    loadURL(location);
    if (mNotices.locationChange) mNotices.locationChange();
    if (mNotices.complete) mNotices.complete();
    return true;
  }
  void raiseError(const std::string& error) {
    if (mNotices.error) mNotices.error(error);
  }
  void raiseFocus(bool in) {
    const auto& notice = in ? mNotices.focusIn : mNotices.focusOut;
    if (notice) notice();
  }

  // Makes every new platform::WebView a fake writing to `log` while it lives.
  class Installed {
   public:
    Installed() : log(std::make_shared<Log>()) {
      platform::WebView::installFactory([l = log] { return std::make_unique<FakeWebView>(l); });
    }
    ~Installed() { platform::WebView::installFactory(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    std::shared_ptr<Log> log;
  };

 private:
  std::shared_ptr<Log> mLog;
};

}  // namespace testsupport
