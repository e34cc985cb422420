#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "platform/core/WebView.h"

namespace poker {

// A display component that keeps the platform's native web view over its own
// area: the view follows the component's position and size every frame, is
// shown while the component is, and its notices come out as events.
// Locations starting with one of urlSchemes() are not opened by the page.
class WebView : public display::DisplayObject {
 public:
  static constexpr const char* WEB_VIEW_COMPLETE = "webViewComplete";
  static constexpr const char* WEB_VIEW_ERROR = "webViewError";
  static constexpr const char* WEB_VIEW_FOCUS_IN = "webViewFocusIn";
  static constexpr const char* WEB_VIEW_FOCUS_OUT = "webViewFocusOut";
  static constexpr const char* WEB_VIEW_LOCATION_CHANGE = "webViewLocationChange";
  static constexpr const char* WEB_VIEW_LOCATION_CHANGING = "webViewLocationChanging";
  static constexpr const char* WEB_VIEW_URL_SCHEME_TRIGGERED = "webViewUrlSchemeTriggered";

  WebView();
  ~WebView() override;

  void loadURL(const std::string& url);
  void loadString(const std::string& text, const std::string& mimeType = "text/html");
  void historyBack();
  void historyForward();
  void reload();
  void stop();
  void assignFocus(const std::string& direction = "none");
  [[nodiscard]] bool isHistoryBackEnabled() const;
  [[nodiscard]] bool isHistoryForwardEnabled() const;
  [[nodiscard]] bool isSupported() const;
  [[nodiscard]] std::string location() const;
  [[nodiscard]] std::string title() const;

  [[nodiscard]] const std::vector<std::string>& urlSchemes() const { return mUrlSchemes; }
  void setUrlSchemes(std::vector<std::string> schemes) { mUrlSchemes = std::move(schemes); }

  // The component's own size in its parent's units (unscaled).
  void setSize(double width, double height);
  void setWidth(double w) override;
  void setHeight(double h) override;
  [[nodiscard]] display::Rectangle localBounds() const override { return {0, 0, mWidth, mHeight}; }

  // Where the native view was last put, in pixels.
  [[nodiscard]] platform::WebViewPort viewPort() const { return mViewPort; }
  // The native view; nullptr after dispose().
  [[nodiscard]] platform::WebView* nativeView() const { return mNative.get(); }

  // Moves the native view to the component and attaches or detaches it as
  // the component's visibility says; runs every frame while on the stage.
  void updateViewPort();

  void dispose() override;

  [[nodiscard]] std::string typeName() const override { return "WebView"; }

 private:
  void onAddedToStage();
  void onRemovedFromStage();
  void stopFrames();
  [[nodiscard]] bool shownOnStage();

  std::unique_ptr<platform::WebView> mNative;
  std::vector<std::string> mUrlSchemes{"mailto:", "tel:"};
  double mWidth = 0;
  double mHeight = 0;
  platform::WebViewPort mViewPort;
  // Whether the native view is shown; unknown until the first frame.
  int mShown = -1;
  // The stage whose frames move the view.
  std::weak_ptr<display::DisplayObject> mFrameSource;
  display::ListenerId mFrameListener = 0;
};

}  // namespace poker
