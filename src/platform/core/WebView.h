#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Where a native web view is drawn, in window pixels.
struct WebViewPort {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WebViewPort&) const = default;
};

// What a native web view reports. locationChanging answers whether the
// navigation may go ahead.
struct WebViewNotices {
  std::function<void()> complete;
  std::function<void(const std::string& error)> error;
  std::function<void()> focusIn;
  std::function<void()> focusOut;
  std::function<void()> locationChange;
  std::function<bool(const std::string& location)> locationChanging;
};

// The platform's web page view, drawn by the system above the display.
class WebView {
 public:
  using Factory = std::function<std::unique_ptr<WebView>()>;

  virtual ~WebView() = default;

  [[nodiscard]] virtual bool isSupported() const = 0;
  virtual void loadURL(const std::string& url) = 0;
  virtual void loadString(const std::string& text, const std::string& mimeType) = 0;
  virtual void historyBack() = 0;
  virtual void historyForward() = 0;
  virtual void reload() = 0;
  virtual void stop() = 0;
  virtual void assignFocus(const std::string& direction) = 0;
  [[nodiscard]] virtual bool isHistoryBackEnabled() const = 0;
  [[nodiscard]] virtual bool isHistoryForwardEnabled() const = 0;
  [[nodiscard]] virtual std::string location() const = 0;
  [[nodiscard]] virtual std::string title() const = 0;
  virtual void setViewPort(const WebViewPort& port) = 0;
  [[nodiscard]] virtual WebViewPort viewPort() const = 0;
  // Shown above the display surface / taken off it.
  virtual void attach() = 0;
  virtual void detach() = 0;
  [[nodiscard]] virtual bool isAttached() const = 0;

  // Replaces what the view reports to; empty notices silence it.
  void setNotices(WebViewNotices notices) { mNotices = std::move(notices); }

  // A new view from the installed factory (the desktop's by default).
  [[nodiscard]] static std::unique_ptr<WebView> create();
  // nullptr puts the desktop's back.
  static void installFactory(Factory factory);

 protected:
  WebViewNotices mNotices;
};

// The desktop has no native web view: it says so, and hands every address it
// is asked to load to the system browser (platform::Browser) once, so the page
// is still reachable. It keeps no history and reports nothing.
class DesktopWebView final : public WebView {
 public:
  [[nodiscard]] bool isSupported() const override { return false; }
  void loadURL(const std::string& url) override;
  void loadString(const std::string&, const std::string&) override {}
  void historyBack() override {}
  void historyForward() override {}
  void reload() override {}
  void stop() override {}
  void assignFocus(const std::string&) override {}
  [[nodiscard]] bool isHistoryBackEnabled() const override { return false; }
  [[nodiscard]] bool isHistoryForwardEnabled() const override { return false; }
  [[nodiscard]] std::string location() const override { return mLocation; }
  [[nodiscard]] std::string title() const override { return {}; }
  void setViewPort(const WebViewPort& port) override { mPort = port; }
  [[nodiscard]] WebViewPort viewPort() const override { return mPort; }
  void attach() override { mAttached = true; }
  void detach() override { mAttached = false; }
  [[nodiscard]] bool isAttached() const override { return mAttached; }

 private:
  std::string mLocation;
  WebViewPort mPort;
  bool mAttached = false;
};

}  // namespace platform
