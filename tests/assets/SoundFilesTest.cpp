// Every sound the game plays exists as a WAV file beside the app, decodes with
// SDL2_mixer, is audible (except the silent one), short, and starts and ends quietly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AssetList.h"
#include "ShareDir.h"

namespace {

// The names the game plays, by their base name (the files are "<base>.wav").
#define POKER_SOUND_BASE(id, file) file,
const char* const kSounds[] = {POKER_SOUNDS(POKER_SOUND_BASE)};
#undef POKER_SOUND_BASE

std::filesystem::path soundPath(const std::string& base) {
  return shareDir() / "sounds" / (base + ".wav");
}

struct Stats {
  int peak = 0;
  // Samples of the first and last millisecond that rise above a straight ramp
  // from silence: a sound that starts or stops abruptly clicks.
  int abruptEdgeSamples = 0;
  double seconds = 0;
};

Stats measure(const Mix_Chunk* chunk, int rate, int channels) {
  Stats s;
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  const std::size_t n = chunk->alen / sizeof(std::int16_t);
  const std::size_t frames = n / static_cast<std::size_t>(channels);
  const double perMs = rate / 1000.0;
  for (std::size_t i = 0; i < n; ++i) {
    const int v = std::abs(static_cast<int>(samples[i]));
    s.peak = std::max(s.peak, v);
    const std::size_t frame = i / static_cast<std::size_t>(channels);
    const std::size_t fromEdge = std::min(frame, frames - 1 - frame);
    if (fromEdge < perMs && v > 32767.0 * (fromEdge + 1) / perMs) ++s.abruptEdgeSamples;
  }
  s.seconds = double(frames) / rate;
  return s;
}

class SoundFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_QuerySpec(&mRate, &mFormat, &mChannels);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
  int mRate = 0, mChannels = 0;
  Uint16 mFormat = 0;
};

TEST_F(SoundFilesTest, EachNamedSoundDecodesAndIsAudibleExceptSilence) {
  ASSERT_EQ(mFormat, AUDIO_S16SYS);
  for (const char* base : kSounds) {
    SCOPED_TRACE(base);
    const auto path = soundPath(base);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    ASSERT_TRUE(chunk) << Mix_GetError();
    const Stats s = measure(chunk, mRate, mChannels);
    Mix_FreeChunk(chunk);
    if (std::string(base) == "silent") {
      EXPECT_EQ(s.peak, 0);
    } else {
      // Loud enough to hear, with headroom, and faded at both ends.
      EXPECT_GT(s.peak, 32767 / 4);
      EXPECT_LT(s.peak, 32767 * 9 / 10);
      EXPECT_EQ(s.abruptEdgeSamples, 0);
    }
    EXPECT_GT(s.seconds, 0.03);
    EXPECT_LT(s.seconds, 3.0);
  }
}

// Plays every sound through the real mixer into SDL's "disk" audio driver and
// checks what reached the device.
TEST(SoundPlaybackTest, EachSoundReachesTheAudioDevice) {
  // Its own directory: the suites of several builds may run at once.
  std::string pattern = (std::filesystem::temp_directory_path() / "poker-sound-test-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data())) << pattern;
  const std::filesystem::path dir = pattern;
  for (const char* base : kSounds) {
    SCOPED_TRACE(base);
    const auto out = dir / (std::string(base) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.string().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Chunk* chunk = Mix_LoadWAV(soundPath(base).string().c_str());
    ASSERT_TRUE(chunk) << Mix_GetError();
    ASSERT_NE(Mix_PlayChannel(-1, chunk, 0), -1) << Mix_GetError();
    for (int i = 0; i < 2000 && Mix_Playing(-1); ++i)
      SDL_Delay(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    Mix_CloseAudio();
    Mix_FreeChunk(chunk);
    SDL_Quit();

    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 4u);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                               (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    if (std::string(base) == "silent") {
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_GT(peak, 32767 / 8);
    }
  }
  std::filesystem::remove_all(dir);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
