/*
 * Reading and replacing the device facts share one ServiceSlot, so callers need not know which
 * source is installed.
 */
#include "platform/core/DeviceFacts.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<DeviceFacts, FixedDeviceFacts>;
}  // namespace

DeviceFacts& DeviceFacts::current() {
  return Slot::current();
}
void DeviceFacts::install(std::shared_ptr<DeviceFacts> facts) {
  Slot::install(std::move(facts));
}

}  // namespace platform
