/*
 * Access to the native extension goes through one ServiceSlot, set up with NoNativeExtension, so
 * callers depend only on the interface.
 */
#include "platform/core/NativeExtension.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<NativeExtension, NoNativeExtension>;
}  // namespace

NativeExtension& NativeExtension::current() {
  return Slot::current();
}
void NativeExtension::install(std::shared_ptr<NativeExtension> extension) {
  Slot::install(std::move(extension));
}

}  // namespace platform
