#pragma once

namespace poker {

// App-wide constants. Values that are settings of the product (not of the
// player) live here in one place.
struct Config {
  // Message id of the app's display name; shown through the catalogue.
  static constexpr const char* APP_DISP_NAME = "ポーカー";
  static constexpr const char* APP_VERSION = "1.0";
};

}  // namespace poker
