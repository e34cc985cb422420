/*
 * Runs one sound on a shared audio device. play() opens a playback and keeps its id in
 * mSoundChannel; that id ties later stops and the device's end report to it. The end report either
 * starts the next loop or marks the end and runs the completion handler.
 */
#include "common/SoundObject.h"

namespace poker {

SoundObject::SoundObject(std::shared_ptr<AudioDevice> device, std::shared_ptr<LoadedSound> sound,
                         CompleteHandler onComplete, std::string tag)
    : mDevice(std::move(device)),
      mSound(std::move(sound)),
      mOnSoundComplete(std::move(onComplete)),
      mTag(std::move(tag)) {}

SoundObject::~SoundObject() {
  if (mSoundChannel.playing && mDevice) mDevice->stop(mSoundChannel.id);
}

bool SoundObject::play(double startTime, int loops, double volume) {
  if (mSoundChannel.playing) stop();
  mLoops = loops;
  mVolume = volume;
  mAtEnd = false;
  const AudioDevice::PlaybackId id = mDevice && mSound ? mDevice->play(mSound, startTime, volume) : 0;
  // Id 0 means nothing started, so a channel marked playing implies a non-null mDevice, which
  // stop() relies on.
  mSoundChannel = SoundChannel{id, startTime, id != 0};
  if (id == 0) mAtEnd = true;
  return id != 0;
}

void SoundObject::stop() {
  if (mAtEnd || !mSoundChannel.playing) return;
  mSoundChannel.position = mDevice->stop(mSoundChannel.id);
  mSoundChannel.playing = false;
}

void SoundObject::pause() {
  if (mAtEnd || !mSoundChannel.playing) return;
  stop();
  mPausePosition = mSoundChannel.position;
}

void SoundObject::resume() {
  if (mAtEnd) return;
  play(mPausePosition, mLoops, mVolume);
}

void SoundObject::onPlaybackFinished(AudioDevice::PlaybackId id) {
  // Ignores a late report for a playback that was already stopped or replaced.
  if (!mSoundChannel.playing || mSoundChannel.id != id) return;
  mSoundChannel.playing = false;
  mSoundChannel.position = mSound ? mSound->duration() : 0;
  // With loops 2 the sound is heard three times: mLoops goes 2, 1, 0, and the report at 0 ends it.
  if (mLoops > 0) {
    --mLoops;
    play(0, mLoops, mVolume);
    return;
  }
  mAtEnd = true;
  // Moved out first: the handler may drop this object.
  CompleteHandler handler = mOnSoundComplete;
  if (handler) handler(*this);
}

}  // namespace poker
