/*
 * Passes the installed desktop preferences through a ServiceSlot whose second type,
 * NoDesktopPrefs, states no preference.
 */
#include "platform/core/DesktopPrefs.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<DesktopPrefs, NoDesktopPrefs>;
}  // namespace

DesktopPrefs& DesktopPrefs::current() {
  return Slot::current();
}
void DesktopPrefs::install(std::shared_ptr<DesktopPrefs> prefs) {
  Slot::install(std::move(prefs));
}

}  // namespace platform
