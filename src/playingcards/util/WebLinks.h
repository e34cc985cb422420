#pragma once

namespace poker {

// Every web address the app builds links from, in one place: the share
// services' hosts, the stores, the publisher's site and account, and the
// short link to this app's store page. The publisher's own values are
// placeholders until a release build fills them in.
struct WebLinks {
  static constexpr const char* TWITTER_HOST = "https://twitter.com";
  static constexpr const char* FACEBOOK_HOST = "https://www.facebook.com";
  static constexpr const char* LINE_HOST = "https://line.me";
  static constexpr const char* APP_STORE_HOST = "https://itunes.apple.com";
  static constexpr const char* GOOGLE_PLAY_HOST = "https://play.google.com";
  // The publisher's web site, with a closing slash; an app's page is its short name below it.
  static constexpr const char* MAKER_SITE = "https://www.tarnwick.example/";
  // The maker's account on Twitter, without the at sign.
  static constexpr const char* MAKER_TWITTER_ACCOUNT = "tarnwick_games";
  static constexpr const char* STORE_SHORT_LINK = "https://www.tarnwick.example/poker/get";
  // Android packages of the publisher's apps are this prefix plus the short name.
  static constexpr const char* ANDROID_PACKAGE_PREFIX = "air.com.tarnwick.";
};

}  // namespace poker
