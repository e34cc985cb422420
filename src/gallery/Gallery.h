#pragma once

#include <memory>
#include <string>

#include "display/AssetManager.h"
#include "display/Sprite.h"

namespace poker {

// One picture of all the art: the full deck, both jokers, the back, grayed
// and highlighted cards, the action buttons with labels, the icons, the felt
// and sample labels with outline, shadow and glow, laid out in design units
// on a stage 320 units wide.
class Gallery {
 public:
  Gallery(display::AssetManager& assets, std::string shareDir, double stageHeight);

  // The whole picture, ready to be added to a stage.
  [[nodiscard]] std::shared_ptr<display::Sprite> build();

 private:
  void addBackdrop(display::Sprite& r) const;
  // Each section from its top; it returns where the next one starts.
  double addCards(display::Sprite& r) const;
  double addButtons(display::Sprite& r, double y) const;
  double addIcons(display::Sprite& r, double y) const;
  void addLabels(display::Sprite& r, double y) const;
  void addImage(display::Sprite& parent, const std::string& texture, double x, double y, double scale = 1) const;
  void addCard(display::Sprite& parent, const std::string& texture, double x, double y, double scale,
               double rotation = 0, bool highlight = false) const;
  void addLabel(display::Sprite& parent, const std::string& text, double x, double y, double size, std::uint32_t color,
                int style) const;
  void addButton(display::Sprite& parent, const std::string& label, double x, double y, double scale) const;

  display::AssetManager& mAssets;
  std::string mShareDir;
  double mHeight;
};

}  // namespace poker
