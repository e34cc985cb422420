#pragma once

#include <memory>
#include <string>

#include "widgets/ScreenDrawers.h"

namespace poker {

// The container of the panel web view scene: one screen, "Web".
class WebViewDrawers : public ScreenDrawers {
 public:
  static constexpr const char* WEB = "Web";

  WebViewDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content = nullptr,
                 std::string url = "");
  ~WebViewDrawers() override;

 protected:
  void addScreens(uikit::ScreenNavigator& navigator) override;

 private:
  std::string mUrl;
};

}  // namespace poker
