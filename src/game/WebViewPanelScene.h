#pragma once

#include <memory>
#include <string>

#include "framework/SceneBase.h"

namespace poker {

class WebViewDrawers;

// A web page inside a kit panel whose header carries the back and close items.
class WebViewPanelScene : public SceneBase {
 public:
  static constexpr const char* NAME = "WebViewPanelScene";

  explicit WebViewPanelScene(std::shared_ptr<SceneServices> app, std::string url = "");
  ~WebViewPanelScene() override;

  [[nodiscard]] const std::shared_ptr<WebViewDrawers>& drawers() const { return mDrawers; }

 protected:
  void initScene() override;

 private:
  std::string mUrl;
  std::shared_ptr<WebViewDrawers> mDrawers;
};

}  // namespace poker
