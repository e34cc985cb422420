/*
 * Asks the browser's media queries about reduced motion: 1 becomes true, 0 false, and -1 no value,
 * also when neither query matches.
 */
#include "platform/web/WebDesktopPrefs.h"

#include <emscripten.h>

namespace platform {

std::optional<bool> WebDesktopPrefs::reduceMotion() const {
  // -1: the browser cannot tell (no matchMedia).
  const int reduce = EM_ASM_INT({
    if (typeof window == 'undefined' || !window.matchMedia) return -1;
    if (window.matchMedia('(prefers-reduced-motion: reduce)').matches) return 1;
    return window.matchMedia('(prefers-reduced-motion: no-preference)').matches ? 0 : -1;
  });
  if (reduce < 0) return std::nullopt;
  return reduce == 1;
}

}  // namespace platform
