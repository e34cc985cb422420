#include "platform/web/WebShareSheet.h"

#include <emscripten.h>

namespace platform {

bool WebShareSheet::share(const std::string& text, const std::string& link, std::shared_ptr<const SharePicture>) {
  // The picture stays out: the sheet takes files only on some browsers, and text is what is shared.
  // clang-format off
  EM_ASM({
    const text = UTF8ToString($0);
    const url = UTF8ToString($1);
    const copy = () => {
      const all = url ? text + " " + url : text;
      if (navigator.clipboard) navigator.clipboard.writeText(all).catch(() => {});
    };
    if (navigator.share) navigator.share(url ? { text, url } : { text }).catch(copy);
    else copy();
  }, text.c_str(), link.c_str());
  // clang-format on
  return true;
}

}  // namespace platform
