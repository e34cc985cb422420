/*
 * Declares a scene that pairs a web view with its own header bar; the accessors hand out the parts
 * that initScene creates, so they return null before it has run.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/SceneBase.h"

namespace display {
class ButtonCustom;
class DisplayObject;
}  // namespace display

namespace poker {

class WebView;

// A web page under a drawn header bar with a back and a close button.
class WebViewScene : public SceneBase {
 public:
  static constexpr const char* NAME = "WebViewScene";
  // The header bar has this height too, and the web view starts right below it.
  static constexpr double BUTTON_HEIGHT = 50;
  static constexpr double BUTTON_WIDTH = 70;
  static constexpr double BUTTON_MARGIN = 3;

  explicit WebViewScene(std::shared_ptr<SceneServices> app, std::string url = "");
  ~WebViewScene() override;

  [[nodiscard]] const std::shared_ptr<WebView>& webView() const { return mWebView; }
  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& header() const { return mHeader; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& backButton() const { return mBackButton; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& closeButton() const { return mCloseButton; }

 protected:
  void initScene() override;

 private:
  std::shared_ptr<display::ButtonCustom> makeButton(const std::string& text, double centreX);

  // Held from construction until initScene loads it.
  std::string mUrl;
  std::shared_ptr<WebView> mWebView;
  // Stays null when the skin has no header texture, so users of header() must check it.
  std::shared_ptr<display::DisplayObject> mHeader;
  std::shared_ptr<display::ButtonCustom> mBackButton;
  std::shared_ptr<display::ButtonCustom> mCloseButton;
};

}  // namespace poker
