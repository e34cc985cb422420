/*
 * Plays sounds through SDL2_mixer, whose functions are reached through a table of pointers filled
 * on first use. load() opens the device if need be and decodes a file, play() puts it on a free
 * channel under a new id, and update() must be called regularly to hand finished ids to the
 * handler. The mixer reports finishes on its own thread, so the channel owners and the finished
 * list are static and guarded by sMutex. The playback map has no lock and belongs to the calling
 * thread.
 */
#include "platform/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <system_error>
#include <type_traits>

namespace poker {

namespace {

constexpr int CHANNELS = 32;

// Each SDL2_mixer function the device calls, by its name without "Mix_".
// clang-format off
#define POKER_MIXER_FUNCTIONS(X) \
  X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(ChannelFinished) X(LoadWAV_RW) X(QuickLoad_RAW) \
  X(FreeChunk) X(QuerySpec) X(GroupAvailable) X(Volume) X(PlayChannelTimed) X(Playing) X(HaltChannel)
// clang-format on

// SDL2_mixer and the forty-odd codec libraries it brings are loaded by the
// first open, on the thread that opens the device, not with the program:
// they cost every start about 8 ms and some 4 MiB a silent run never uses.
struct MixerLibrary {
// One pointer per function, typed from SDL_mixer's own declaration, as in decltype(&Mix_Volume)
// Volume.
#define POKER_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
  POKER_MIXER_FUNCTIONS(POKER_MIXER_MEMBER)
#undef POKER_MIXER_MEMBER
  bool loaded = false;

  MixerLibrary() {
#ifdef POKER_MIXER_LINKED
    // Built in where nothing can be loaded at run time.
#define POKER_MIXER_BIND(name) name = &Mix_##name;
    POKER_MIXER_FUNCTIONS(POKER_MIXER_BIND)
#undef POKER_MIXER_BIND
    loaded = true;
#else
    void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!lib) {
      std::cerr << "poker: no sound: " << SDL_GetError() << '\n';
      return;
    }
    const auto find = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(SDL_LoadFunction(lib, name));
      return fn != nullptr;
    };
    loaded = true;
// Stops looking at the first missing function, which leaves the later pointers null; so `loaded`
// must be checked before any of them is called.
#define POKER_MIXER_FIND(name) loaded = loaded && find(name, "Mix_" #name);
    POKER_MIXER_FUNCTIONS(POKER_MIXER_FIND)
#undef POKER_MIXER_FIND
    // Kept loaded: the mixer's own threads may still run its code at exit.
    if (!loaded) std::cerr << "poker: no sound: " << SDL_GetError() << '\n';
#endif
  }
};
#undef POKER_MIXER_FUNCTIONS

// Loaded once, by whichever thread opens the device first.
const MixerLibrary& mix() {
  // A failed load is kept too and not tried again.
  static const MixerLibrary library;
  return library;
}

struct ChunkSound final : LoadedSound {
  Mix_Chunk* chunk = nullptr;
  double seconds = 0;
  int frameBytes = 4;
  // Stays 0 when the mixer's format is unknown; the duration is then 0 and play() starts from the
  // beginning.
  int bytesPerSecond = 0;
  ~ChunkSound() override {
    if (chunk) mix().FreeChunk(chunk);
  }
  [[nodiscard]] double duration() const override { return seconds; }
};

}  // namespace

std::mutex MixerAudioDevice::sMutex;
std::map<int, MixerAudioDevice::Owner> MixerAudioDevice::sChannelOwner;
std::vector<AudioDevice::PlaybackId> MixerAudioDevice::sFinished;
MixerAudioDevice* MixerAudioDevice::sInstance = nullptr;

MixerAudioDevice::MixerAudioDevice() {
  sInstance = this;
}

