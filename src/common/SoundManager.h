#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/SoundObject.h"
#include "platform/AudioDevice.h"

namespace poker {

// Plays short sound effects by file name with a master volume from the
// player's sound-effect setting, a mute switch, and tags: the table's sounds
// have the empty tag, interface clicks "System", so the table can stop,
// pause and resume its own sounds alone. Files come from the "sounds" folder
// of the data folder; a name whose file is not there is tried with the
// extension ".wav" ("kachi03.mp3" plays sounds/kachi03.wav). A missing or
// undecodable file plays nothing.
class SoundManager {
 public:
  static constexpr const char* TAG_SYSTEM = "System";

  static SoundManager& instance();

  static std::shared_ptr<SoundObject> play(const std::string& name, double volume = 1, const std::string& tag = "");
  static void stopAll(const std::string& tag = "", bool isAllTag = false);
  static void pauseAll(const std::string& tag = "", bool isAllTag = false);
  static void resumeAll();
  static void setMute(bool val);
  static void setMasterVolume(double val);
  // Reads the master volume from the setting store again (its value in memory).
  static void loadSoundEffectVolume();
  // Hands the device's completion reports over; the frame loop calls it.
  // Delivers the device's reports; true while something plays.
  static bool update();

  // The device sounds go to (a fake in tests); drops the cache and every sound.
  static void setDevice(std::shared_ptr<AudioDevice> device);
  // The sound device is not opened until openDevice() (the app's first
  // screen is up): opening loads libraries on a thread, which holds up the
  // start of other threads and the GL driver's first drawing meanwhile.
  // Sounds played before are dropped.
  static void holdDeviceOpen();
  static void openDevice();
  // The folder holding the sound files.
  static void setSoundDir(std::string dir);
  [[nodiscard]] static std::string soundDir();
  [[nodiscard]] static std::string resolvePath(const std::string& name);

  [[nodiscard]] bool mute() const { return mMute; }
  [[nodiscard]] double masterVolume() const { return mVolume; }
  [[nodiscard]] const std::vector<std::shared_ptr<SoundObject>>& activeSounds() const { return mActiveSoundObjects; }
  [[nodiscard]] const std::vector<std::shared_ptr<SoundObject>>& pausedSounds() const { return mPausedSoundObjects; }
  [[nodiscard]] std::size_t cachedSounds() const { return mSounds.size(); }

  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

 private:
  SoundManager();
  std::shared_ptr<AudioDevice>& device();
  void attach();
  void onSoundComplete(SoundObject& sound);
  [[nodiscard]] static bool matches(const SoundObject& s, const std::string& tag, bool isAllTag) {
    return isAllTag || s.getTag() == tag;
  }

  bool mMute = false;
  double mVolume = 1;
  std::map<std::string, std::shared_ptr<LoadedSound>> mSounds;
  std::vector<std::shared_ptr<SoundObject>> mActiveSoundObjects;
  std::vector<std::shared_ptr<SoundObject>> mPausedSoundObjects;
  std::shared_ptr<AudioDevice> mDevice;
  bool mHoldOpen = false;
  std::string mSoundDir;
};

}  // namespace poker
