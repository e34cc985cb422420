/*
 * Hands record changes to the wrapped file records, then has push() copy the mounted folder to
 * IndexedDB. load() mounts that folder and reads it in, keeping its callback in whenLoaded until
 * the script reports back.
 */
#include "platform/web/WebRecords.h"

#include <emscripten.h>

#include <filesystem>
#include <utility>

namespace platform {

namespace {

// Returns before the copy is done. Three calls during a running sync only set the again flag, so
// one further sync carries all three changes.
void push() {
  // clang-format off
  EM_ASM({
    const s = Module.pokerSync || (Module.pokerSync = { running: false, again: false });
    const run = () => {
      s.running = true;
      s.again = false;
      FS.syncfs(false, (err) => {
        if (err) console.warn("poker: records not saved to IndexedDB:", err);
        s.running = false;
        if (s.again) run();
        else if (Module.onRecordsSynced) Module.onRecordsSynced();
      });
    };
    if (s.running) s.again = true; else run();
  });
  // clang-format on
}

void (*whenLoaded)() = nullptr;

}  // namespace

// Called from the page's script once IndexedDB was read.
extern "C" EMSCRIPTEN_KEEPALIVE void poker_records_loaded() {
  // Emptied before the call, so the callback runs once per load().
  if (auto ready = std::exchange(whenLoaded, nullptr)) ready();
}

bool WebRecords::write(const std::string& name, const nlohmann::json& value) {
  const bool written = mFiles->write(name, value);
  if (written) push();
  return written;
}

void WebRecords::setAside(const std::string& name) {
  mFiles->setAside(name);
  push();
}

void WebRecords::keepAside(const std::string& name, const std::string& why) {
  mFiles->keepAside(name, why);
  push();
}

void WebRecords::load(const std::string& dir, void (*ready)()) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Set before the script runs: when mounting fails, the script calls back before load() returns.
  whenLoaded = ready;
  // clang-format off
  EM_ASM({
    const dir = UTF8ToString($0);
    try {
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      console.warn("poker: no IndexedDB, records last for this visit only:", e);
      Module._poker_records_loaded();
      return;
    }
    FS.syncfs(true, (err) => {
      if (err) console.warn("poker: records could not be read from IndexedDB:", err);
      Module._poker_records_loaded();
    });
  }, dir.c_str());
  // clang-format on
}

}  // namespace platform
