#pragma once

#include <memory>
#include <string>

namespace platform {

// Opens an address in the system browser. The desktop implementation hands it
// to SDL_OpenURL; nothing ever passes it to a shell.
class Browser {
 public:
  virtual ~Browser() = default;
  // Returns false when the platform could not open the address.
  virtual bool openUrl(const std::string& url) = 0;

  static Browser& current();
  static void install(std::shared_ptr<Browser> browser);
};

// Opens nothing; the default until the app installs the real one.
class NullBrowser final : public Browser {
 public:
  bool openUrl(const std::string&) override { return false; }
};

}  // namespace platform
