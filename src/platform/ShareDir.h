#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folders the installed data (fonts, atlases, skin, sounds, images,
// icons) is looked for in, in order: the one set by setShareDir, else
// $POKER_SHARE_DIR when it is set and not empty, else where the install put
// it relative to the program, then share/poker above or beside the program
// (build trees).
[[nodiscard]] std::vector<std::string> shareDirCandidates();
// The first of them that is a folder; nothing when none is.
[[nodiscard]] std::optional<std::string> findShareDir();
// The folder found, else the first candidate.
[[nodiscard]] std::string shareDir();
// An empty folder goes back to finding it.
void setShareDir(std::string dir);

}  // namespace platform
