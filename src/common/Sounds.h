#pragma once

#include "AssetList.h"

namespace poker::sounds {

// Each sound effect the asset generator makes, by the name the app hands to
// SoundManager ("NAME.mp3" plays sounds/NAME.wav). A sound it no longer makes
// no longer compiles where the app plays it.
#define POKER_SOUND_NAME(id, file) inline constexpr const char* id = file ".mp3";
POKER_SOUNDS(POKER_SOUND_NAME)
#undef POKER_SOUND_NAME

#define POKER_SOUND_ENTRY(id, file) id,
inline constexpr const char* ALL[] = {POKER_SOUNDS(POKER_SOUND_ENTRY)};
#undef POKER_SOUND_ENTRY

}  // namespace poker::sounds
