#pragma once

#include <string>

#include "framework/SceneServices.h"

namespace poker {

// The scenes' requests answered by the app's services and ads.
class AppSceneServices : public SceneServices {
 public:
  void openWebView(SceneBase& scene, const std::string& url, const std::string& title) override;
};

}  // namespace poker
