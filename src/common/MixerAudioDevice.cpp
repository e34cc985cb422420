/*
 * Plays sound files through SDL_mixer, each playback on a mixer channel of its own. play() records
 * which playback owns a channel; when the channel ends, the mixer's callback moves that id to a
 * finished list, and update() later drops the playback and tells the handler. The owner map and
 * the finished list are static, because the callback is a plain function, and sMutex guards both.
 * The device is opened once, either on first load or ahead of time on a thread.
 */
#include "common/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace poker {

namespace {

constexpr int CHANNELS = 32;

struct ChunkSound final : LoadedSound {
  Mix_Chunk* chunk = nullptr;
  double seconds = 0;
  int frameBytes = 4;
  int bytesPerSecond = 0;
  // The chunk lives as long as the last holder of the sound; each Playback is one, so a caller may
  // let go of a sound that is still playing.
  ~ChunkSound() override {
    if (chunk) Mix_FreeChunk(chunk);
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

// The order matters: the opening thread is joined first so that mOpen is final, the callback is
// removed before the channels are halted, and the channels are halted before the playbacks release
// the memory they read from.
MixerAudioDevice::~MixerAudioDevice() {
  if (mOpener.joinable()) mOpener.join();
  if (mOpen) {
    {
      std::lock_guard<std::mutex> lock(sMutex);
      sChannelOwner.clear();
    }
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    mPlaybacks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (sInstance == this) sInstance = nullptr;
}

void MixerAudioDevice::openInBackground() {
  if (mTriedOpen) return;
  // Both flags are set before the thread starts, so open() neither tries a second time nor waits:
  // it answers false until the thread is through.
  mTriedOpen = true;
  mOpening = true;
  mOpener = std::thread([this] {
    openNow();
    mOpening = false;
    // SDL keeps per-thread data (its error text) for threads it did not
    // start; it goes with this thread.
    SDL_TLSCleanup();
  });
}

// Blocks until a background opening is over. It starts none itself, so without an earlier attempt
// the answer is false.
bool MixerAudioDevice::waitUntilOpen() {
  if (mOpener.joinable()) mOpener.join();
  return mOpen;
}

bool MixerAudioDevice::open() {
  if (mOpening) return false;
  // The outcome of the first attempt stands; a failed opening is not tried again.
  if (mTriedOpen) return mOpen;
  mTriedOpen = true;
  return openNow();
}

bool MixerAudioDevice::openNow() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // SDL counts the starts of a subsystem, so the one above is given back when the mixer cannot
    // open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(CHANNELS);
  Mix_ChannelFinished(&MixerAudioDevice::channelFinished);
  mOpen = true;
  return true;
}

// Called by the mixer, possibly on its audio thread, where SDL_mixer functions must not be called;
// it therefore only notes the id for update(). An owner that is not armed belongs to a play()
// still under way, which checks for an early end itself.
void MixerAudioDevice::channelFinished(int channel) {
  std::lock_guard<std::mutex> lock(sMutex);
  auto it = sChannelOwner.find(channel);
  if (it == sChannelOwner.end() || !it->second.armed) return;
  sFinished.push_back(it->second.id);
  sChannelOwner.erase(it);
}

std::shared_ptr<LoadedSound> MixerAudioDevice::load(const std::string& path) {
  if (!open()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  auto sound = std::make_shared<ChunkSound>();
  sound->chunk = chunk;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) != 0) {
    // For 16-bit stereo a frame is 2 * 16 / 8 = 4 bytes, and at 44100 Hz a second is 176400 bytes,
    // so a chunk of 352800 bytes lasts 2 seconds.
    sound->frameBytes = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    sound->bytesPerSecond = freq * sound->frameBytes;
  }
  if (sound->bytesPerSecond > 0) sound->seconds = static_cast<double>(chunk->alen) / sound->bytesPerSecond;
  return sound;
}

AudioDevice::PlaybackId MixerAudioDevice::play(const std::shared_ptr<LoadedSound>& loaded, double startSeconds,
                                               double volume) {
  auto sound = std::dynamic_pointer_cast<ChunkSound>(loaded);
  if (!mOpen || !sound || !sound->chunk) return 0;
  Mix_Chunk* chunk = sound->chunk;
  std::shared_ptr<void> tail;
  if (startSeconds > 0 && sound->bytesPerSecond > 0) {
    auto offset = static_cast<Uint32>(startSeconds * sound->bytesPerSecond);
    // Cut back to a whole frame, or the samples would be split or the channels swapped. At 176400
    // bytes a second, 0.1001 s gives 17657, which becomes 17656.
    offset -= offset % static_cast<Uint32>(sound->frameBytes);
    if (offset >= chunk->alen) return 0;
    // The new chunk points into the sound's own buffer without copying it, which is why the
    // Playback keeps the sound as well as the tail.
    Mix_Chunk* rest = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!rest) return 0;
    tail = std::shared_ptr<void>(rest, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    chunk = rest;
  }
  const int channel = Mix_GroupAvailable(-1);
  // With all channels busy the new sound is dropped, and no running one is cut off for it.
  if (channel < 0) return 0;
  const PlaybackId id = mNextId++;
  {
    std::lock_guard<std::mutex> lock(sMutex);
    // Registered before the start, since a very short sound can end before Mix_PlayChannel
    // returns.
    sChannelOwner[channel] = Owner{id, false};
  }
  // The clamp also keeps negative values away from Mix_Volume, which would take them as a query. A
  // volume of 0.5 becomes 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    std::lock_guard<std::mutex> lock(sMutex);
    sChannelOwner.erase(channel);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(sMutex);
    sChannelOwner[channel].armed = true;
  }
  // A sound so short that it ended before it was armed is reported here.
  if (!Mix_Playing(channel)) {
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
  p.duration = sound->seconds;
  p.startedTicks = SDL_GetTicks64();
  p.sound = sound;
  p.tail = std::move(tail);
  mPlaybacks.emplace(id, std::move(p));
  return id;
}

// Worked out from the clock, not asked of the mixer: started at 1.5 s and 700 ms ago gives 2.2 s,
// but never more than the duration. An unknown id gives 0.
double MixerAudioDevice::position(PlaybackId id) const {
  auto it = mPlaybacks.find(id);
  if (it == mPlaybacks.end()) return 0;
  const Playback& p = it->second;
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
    // The channel may have ended and passed to another playback, so it is halted only if this id
    // still owns it. Removing the owner first keeps the halt from being reported as a finish.
    if (owner != sChannelOwner.end() && owner->second.id == id) {
      sChannelOwner.erase(owner);
      playing = true;
    }
  }
  // Halting runs the finished callback, which locks sMutex, so the lock must be released by now.
  if (playing) Mix_HaltChannel(it->second.channel);
  mPlaybacks.erase(it);
  return at;
}

void MixerAudioDevice::update() {
  std::vector<PlaybackId> done;
  {
    std::lock_guard<std::mutex> lock(sMutex);
    // The list is taken over under the lock and worked through outside it, so a handler may call
    // play() or stop(), which lock the same mutex.
    done.swap(sFinished);
  }
  for (PlaybackId id : done) {
    mPlaybacks.erase(id);
    if (mHandler) mHandler(id);
  }
}

}  // namespace poker
