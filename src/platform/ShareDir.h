#pragma once

#include <string>

namespace platform {

// The folder of the installed data (fonts, atlases, skin, sounds, images,
// icons): the one set by setShareDir, else $POKER_SHARE_DIR when it is set and
// not empty, else share/poker above or beside the program (install and build
// trees), else share/poker above the program.
[[nodiscard]] std::string shareDir();
// An empty folder goes back to finding it.
void setShareDir(std::string dir);

}  // namespace platform
