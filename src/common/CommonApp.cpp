#include "common/CommonApp.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/DebugConsole.h"
#include "common/admediation/AdMediation.h"
#include "common/admediation/MyAdConfig.h"
#include "display/DisplayObject.h"
#include "platform/core/DeviceFacts.h"

namespace poker {

std::shared_ptr<DebugConsole> CommonApp::console;
display::Stage* CommonApp::stage = nullptr;
std::shared_ptr<AdMediation> CommonApp::adMediation;
std::shared_ptr<MyAdConfig> CommonApp::myAdConfig;

namespace {
std::optional<std::string>& langSlot() {
  static std::optional<std::string> lang;
  return lang;
}
std::optional<std::string>& shareSlot() {
  static std::optional<std::string> dir;
  return dir;
}
}  // namespace

const std::string& CommonApp::lang() {
  auto& slot = langSlot();
  if (!slot) {
    std::string code = platform::DeviceFacts::current().facts().language;
    slot = code.empty() ? std::string("en") : code;
  }
  return *slot;
}

void CommonApp::setLang(std::string code) {
  langSlot() = std::move(code);
}

std::string CommonApp::shareDir() {
  if (shareSlot()) return *shareSlot();
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("POKER_SHARE_DIR"); env && *env) return env;
  std::error_code ec;
  if (char* base = SDL_GetBasePath()) {
    const std::string b(base);
    SDL_free(base);
    for (const char* rel : {"../share/poker", "share/poker"}) {
      const fs::path p = fs::path(b) / rel;
      if (fs::is_directory(p, ec)) return p.lexically_normal().string();
    }
  }
  return "share/poker";
}

void CommonApp::setShareDir(std::string dir) {
  shareSlot() = std::move(dir);
}

}  // namespace poker
