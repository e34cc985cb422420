#include "platform/core/ShareSheet.h"

namespace platform {

namespace {
std::shared_ptr<ShareSheet>& slot() {
  static std::shared_ptr<ShareSheet> shareSheet = std::make_shared<NoShareSheet>();
  return shareSheet;
}
}  // namespace

ShareSheet& ShareSheet::current() {
  return *slot();
}
void ShareSheet::install(std::shared_ptr<ShareSheet> shareSheet) {
  slot() = shareSheet ? std::move(shareSheet) : std::make_shared<NoShareSheet>();
}

}  // namespace platform
