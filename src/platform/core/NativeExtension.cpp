#include "platform/core/NativeExtension.h"

namespace platform {

namespace {
std::shared_ptr<NativeExtension>& slot() {
  static std::shared_ptr<NativeExtension> extension = std::make_shared<NoNativeExtension>();
  return extension;
}
}  // namespace

NativeExtension& NativeExtension::current() {
  return *slot();
}
void NativeExtension::install(std::shared_ptr<NativeExtension> extension) {
  slot() = extension ? std::move(extension) : std::make_shared<NoNativeExtension>();
}

}  // namespace platform
