#pragma once

#include <optional>
#include <string>

namespace poker {

// A status notification of the native ad extension, as listeners receive it.
class AdANEEvent {
 public:
  static constexpr const char* RECEIVE_AD = "onReceiveAd";
  // The misspelling is the native side's own.
  static constexpr const char* RECEIVE_AD_FIRST = "onAdRecivedFirst";
  static constexpr const char* RECEIVE_AD_FAILED = "onFailedToReceiveAd";
  static constexpr const char* ETC = "onEtc";
  static constexpr const char* APP_STORE_OPEN = "onAppStoreOpen";
  static constexpr const char* APP_STORE_CLOSE = "onAppStoreClose";
  static constexpr const char* WEB_VIEW_OPEN = "onWebViewOpen";
  static constexpr const char* WEB_VIEW_CLOSE = "onWebViewClose";
  static constexpr const char* SHOW_AD_TIMEOUT = "onShowAdTimeout";

  AdANEEvent(std::string type, std::string adName, std::optional<std::string> infoMessage = std::nullopt);

  // Splits a level text at tabs: the first piece is the ad name; the second
  // is the info message only when there are exactly two pieces.
  [[nodiscard]] static AdANEEvent fromStatus(const std::string& code, const std::string& level);

  std::string type;
  std::string adName;
  std::optional<std::string> infoMessage;
};

}  // namespace poker
