#pragma once

#include <memory>
#include <string>

#include "framework/SceneServices.h"

namespace poker {

// The scenes' requests answered by the app's services and ads.
class AppSceneServices : public SceneServices {
 public:
  [[nodiscard]] const std::string& lang() const override;
  [[nodiscard]] std::shared_ptr<display::Texture> findTexture(const std::string& name) const override;
  [[nodiscard]] bool picturesReady() const override;
  void whenPicturesReady(std::function<void(double)> onProgress) override;
  void playSound(const std::string& name, double volume) override;
  [[nodiscard]] double designWidth() const override;
  [[nodiscard]] double designHeight() const override;
  void openWebView(SceneBase& scene, const std::string& url, const std::string& title) override;
  void openHelp(SceneBase& scene, const std::string& url) override;
};

}  // namespace poker
