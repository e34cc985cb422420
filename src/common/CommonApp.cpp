/*
 * Holds the app-wide pointers, which start out null, and the language code. The code sits in one
 * optional slot shared by lang() and setLang(): the first lang() call fills it if it is empty.
 */
#include "common/CommonApp.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/admediation/AdMediation.h"
#include "common/admediation/MyAdConfig.h"
#include "console/DebugConsole.h"
#include "display/DisplayObject.h"
#include "platform/core/DeviceFacts.h"
#include "platform/core/Locale.h"

namespace poker {

display::Stage* CommonApp::stage = nullptr;
std::shared_ptr<AdMediation> CommonApp::adMediation;
std::shared_ptr<MyAdConfig> CommonApp::myAdConfig;

namespace {
std::optional<std::string>& langSlot() {
  static std::optional<std::string> lang;
  return lang;
}
}  // namespace

const std::string& CommonApp::lang() {
  auto& slot = langSlot();
  if (!slot) slot = preferredLang();
  return *slot;
}

std::string CommonApp::preferredLang(const std::string& chosen) {
  return platform::userLanguage(chosen, [] { return platform::DeviceFacts::current().facts().language; });
}

void CommonApp::setLang(std::string code) {
  // Setting a code after first use replaces the text in place, so references handed out by lang()
  // show the new one.
  langSlot() = std::move(code);
}

}  // namespace poker
