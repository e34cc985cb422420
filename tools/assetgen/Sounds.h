#pragma once

#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// One synthesised sound effect: mono samples in [-1, 1].
struct SoundEffect {
  std::string name;  // file base name, e.g. "kachi03"
  std::vector<float> samples;
};

// Every sound effect the game plays, with silence for "silent".
std::vector<SoundEffect> makeSoundEffects();

// Writes 16-bit PCM mono WAV; throws std::runtime_error on failure.
void writeWav(const std::string& path, const std::vector<float>& samples);

}  // namespace assetgen
