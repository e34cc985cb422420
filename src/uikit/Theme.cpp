/*
 * Makes the light theme from Theme's default values plus the given skin.
 */
#include "uikit/Theme.h"

namespace uikit {

std::shared_ptr<const Theme> Theme::light(std::shared_ptr<const display::AssetManager> skin) {
  auto theme = std::make_shared<Theme>();
  theme->skin = std::move(skin);
  return theme;
}

}  // namespace uikit
