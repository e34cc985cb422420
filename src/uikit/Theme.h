#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/FontRegistry.h"

namespace display {
class AssetManager;
}

namespace uikit {

// The look every kit control follows: colours, fonts, sizes in design units.
// The skin store and font names are handed in by the app; the kit reaches
// for no globals. Drawn parts are made at design size x content scale, so
// they are crisp on any screen.
struct Theme {
  // Optional pictures by name ("header-background-skin" for the header bar),
  // used when they have at least as many pixels per unit as the screen;
  // whatever the store lacks (or has only coarser) is drawn.
  std::shared_ptr<const display::AssetManager> skin;
  std::string headerSkinName = "header-background-skin";

  std::string fontName = display::FontRegistry::REGULAR;
  std::string boldFontName = display::FontRegistry::BOLD;

  std::uint32_t groundColor = 0xEFEFF4;  // behind the grouped rows
  std::uint32_t rowColor = 0xFFFFFF;
  std::uint32_t separatorColor = 0xC8C7CC;
  std::uint32_t labelColor = 0x000000;
  std::uint32_t groupHeaderColor = 0x6D6D72;
  std::uint32_t tintColor = 0x007AFF;  // buttons, the slider's filled part, checks
  std::uint32_t headerBarTopColor = 0xFAFAFA;
  std::uint32_t headerBarBottomColor = 0xEDEDF0;
  std::uint32_t headerTitleColor = 0x000000;
  std::uint32_t switchOnColor = 0x4CD964;
  std::uint32_t switchOffColor = 0xE5E5EA;
  std::uint32_t trackColor = 0xB6B6BB;  // the slider's empty part
  std::uint32_t popupColor = 0xFFFFFF;  // callouts, alerts, drop-down lists
  std::uint32_t popupBorderColor = 0xB8B8BE;
  std::uint32_t dimColor = 0x000000;
  double dimAlpha = 0.4;

  double fontSize = 15;
  double smallFontSize = 13;  // group headers, alert messages
  double titleFontSize = 17;  // header bar title, alert title
  double headerHeight = 50;
  double rowHeight = 44;
  double rowPadding = 15;  // left and right inside a row
  double groupInset = 10;  // rows' distance to the list's sides
  double groupGap = 22;    // above a group without header
  double groupHeaderHeight = 34;
  double cornerRadius = 8;
  double buttonHeight = 30;

  // The light theme of the app: white grouped rows on a grey ground, a light
  // header bar, black labels.
  static std::shared_ptr<const Theme> light(std::shared_ptr<const display::AssetManager> skin = nullptr);
};

}  // namespace uikit
