#include "platform/core/Browser.h"

namespace platform {

namespace {
std::shared_ptr<Browser>& slot() {
  static std::shared_ptr<Browser> browser = std::make_shared<NullBrowser>();
  return browser;
}
}  // namespace

Browser& Browser::current() { return *slot(); }
void Browser::install(std::shared_ptr<Browser> browser) {
  slot() = browser ? std::move(browser) : std::make_shared<NullBrowser>();
}

}  // namespace platform
