#pragma once

#include <string>

#include "playingcards/util/WebLinks.h"

namespace poker {

// App-wide constants. Values that are settings of the product (not of the
// player) are gathered at the end, in one place.
struct Config {
  static constexpr bool DEBUG_MODE = false;
  // Short name; the path segment of the app's pages on the maker's site and of its ad files.
  static constexpr const char* APP_NAME = "poker";
  static constexpr const char* APP_VERSION = "1.0";
  static constexpr const char* APP_ICON_URL = "./icons/android/drawable-xxxhdpi/ic_launcher.png";

  static constexpr const char* CARD_FACE_DOWN_NAME = "B02";
  // Added to a card's texture name for its greyed face.
  static constexpr const char* CARD_GRAY_NAME = "GRAY";
  static constexpr double CARD_WIDTH = 60;
  static constexpr double CARD_HEIGHT = 90;
  // Overlap of cards laid side by side, as a fraction of the card width.
  static constexpr double CARD_WIDTH_OVERLAP = 0.3;
  static constexpr double CARD_SMALL_WIDTH = 40;
  static constexpr double CARD_SMALL_HEIGHT = 60;

  static constexpr int FRAME_RATE = 30;
  static constexpr double GAME_SPEED = 1;

  // Logical font names (the display layer maps them to the Migu files).
  static constexpr const char* FONT = "MiguMix1PR";
  static constexpr const char* FONT_UI = "MiguMix1PR";
  static constexpr const char* FONT_BOLD = "MiguMix1PB";
  // The font files behind FONT and FONT_BOLD, installed in share/poker/fonts.
  static constexpr const char* FONT_CLASS = "migu-1p-regular.ttf";
  static constexpr const char* FONT_BOLD_CLASS = "migu-1p-bold.ttf";

  // Message ids; appDispName() and appRecommendMsg() give the texts.
  static constexpr const char* APP_DISP_NAME = "ポーカー";
  static constexpr const char* APP_RECOMMEND_MSG = "この「ポーカー」アプリおすすめ！\n暇つぶしに最適！";
  // The catalogue's texts for the ids above, looked up on each call (the
  // catalogue is initialised before any caller runs).
  [[nodiscard]] static std::string appDispName();
  [[nodiscard]] static std::string appRecommendMsg();

  // --- Settings of the product ---
  // Short link to the app's store page, appended to shared messages.
  static constexpr const char* APP_BITLY_URL = WebLinks::STORE_SHORT_LINK;
  // The maker's account page on Twitter (the "follow" buttons).
  [[nodiscard]] static std::string twitterFollowUrl();
  // Store id passed to the rating prompt.
  static constexpr const char* RATE_STORE_ID = "000000000";
};

}  // namespace poker
