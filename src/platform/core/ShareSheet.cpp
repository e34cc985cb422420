/*
 * Keeps the installed share sheet in a ServiceSlot, which falls back to NoShareSheet, whose routes
 * all answer false.
 */
#include "platform/core/ShareSheet.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<ShareSheet, NoShareSheet>;
}  // namespace

ShareSheet& ShareSheet::current() {
  return Slot::current();
}
void ShareSheet::install(std::shared_ptr<ShareSheet> shareSheet) {
  Slot::install(std::move(shareSheet));
}

}  // namespace platform
