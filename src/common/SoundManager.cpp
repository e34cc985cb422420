/*
 * Keeps one shared set of sound effects: decoded files cached by name, a list of sounds now
 * playing and a list of paused ones. play() loads or reuses a file, starts a SoundObject and lists
 * it as active. The device's completion reports, delivered through update(), take it off again.
 * The static methods work on the single instance, and the device is made on first need.
 */
#include "common/SoundManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/MixerAudioDevice.h"
#include "platform/ShareDir.h"
#include "playingcards/setting/Setting.h"

namespace poker {

namespace {

// The setting store's sound-effect volume (0 to 100) as a fraction. The
// store's value in memory, not the record: a volume whose write failed holds
// for the run.
double storedVolume() {
  return std::clamp(Setting::i().get(Setting::SOUND_EFFECTS_VOLUME) / 100.0, 0.0, 1.0);
}

}  // namespace

SoundManager& SoundManager::instance() {
  static SoundManager manager;
  return manager;
}

SoundManager::SoundManager() : mVolume(storedVolume()), mSoundDir(platform::shareDir() + "/sounds") {}

// The sounds are released before the manager gives up its own hold on the device they play on.
SoundManager::~SoundManager() {
  mActiveSoundObjects.clear();
  mPausedSoundObjects.clear();
  mSounds.clear();
  mDevice.reset();
}

// Creates the mixer on the first request only. While mHoldOpen is set the mixer is told to hold
// instead of opening.
std::shared_ptr<AudioDevice>& SoundManager::device() {
  if (!mDevice) {
    auto mixer = std::make_shared<MixerAudioDevice>();
    if (mHoldOpen) {
      mixer->hold();
    } else {
      mixer->openInBackground();
    }
    mDevice = mixer;
    attach();
  }
  return mDevice;
}

void SoundManager::attach() {
  if (!mDevice) return;
  mDevice->setFinishedHandler([this](AudioDevice::PlaybackId id) {
    // Copied: a completion handler changes the list.
    auto active = mActiveSoundObjects;
    for (auto& s : active)
      s->onPlaybackFinished(id);
  });
}

void SoundManager::setDevice(std::shared_ptr<AudioDevice> device) {
  SoundManager& m = instance();
  m.mActiveSoundObjects.clear();
  m.mPausedSoundObjects.clear();
  m.mSounds.clear();
  // The old device may have other owners; without its handler it no longer reports into this
  // manager.
  if (m.mDevice) m.mDevice->setFinishedHandler(nullptr);
  m.mDevice = std::move(device);
  m.attach();
}

void SoundManager::holdDeviceOpen() {
  instance().mHoldOpen = true;
}

void SoundManager::openDevice() {
  SoundManager& m = instance();
  // Cleared before device() is called, or a mixer created there would be held again. A device of
  // another type fails the cast and is left alone.
  m.mHoldOpen = false;
  if (auto mixer = std::dynamic_pointer_cast<MixerAudioDevice>(m.device())) mixer->openInBackground();
}

void SoundManager::setSoundDir(std::string dir) {
  instance().mSoundDir = std::move(dir);
  // The cache is keyed by name, not by path, so entries from the old folder would otherwise answer
  // for files in the new one.
  instance().mSounds.clear();
}

std::string SoundManager::soundDir() {
  return instance().mSoundDir;
}

std::string SoundManager::resolvePath(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(instance().mSoundDir) / name;
  // With an error code the file checks report false instead of throwing. If neither file exists
  // the first path is returned, and the failure shows up at load.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return path.string();
  fs::path wav = path;
  wav.replace_extension(".wav");
  if (fs::is_regular_file(wav, ec)) return wav.string();
  return path.string();
}

void SoundManager::loadSoundEffectVolume() {
  instance().mVolume = storedVolume();
}

std::shared_ptr<SoundObject> SoundManager::play(const std::string& name, double volume, const std::string& tag) {
  SoundManager& m = instance();
  auto& dev = m.device();
  const std::string key = "snd" + name;
  std::shared_ptr<LoadedSound> sound;
  if (auto it = m.mSounds.find(key); it != m.mSounds.end()) {
    sound = it->second;
  } else {
    sound = dev->load(resolvePath(name));
    // A failed load is not cached, so the next play of that name tries the file again.
    if (!sound) return nullptr;
    m.mSounds.emplace(key, sound);
  }
  auto object = std::make_shared<SoundObject>(
      dev, sound, [&m](SoundObject& s) { m.onSoundComplete(s); }, tag);
  // Worked out once, at the start: a setting of 50 and a volume of 0.8 give 0.4. A muted sound
  // still runs, at 0, and later calls to setMute() or setMasterVolume() do not reach it.
  const double effective = m.mMute ? 0 : m.mVolume * volume;
  if (!object->play(0, 0, effective)) return nullptr;
  m.mActiveSoundObjects.push_back(object);
  return object;
}

// Finds the sound by address, not by name, since one file may be playing several times. The copy
// made in attach() keeps the object alive while it is erased here.
void SoundManager::onSoundComplete(SoundObject& sound) {
  auto it = std::find_if(mActiveSoundObjects.begin(), mActiveSoundObjects.end(),
                         [&](const auto& s) { return s.get() == &sound; });
  if (it != mActiveSoundObjects.end()) mActiveSoundObjects.erase(it);
}

// With the default arguments only sounds with the empty tag stop. Sounds already paused are in the
// other list and can still be resumed.
void SoundManager::stopAll(const std::string& tag, bool isAllTag) {
  SoundManager& m = instance();
  std::vector<std::shared_ptr<SoundObject>> keep;
  for (auto& s : m.mActiveSoundObjects) {
    if (matches(*s, tag, isAllTag)) {
      s->stop();
    } else {
      keep.push_back(s);
    }
  }
  m.mActiveSoundObjects.swap(keep);
}

void SoundManager::pauseAll(const std::string& tag, bool isAllTag) {
  SoundManager& m = instance();
  // Sounds paused before and not resumed are dropped for good.
  m.mPausedSoundObjects.clear();
  std::vector<std::shared_ptr<SoundObject>> keep;
  for (auto& s : m.mActiveSoundObjects) {
    if (matches(*s, tag, isAllTag)) {
      s->pause();
      m.mPausedSoundObjects.push_back(s);
    } else {
      keep.push_back(s);
    }
  }
  m.mActiveSoundObjects.swap(keep);
}

void SoundManager::resumeAll() {
  SoundManager& m = instance();
  // The list is emptied before anything resumes, so a second call does not start the same sounds
  // twice.
  auto paused = std::move(m.mPausedSoundObjects);
  m.mPausedSoundObjects.clear();
  for (auto& s : paused) {
    // One that was already at its end has nothing left to play.
    if (s->isAtEnd()) continue;
    s->resume();
    // Checked again because a resume can fail, which also counts as being at the end; such a sound
    // must not stay listed as active.
    if (!s->isAtEnd()) m.mActiveSoundObjects.push_back(s);
  }
}

void SoundManager::setMute(bool val) {
  instance().mMute = val;
}

void SoundManager::setMasterVolume(double val) {
  // Changes the value in memory only; loadSoundEffectVolume() replaces it with the stored setting.
  instance().mVolume = std::clamp(val, 0.0, 1.0);
}

bool SoundManager::update() {
  SoundManager& m = instance();
  // Does not create a device: until something has needed one there is nothing to report.
  if (!m.mDevice) return false;
  m.mDevice->update();
  return m.mDevice->isPlaying();
}

}  // namespace poker