MixerAudioDevice::~MixerAudioDevice() {
  // The worker uses this object and sets mOpen, so it must end before mOpen is read.
  if (mOpener.joinable()) mOpener.join();
  if (mOpen) {
    {
      std::lock_guard<std::mutex> lock(sMutex);
      // With no owners left, the halt below reports nothing as finished.
      sChannelOwner.clear();
    }
    mix().ChannelFinished(nullptr);
    mix().HaltChannel(-1);
    // Only after the halt, when no channel reads these samples any more, and before the mixer
    // closes.
    mPlaybacks.clear();
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (sInstance == this) sInstance = nullptr;
}

void MixerAudioDevice::openInBackground() {
  mHeld = false;
  if (mTriedOpen) return;
  mTriedOpen = true;
  // Set before the thread starts: a fast worker could otherwise clear it first, and open() would
  // then refuse for good.
  mOpening = true;
  try {
    mOpener = std::thread([this] {
      openNow();
      mOpening = false;
      // SDL keeps per-thread data (its error text) for threads it did not
      // start; it goes with this thread.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error&) {
    // No threads to be had: opened here instead.
    openNow();
    mOpening = false;
  }
}

bool MixerAudioDevice::waitUntilOpen() {
  if (mOpener.joinable()) mOpener.join();
  return mOpen;
}

bool MixerAudioDevice::open() {
  if (mHeld || mOpening) return false;
  // One attempt only: after a failure each later load fails at once.
  if (mTriedOpen) return mOpen;
  mTriedOpen = true;
  return openNow();
}

bool MixerAudioDevice::openNow() {
  if (!mix().loaded) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // 44.1 kHz, 16-bit stereo, in buffers of 1024 frames, about 23 ms each.
  if (mix().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix().AllocateChannels(CHANNELS);
  mix().ChannelFinished(&MixerAudioDevice::channelFinished);
  // Set last, so that whoever sees it true finds the channels and the callback in place.
  mOpen = true;
  return true;
}

// Runs on the mixer's thread, or inside HaltChannel on the caller's, so sMutex must not be held
// when halting. It only notes the id; update() calls the handler.
void MixerAudioDevice::channelFinished(int channel) {
  std::lock_guard<std::mutex> lock(sMutex);
  auto it = sChannelOwner.find(channel);
  if (it == sChannelOwner.end() || !it->second.armed) return;
  sFinished.push_back(it->second.id);
  sChannelOwner.erase(it);
}

std::shared_ptr<LoadedSound> MixerAudioDevice::load(const std::string& path) {
  if (!open()) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  // The 1 makes the mixer close the file, even when decoding fails.
  Mix_Chunk* chunk = file ? mix().LoadWAV_RW(file, 1) : nullptr;
  if (!chunk) return nullptr;
  auto sound = std::make_shared<ChunkSound>();
  sound->chunk = chunk;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (mix().QuerySpec(&freq, &format, &channels) != 0) {
    // The chunk is already in the device's format. For 16-bit stereo a frame is 2 * 16 / 8 = 4
    // bytes and a second 176400, so 352800 bytes last 2 seconds.
    sound->frameBytes = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    sound->bytesPerSecond = freq * sound->frameBytes;
  }
  if (sound->bytesPerSecond > 0) sound->seconds = static_cast<double>(chunk->alen) / sound->bytesPerSecond;
  return sound;
}

// Returns 0 when nothing was started; real ids begin at 1.
AudioDevice::PlaybackId MixerAudioDevice::play(const std::shared_ptr<LoadedSound>& loaded, double startSeconds,
                                               double volume) {
  auto sound = std::dynamic_pointer_cast<ChunkSound>(loaded);
  if (!mOpen || !sound || !sound->chunk) return 0;
  Mix_Chunk* chunk = sound->chunk;
  std::shared_ptr<void> tail;
  if (startSeconds > 0 && sound->bytesPerSecond > 0) {
    auto offset = static_cast<Uint32>(startSeconds * sound->bytesPerSecond);
    // Rounds down to a whole frame, as 176401 to 176400; starting inside one would mix up bytes
    // and channels.
    offset -= offset % static_cast<Uint32>(sound->frameBytes);
    if (offset >= chunk->alen) return 0;
    // Points into the loaded samples without copying them, so the playback has to hold the sound
    // as well as this chunk.
    Mix_Chunk* rest = mix().QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!rest) return 0;
    tail = std::shared_ptr<void>(rest, [](void* c) { mix().FreeChunk(static_cast<Mix_Chunk*>(c)); });
    chunk = rest;
  }
  const int channel = mix().GroupAvailable(-1);
  // All channels are busy: the new sound is dropped, none is cut off.
  if (channel < 0) return 0;
  const PlaybackId id = mNextId++;
  {
    std::lock_guard<std::mutex> lock(sMutex);
    sChannelOwner[channel] = Owner{id, false};
  }
  mix().Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  if (mix().PlayChannelTimed(channel, chunk, 0, -1) < 0) {
    std::lock_guard<std::mutex> lock(sMutex);
    sChannelOwner.erase(channel);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(sMutex);
    sChannelOwner[channel].armed = true;
  }
  // A sound so short that it ended before it was armed is reported here.
  if (!mix().Playing(channel)) {
    std::lock_guard<std::mutex> lock(sMutex);
    auto owner = sChannelOwner.find(channel);
    if (owner != sChannelOwner.end() && owner->second.id == id) {
      sFinished.push_back(id);
      sChannelOwner.erase(owner);
    }
  }
  Playback p;
  p.channel = channel;
  p.start = startSeconds;
  // The whole sound's length, even when playing from the middle, since position() counts from the
  // sound's beginning.
  p.duration = sound->seconds;
  p.startedTicks = SDL_GetTicks64();
  p.sound = sound;
  p.tail = std::move(tail);
  mPlaybacks.emplace(id, std::move(p));
  return id;
}

double MixerAudioDevice::position(PlaybackId id) const {
  auto it = mPlaybacks.find(id);
  if (it == mPlaybacks.end()) return 0;
  const Playback& p = it->second;
  // Taken from the clock, not from the mixer, hence the cap: started at 2 of 3 seconds, it reads 3
  // after 1.5.
  const double elapsed = static_cast<double>(SDL_GetTicks64() - p.startedTicks) / 1000.0;
  return std::min(p.duration, p.start + elapsed);
}

double MixerAudioDevice::stop(PlaybackId id) {
  auto it = mPlaybacks.find(id);
  if (it == mPlaybacks.end()) return 0;
  const double at = position(id);
  bool playing = false;
  {
    std::lock_guard<std::mutex> lock(sMutex);
    auto owner = sChannelOwner.find(it->second.channel);
    // The channel may have finished and gone to another sound, which must not be halted. Removing
    // the owner first also keeps this stop from being reported as a finish.
    if (owner != sChannelOwner.end() && owner->second.id == id) {
      sChannelOwner.erase(owner);
      playing = true;
    }
  }
  if (playing) mix().HaltChannel(it->second.channel);
  mPlaybacks.erase(it);
  return at;
}

void MixerAudioDevice::update() {
  std::vector<PlaybackId> done;
  {
    std::lock_guard<std::mutex> lock(sMutex);
    // Swapped out so the handler runs without the lock and may itself call play() or stop().
    done.swap(sFinished);
  }
  for (PlaybackId id : done) {
    mPlaybacks.erase(id);
    if (mHandler) mHandler(id);
  }
}

}  // namespace poker
