#pragma once

#include <string>

#include "playingcards/util/WebLinks.h"

namespace poker {

// App-wide constants. Values that are settings of the product (not of the
// player) are gathered at the end, in one place.
struct Config {
  // Short name; the path segment of the app's pages on the maker's site and of its ad files.
  static constexpr const char* APP_NAME = "poker";
  static constexpr const char* APP_VERSION = "1.0";
  static constexpr int FRAME_RATE = 30;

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
