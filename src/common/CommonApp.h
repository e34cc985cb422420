#pragma once

#include <memory>
#include <string>

#include "console/DebugConsole.h"

namespace display {
class Stage;
}  // namespace display

namespace poker {

class AdMediation;
class MyAdConfig;

// The app-wide globals of the shell that the engine-side Common cannot hold
// (they need the display or the ad objects). The asset stores are
// CommonDisplay::mainAssets and CommonDisplay::skinAssets.
class CommonApp {
 public:
  // The developer console, when one was asked for (poker --console); none
  // otherwise, so every print or hook checks for it. The start-up keeps it
  // over the app area.
  static inline std::shared_ptr<DebugConsole>& console = DebugConsole::installed();
  // The display stage; set on attachment to the display surface.
  static display::Stage* stage;
  static std::shared_ptr<AdMediation> adMediation;
  static std::shared_ptr<MyAdConfig> myAdConfig;

  // The user-interface language code ("ja", "en"...): the one given to
  // setLang before first use, else preferredLang(), read once.
  [[nodiscard]] static const std::string& lang();
  static void setLang(std::string code);
  // `chosen` when given, else the locale of the environment (LC_ALL,
  // LC_MESSAGES, LANG), else the platform's preferred language; as a code.
  [[nodiscard]] static std::string preferredLang(const std::string& chosen = "");
};

}  // namespace poker
