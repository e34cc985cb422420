#pragma once

#include <memory>
#include <string>

#include "uikit/PanelScreen.h"

namespace uikit {
class Button;
}

namespace poker {

class WebView;

// A web page in a kit panel: "戻る" steps back in the page's history,
// "閉じる" pops the scene the screen is shown in.
class WebViewScreen : public uikit::PanelScreen {
 public:
  // The page is placed this long after the screen is built.
  static constexpr int PLACE_DELAY_MS = 500;
  static constexpr std::uint32_t CONTENT_MARK_COLOR = 0xFFFF00;

  explicit WebViewScreen(std::string url = "", std::shared_ptr<const uikit::Theme> theme = nullptr);
  ~WebViewScreen() override;

  [[nodiscard]] const std::shared_ptr<WebView>& webView() const { return mWebView; }
  [[nodiscard]] const std::shared_ptr<uikit::Button>& backButton() const { return mBackButton; }
  [[nodiscard]] const std::shared_ptr<uikit::Button>& closeButton() const { return mCloseButton; }

  void close();

 protected:
  void initialize() override;
  void layout() override;

 private:
  // Set once the page has been placed; from then on it fills the content area.
  bool mPlaced = false;
  std::string mUrl;
  std::shared_ptr<WebView> mWebView;
  std::shared_ptr<uikit::Button> mBackButton;
  std::shared_ptr<uikit::Button> mCloseButton;
};

}  // namespace poker
