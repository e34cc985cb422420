#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AudioDevice.h"

namespace poker {

// The current playback of a sound; it keeps its position after a stop.
struct SoundChannel {
  AudioDevice::PlaybackId id = 0;
  double position = 0;
  bool playing = false;
};

// One playing sound effect of the SoundManager.
class SoundObject {
 public:
  using CompleteHandler = std::function<void(SoundObject&)>;

  SoundObject(std::shared_ptr<AudioDevice> device, std::shared_ptr<LoadedSound> sound, CompleteHandler onComplete,
              std::string tag);
  ~SoundObject();
  SoundObject(const SoundObject&) = delete;
  SoundObject& operator=(const SoundObject&) = delete;

  // Starts at startTime seconds; volume is the sound's transform. False when
  // the device could not start it (it then counts as at its end).
  bool play(double startTime = 0, int loops = 0, double volume = 1);
  // Not again once the sound reached its end.
  void stop();
  // Stops, remembers the position and stops listening for completion.
  void pause();
  // From the remembered position, with the same loops and volume.
  void resume();

  [[nodiscard]] const std::string& getTag() const { return mTag; }
  [[nodiscard]] const SoundChannel& getSoundChannel() const { return mSoundChannel; }
  [[nodiscard]] bool isAtEnd() const { return mAtEnd; }
  [[nodiscard]] double volume() const { return mVolume; }
  [[nodiscard]] int loops() const { return mLoops; }

  // The device reports that playback `id` ended by itself.
  void onPlaybackFinished(AudioDevice::PlaybackId id);

 private:
  std::shared_ptr<AudioDevice> mDevice;
  std::shared_ptr<LoadedSound> mSound;
  SoundChannel mSoundChannel;
  int mLoops = 0;
  double mVolume = 1;
  double mPausePosition = 0;
  bool mAtEnd = false;
  CompleteHandler mOnSoundComplete;
  std::string mTag;
};

}  // namespace poker
