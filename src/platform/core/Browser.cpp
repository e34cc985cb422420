/*
 * Both functions go through one ServiceSlot, so callers reach the browser by its interface alone.
 */
#include "platform/core/Browser.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<Browser, NullBrowser>;
}  // namespace

Browser& Browser::current() {
  return Slot::current();
}
void Browser::install(std::shared_ptr<Browser> browser) {
  Slot::install(std::move(browser));
}

}  // namespace platform
