#include "platform/core/DeviceFacts.h"

namespace platform {

namespace {
std::shared_ptr<DeviceFacts>& slot() {
  static std::shared_ptr<DeviceFacts> facts = std::make_shared<FixedDeviceFacts>();
  return facts;
}
}  // namespace

DeviceFacts& DeviceFacts::current() {
  return *slot();
}
void DeviceFacts::install(std::shared_ptr<DeviceFacts> facts) {
  slot() = facts ? std::move(facts) : std::make_shared<FixedDeviceFacts>();
}

}  // namespace platform
