#pragma once

#include "platform/core/ShareSheet.h"

namespace platform {

// The browser's share sheet where it has one (navigator.share), otherwise the text and
// the link are copied for pasting. Social composers are not offered: the sheet covers them.
class WebShareSheet final : public ShareSheet {
 public:
  bool composeTwitter(const std::string&, const std::string&, std::shared_ptr<const SharePicture>) override {
    return false;
  }
  bool composeFacebook(const std::string&, const std::string&, std::shared_ptr<const SharePicture>) override {
    return false;
  }
  bool share(const std::string& text, const std::string& link, std::shared_ptr<const SharePicture> picture) override;
};

}  // namespace platform
