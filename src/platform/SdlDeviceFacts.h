#pragma once

#include <string>

#include "platform/core/DeviceFacts.h"

namespace platform {

// Device facts from SDL: platform name with the kernel or OS version, SDL's
// version, the first preferred locale's language, the display's dots per inch.
class SdlDeviceFacts final : public DeviceFacts {
 public:
  [[nodiscard]] DeviceFactsData facts() const override;
  // The OS text from SDL's platform name and the kernel's release and
  // machine names. On iOS it reads like the system's own user agent,
  // "iPhone OS 7.0 iPad3,1" (the version worked out from the Darwin release).
  [[nodiscard]] static std::string osText(const std::string& platform, const std::string& release,
                                          const std::string& machine);
};

}  // namespace platform
