#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AudioDevice.h"

namespace poker {

// The audio device on SDL2_mixer. The mixer is opened on the first load, or
// on a worker thread after openInBackground() (loading the library and
// finding the sound server can take a tenth of a second, which start-up
// should not wait for); sounds asked for before it is open are dropped. When
// it cannot be opened (no audio hardware) every load fails, so nothing plays
// and nothing breaks.
class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  std::shared_ptr<LoadedSound> load(const std::string& path) override;
  PlaybackId play(const std::shared_ptr<LoadedSound>& sound, double startSeconds, double volume) override;
  double stop(PlaybackId id) override;
  [[nodiscard]] double position(PlaybackId id) const override;
  void setFinishedHandler(FinishedHandler handler) override { mHandler = std::move(handler); }
  void update() override;
  [[nodiscard]] bool isPlaying() const override { return !mPlaybacks.empty(); }

  void openInBackground();
  // Until openInBackground(), nothing opens the mixer and every load fails.
  void hold() { mHeld = true; }
  // Blocks until a background open has finished; true when the mixer is open.
  bool waitUntilOpen();
  [[nodiscard]] bool isOpen() const { return mOpen; }

 private:
  struct Playback {
    int channel = -1;
    double start = 0;     // position in the sound where this playback began
    double duration = 0;  // length of the whole sound
    std::uint64_t startedTicks = 0;
    std::shared_ptr<LoadedSound> sound;  // keeps the samples alive while mixing
    std::shared_ptr<void> tail;          // the chunk that plays from `start`
  };
  // False while a background open is still running.
  bool open();
  bool openNow();
  static void channelFinished(int channel);

  bool mTriedOpen = false;
  bool mHeld = false;
  std::atomic<bool> mOpening = false;
  std::atomic<bool> mOpen = false;
  std::thread mOpener;
  FinishedHandler mHandler;
  std::map<PlaybackId, Playback> mPlaybacks;
  PlaybackId mNextId = 1;

  // Shared with the mixer's thread.
  static std::mutex sMutex;
  struct Owner {
    PlaybackId id = 0;
    // Set once the mixer started it: a finish heard before is the previous
    // sound's on that channel.
    bool armed = false;
  };
  static std::map<int, Owner> sChannelOwner;
  static std::vector<PlaybackId> sFinished;
  static MixerAudioDevice* sInstance;
};

}  // namespace poker
