#pragma once

#include "platform/core/WebView.h"

namespace platform {

// The browser's web view: an iframe laid over the canvas at the view port (window
// pixels of the canvas's backing store), shown while attached. Pages of another
// origin show but keep their location and title to themselves.
class FrameWebView final : public WebView {
 public:
  FrameWebView();
  ~FrameWebView() override;
  FrameWebView(const FrameWebView&) = delete;
  FrameWebView& operator=(const FrameWebView&) = delete;

  [[nodiscard]] bool isSupported() const override { return true; }
  void loadURL(const std::string& url) override;
  void loadString(const std::string& text, const std::string& mimeType) override;
  void historyBack() override;
  void historyForward() override;
  void reload() override;
  void stop() override;
  void assignFocus(const std::string& direction) override;
  [[nodiscard]] bool isHistoryBackEnabled() const override { return true; }
  [[nodiscard]] bool isHistoryForwardEnabled() const override { return true; }
  [[nodiscard]] std::string location() const override;
  [[nodiscard]] std::string title() const override;
  void setViewPort(const WebViewPort& port) override;
  [[nodiscard]] WebViewPort viewPort() const override { return mPort; }
  void attach() override;
  void detach() override;
  [[nodiscard]] bool isAttached() const override { return mAttached; }

  // Called from the page's script when the frame finished loading.
  void loaded();

 private:
  void place() const;
  int mId;
  WebViewPort mPort;
  bool mAttached = false;
  std::string mLocation;
};

}  // namespace platform
