#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ShareSheet.h"

namespace poker {

// The ways of sharing a message, each with its route per platform: the
// system composers and share sheet on iOS and Android, the services' web
// pages in the system browser elsewhere. An empty url means no link; a null
// picture means none. Links leave the app only through platform::Browser.
class Share {
 public:
  using Picture = std::shared_ptr<const platform::SharePicture>;

  static void twitter(const std::string& message, const std::string& url = "", Picture image = nullptr);
  static void facebook(const std::string& message, const std::string& url = "", Picture image = nullptr);
  static void line(const std::string& message, const std::string& url = "", Picture image = nullptr);
  // True when a share sheet was shown (iOS and Android only).
  static bool nativeShare(const std::string& message, const std::string& url = "", Picture image = nullptr);
  // Android only: the share sheet with the message, the link and the picture.
  static bool androidNativeShare(const std::string& message, const std::string& url = "", Picture image = nullptr);
  // The share sheet with Config's recommendation and store short link.
  static void reccomendFriends();

  // The tweet of the option screens' "support" buttons: a mention of the
  // maker's account, "#" with the app's name ("！" after it on iOS), a space.
  [[nodiscard]] static std::string supportMessage();

  // UTF-8 bytes; letters, digits and @*_+-./ are kept, every other byte is
  // written as "%" and two upper-case hexadecimal digits.
  [[nodiscard]] static std::string percentEncode(std::string_view text);

  [[nodiscard]] static std::string twitterWebUrl(const std::string& message, const std::string& url);
  [[nodiscard]] static std::string facebookWebUrl(const std::string& message, const std::string& url);
  [[nodiscard]] static std::string lineUrl(const std::string& message, const std::string& url);
};

}  // namespace poker
