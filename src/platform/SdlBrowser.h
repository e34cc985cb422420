#pragma once

#include "platform/core/Browser.h"

namespace platform {

// Opens addresses with SDL_OpenURL (the system browser). Only http(s)
// addresses are passed on.
class SdlBrowser final : public Browser {
 public:
  bool openUrl(const std::string& url) override;
};

}  // namespace platform
