#pragma once

#include "platform/core/DeviceFacts.h"

namespace platform {

// Device facts from SDL: platform name with the kernel or OS version, SDL's
// version, the first preferred locale's language, the display's dots per inch.
class SdlDeviceFacts final : public DeviceFacts {
 public:
  [[nodiscard]] DeviceFactsData facts() const override;
};

}  // namespace platform
