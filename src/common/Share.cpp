/*
 * Sends a message, with an optional link and picture, to a social service or the system share
 * sheet. The per-service methods ask the platform first and stop at the first route that reports
 * success; when none does, they build a web address and hand it to the system browser. The address
 * builders only assemble strings, and message text goes through percentEncode() on its way into a
 * query.
 */
#include "common/Share.h"

#include "Config.h"
#include "Translate.h"
#include "platform/core/Browser.h"
#include "platform/core/DeviceManufacturer.h"
#include "playingcards/util/WebLinks.h"

namespace poker {

namespace {

std::string withLink(const std::string& message, const std::string& url) {
  return url.empty() ? message : message + " " + url;
}

void openInBrowser(const std::string& url) {
  platform::Browser::current().openUrl(url);
}

}  // namespace

// Works byte by byte, so a multi-byte character becomes several escapes: "é" is C3 A9 in UTF-8 and
// comes out as "%C3%A9", a space as "%20".
std::string Share::percentEncode(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative, and the shift below would index HEX
    // out of range without this cast.
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' ||
                      c == '*' || c == '_' || c == '+' || c == '-' || c == '.' || c == '/';
    if (keep) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(HEX[c >> 4]);
      out.push_back(HEX[c & 0x0F]);
    }
  }
  return out;
}

// The link is encoded together with the message, so an "&" or "#" inside it cannot cut the text
// parameter short.
std::string Share::twitterWebUrl(const std::string& message, const std::string& url) {
  return std::string(WebLinks::TWITTER_HOST) + "/intent/tweet?text=" + percentEncode(withLink(message, url));
}

std::string Share::facebookWebUrl(const std::string& message, const std::string& url) {
  // The link goes in as it stands; only the message is encoded.
  return std::string(WebLinks::FACEBOOK_HOST) + "/share.php?u=" + url + "&t=" + percentEncode(message);
}

std::string Share::lineUrl(const std::string& message, const std::string& url) {
  return std::string(WebLinks::LINE_HOST) + "/R/msg/text/?" + percentEncode(withLink(message, url));
}

void Share::twitter(const std::string& message, const std::string& url, Picture image) {
  const auto& device = platform::DeviceManufacturer::current();
  // A platform whose route is missing falls back to the web page.
  if (device.isIOS() && platform::ShareSheet::current().composeTwitter(message, url, image)) return;
  if (device.isAndroid() && androidNativeShare(message, url, image)) return;
  // Reached on desktop or after a native route returned false. The picture is lost here, as the
  // address holds only text.
  openInBrowser(twitterWebUrl(message, url));
}

void Share::facebook(const std::string& message, const std::string& url, Picture image) {
  const auto& device = platform::DeviceManufacturer::current();
  if (device.isIOS() && platform::ShareSheet::current().composeFacebook(message, url, image)) return;
  if (device.isAndroid() && androidNativeShare(message, url, image)) return;
  openInBrowser(facebookWebUrl(message, url));
}

void Share::line(const std::string& message, const std::string& url, Picture image) {
  if (platform::DeviceManufacturer::current().isAndroid() && androidNativeShare(message, url, image)) return;
  // LINE's message link carries no picture.
  openInBrowser(lineUrl(message, url));
}

// Checks the platform itself, since it can also be called directly; false tells the caller to try
// its next route.
bool Share::androidNativeShare(const std::string& message, const std::string& url, Picture image) {
  if (!platform::DeviceManufacturer::current().isAndroid()) return false;
  return platform::ShareSheet::current().share(message, url, std::move(image));
}

bool Share::nativeShare(const std::string& message, const std::string& url, Picture image) {
  const auto& device = platform::DeviceManufacturer::current();
  if (device.isIOS()) {
    // On iOS the link travels inside the text, on its own line, and the sheet's link argument
    // stays empty.
    const std::string text = url.empty() ? message : message + "\n" + url;
    return platform::ShareSheet::current().share(text, "", std::move(image));
  }
  if (device.isAndroid()) return platform::ShareSheet::current().share(message, url, std::move(image));
  // Unlike the per-service methods there is no browser fallback: nothing has been opened when this
  // returns false.
  return false;
}

std::string Share::supportMessage() {
  const bool ios = platform::DeviceManufacturer::current().isIOS();
  // The closing space ends the hashtag, so words typed after it do not join it.
  return std::string("@") + WebLinks::MAKER_TWITTER_ACCOUNT + " #" + Config::appDispName() + (ios ? _("！") : "") + " ";
}

void Share::reccomendFriends() {
  nativeShare(Config::appRecommendMsg(), Config::APP_BITLY_URL);
}

}  // namespace poker
