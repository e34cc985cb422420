#pragma once

#include <string>

namespace poker {

class SceneBase;

// What the scenes ask of the app around them. The app's set-up gives one to
// the scene manager; without one a scene's requests do nothing.
class SceneServices {
 public:
  virtual ~SceneServices() = default;
  // Opens a page in the app's web view on behalf of `scene`.
  virtual void openWebView(SceneBase& scene, const std::string& url, const std::string& title) = 0;
};

}  // namespace poker
