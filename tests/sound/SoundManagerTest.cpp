/*
 * Tests the sound manager on a fake device, and the real mixer device on generated and broken
 * files. In the fixture, plays go through SoundManager's static calls and the tests read the
 * resulting volume, start and playing flag from the fake. Ends of playbacks reach the manager only
 * when the test calls finish() and then SoundManager::update(). The SoundFiles and most mixer
 * tests need POKER_SHARE_DIR to point at the built sounds, and mixer tests that play skip
 * themselves where no audio device opens.
 */
#include "common/SoundManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/Sounds.h"
#include "framework/SceneBase.h"
#include "platform/MixerAudioDevice.h"
#include "platform/core/Records.h"
#include "playingcards/setting/Setting.h"
#include "sound/FakeAudioDevice.h"

using poker::SoundManager;

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the records come first, Setting reads them, and the master volume at the
    // end is taken from Setting.
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    poker::Setting::reload();
    device = std::make_shared<FakeAudioDevice>();
    SoundManager::setDevice(device);
    SoundManager::setMute(false);
    SoundManager::loadSoundEffectVolume();
  }
  void TearDown() override {
    // The manager's state is static and outlives the fixture, so the fake device and the records
    // are taken out again.
    SoundManager::setDevice(nullptr);
    platform::Records::install(nullptr);
  }
  std::shared_ptr<FakeAudioDevice> device;
};

TEST_F(SoundManagerTest, MasterVolumeComesFromTheSettingRecord) {
  struct Case {
    const char* what;
    nlohmann::json record;
    double expected;
  };
  const Case cases[] = {
      {"no record yet", nullptr, 1.0},
      {"seVol 40", {{"mDic", {{"seVol", 40}}}}, 0.4},
      {"record without seVol", {{"mDic", {{"gSpeed", 120}}}}, 1.0},
      {"seVol 0", {{"mDic", {{"seVol", 0}}}}, 0.0},
  };
  for (const auto& c : cases) {
    // New records for each case, so that no seVol from the case before is left to be read.
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    // A null record means that nothing is written at all, which is the state of a first run.
    if (!c.record.is_null()) platform::Records::current().write("Setting", c.record);
    poker::Setting::reload();
    SoundManager::loadSoundEffectVolume();
    EXPECT_DOUBLE_EQ(SoundManager::instance().masterVolume(), c.expected) << c.what;
  }
  platform::Records::current().write("Setting", {{"mDic", {{"seVol", 40}}}});
  poker::Setting::reload();
  SoundManager::loadSoundEffectVolume();
  SoundManager::play("kachi03.mp3", 0.8, "System");
  ASSERT_EQ(device->plays.size(), 1u);
  // The master volume and the volume of the call multiply: 0.4 times 0.8 is 0.32, compared with a
  // tolerance because of rounding.
  EXPECT_NEAR(device->plays[0].volume, 0.32, 1e-12);
}

TEST_F(SoundManagerTest, MuteAppliesToSoundsStartedAfterIt) {
  auto before = SoundManager::play("a.mp3", 0.5);
  SoundManager::setMute(true);
  auto during = SoundManager::play("b.mp3", 0.5);
  // A muted sound is still started and returned; it only reaches the device with volume 0.
  ASSERT_TRUE(before && during);
  ASSERT_EQ(device->plays.size(), 2u);
  EXPECT_DOUBLE_EQ(device->plays[0].volume, 0.5);
  EXPECT_DOUBLE_EQ(device->plays[1].volume, 0.0);
  EXPECT_TRUE(device->plays[0].playing) << "a sound started before muting plays on";
  SoundManager::setMute(false);
  SoundManager::play("c.mp3");
  // Without a volume argument the sound plays at 1.0, which also shows that the mute is gone.
  EXPECT_DOUBLE_EQ(device->plays[2].volume, 1.0);
}

TEST_F(SoundManagerTest, StopAllWithDefaultsLeavesTaggedSoundsAlone) {
  for (int i = 0; i < 3; ++i)
    SoundManager::play("card.mp3");
  auto click = SoundManager::play("kachi03.mp3", 0.8, "System");
  // With the default arguments only sounds without a tag are stopped: the three cards, but not the
  // click tagged "System".
  SoundManager::stopAll();
  ASSERT_EQ(SoundManager::instance().activeSounds().size(), 1u);
  EXPECT_EQ(SoundManager::instance().activeSounds()[0], click);
  EXPECT_EQ(device->stops, 3);
  EXPECT_TRUE(device->plays[3].playing);

  // The second argument makes the call reach tagged sounds too.
  SoundManager::stopAll("", true);
  EXPECT_TRUE(SoundManager::instance().activeSounds().empty());
  EXPECT_FALSE(device->plays[3].playing);
}

TEST_F(SoundManagerTest, PauseTwiceLosesTheFirstGroupAndResumeStartsWhereItStopped) {
  auto first = SoundManager::play("one.mp3");
  SoundManager::pauseAll();
  EXPECT_EQ(SoundManager::instance().pausedSounds().size(), 1u);
  auto second = SoundManager::play("two.mp3");
  auto click = SoundManager::play("kachi03.mp3", 1, "System");
  // plays[1] is "two". The fake returns this position when the sound is stopped, and the manager
  // has to keep it for the resume.
  device->positionOf[device->plays[1].id] = 0.4;
  SoundManager::pauseAll();
  ASSERT_EQ(SoundManager::instance().pausedSounds().size(), 1u);
  // The second pause replaced the list, so "one" is gone from it. The tagged click was not paused.
  EXPECT_EQ(SoundManager::instance().pausedSounds()[0], second);

  SoundManager::resumeAll();
  EXPECT_TRUE(SoundManager::instance().pausedSounds().empty());
  // Three sounds were started by hand and one by the resume. If "one" had been kept there would be
  // five.
  ASSERT_EQ(device->plays.size(), 4u) << "only the second group plays again";
  EXPECT_NE(device->plays[3].path.find("two"), std::string::npos);
  EXPECT_DOUBLE_EQ(device->plays[3].start, 0.4);
  const auto& active = SoundManager::instance().activeSounds();
  // The two are the resumed "two" and the click, which played on throughout.
  EXPECT_EQ(active.size(), 2u);
  EXPECT_NE(std::find(active.begin(), active.end(), click), active.end());
  EXPECT_EQ(std::find(active.begin(), active.end(), first), active.end());
}

TEST_F(SoundManagerTest, PausedSoundsIgnoreTheirCompletionAndResumedOnesHearIt) {
  SoundManager::play("one.mp3");
  const auto firstId = device->plays[0].id;
  SoundManager::pauseAll();
  device->finish(firstId);  // a stale report of the stopped playback
  SoundManager::update();
  // The late report must not drop the paused sound, or there would be nothing left to resume.
  ASSERT_EQ(SoundManager::instance().pausedSounds().size(), 1u);
  SoundManager::resumeAll();
  ASSERT_EQ(SoundManager::instance().activeSounds().size(), 1u);
  // The resume started a new playback with its own id, the last in the list; the first id no
  // longer stands for this sound.
  device->finish(device->plays.back().id);
  SoundManager::update();
  EXPECT_TRUE(SoundManager::instance().activeSounds().empty());
}

TEST_F(SoundManagerTest, CompletionRemovesOnlyThatSoundAndOneFileIsLoadedOnce) {
  auto a = SoundManager::play("same.mp3");
  auto b = SoundManager::play("same.mp3");
  // Two plays of one name share the loaded file, yet each gets its own sound object, so one can
  // end without the other.
  EXPECT_EQ(device->loads, 1);
  EXPECT_EQ(SoundManager::instance().cachedSounds(), 1u);
  ASSERT_NE(a, b);
  device->finish(device->plays[0].id);
  SoundManager::update();
  ASSERT_EQ(SoundManager::instance().activeSounds().size(), 1u);
  EXPECT_EQ(SoundManager::instance().activeSounds()[0], b);
  // Reported again: nothing changes.
  device->finish(device->plays[0].id);
  SoundManager::update();
  EXPECT_EQ(SoundManager::instance().activeSounds().size(), 1u);
}

TEST_F(SoundManagerTest, MissingFilePlaysNothing) {
  // The fake fails to load any path that contains "missing", so play() has no sound to start and
  // returns null.
  EXPECT_EQ(SoundManager::play("missing.mp3"), nullptr);
  EXPECT_TRUE(SoundManager::instance().activeSounds().empty());
  EXPECT_TRUE(device->plays.empty());
}

TEST(SoundFiles, MpThreeNamesFindTheGeneratedWaveFiles) {
  const char* share = std::getenv("POKER_SHARE_DIR");
  ASSERT_NE(share, nullptr);
  SoundManager::setSoundDir(std::string(share) + "/sounds");
  const std::string path = SoundManager::resolvePath("kachi03.mp3");
  // The app asks for names ending in .mp3, while the sound directory holds .wav files;
  // resolvePath() bridges the two.
  EXPECT_EQ(std::filesystem::path(path).filename(), "kachi03.wav");
  EXPECT_TRUE(std::filesystem::exists(path));
}

// What the app asks for (the generated names, the scenes' tap sound) is a
// file the build makes and installs, found the way SoundManager looks.
TEST(SoundFiles, EverySoundTheAppPlaysIsAGeneratedFile) {
  const char* share = std::getenv("POKER_SHARE_DIR");
  ASSERT_NE(share, nullptr);
  SoundManager::setSoundDir(std::string(share) + "/sounds");
  std::vector<std::string> names(std::begin(poker::sounds::ALL), std::end(poker::sounds::ALL));
  // The default tap sound of the scenes is named in SceneBase, so it is added to the generated
  // list.
  names.emplace_back(poker::SceneBase::DEFAULT_SOUND);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::filesystem::is_regular_file(SoundManager::resolvePath(name)));
  }
}

TEST(MixerAudioDevice, UndecodableOrMissingFilesLoadAsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "poker-sound-test";
  std::filesystem::create_directories(dir);
  const auto junk = dir / "junk.wav";
  {
    std::FILE* f = std::fopen(junk.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An existing file whose content is not audio; the second load below tries a path where no
    // file exists.
    std::fputs("this is not a sound", f);
    std::fclose(f);
  }
  poker::MixerAudioDevice device;
  EXPECT_EQ(device.load(junk.string()), nullptr);
  EXPECT_EQ(device.load((dir / "nothing-here.wav").string()), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(MixerAudioDevice, PlaysAGeneratedSoundToTheEndOnTheDummyDriver) {
  const char* share = std::getenv("POKER_SHARE_DIR");
  ASSERT_NE(share, nullptr);
  poker::MixerAudioDevice device;
  auto sound = device.load(std::string(share) + "/sounds/kachi03.wav");
  // Asked only after load(), because loading is what opens the device. It also has to come before
  // the check for null, which would fail on a machine without audio.
  if (!device.isOpen()) GTEST_SKIP() << "no audio device can be opened here";
  ASSERT_NE(sound, nullptr);
  EXPECT_GT(sound->duration(), 0);
  std::vector<poker::AudioDevice::PlaybackId> finished;
  device.setFinishedHandler([&](poker::AudioDevice::PlaybackId id) { finished.push_back(id); });
  const auto id = device.play(sound, 0, 0);
  ASSERT_NE(id, 0u);
  // A second playback is stopped at once. It must not turn up in finished, since only natural ends
  // are reported.
  const auto stopped = device.play(sound, 0, 0);
  device.stop(stopped);
  // Waits at most 300 times 10 ms, about 3 seconds, and leaves at the first report. Reports are
  // delivered by update(), so waiting alone would not be enough.
  for (int i = 0; i < 300 && finished.empty(); ++i) {
    SDL_Delay(10);
    device.update();
  }
  ASSERT_EQ(finished.size(), 1u) << "the natural end is reported, the stopped playback is not";
  EXPECT_EQ(finished[0], id);
}

TEST(MixerAudioDevice, OpenedInTheBackgroundItDropsEarlySoundsThenPlays) {
  const char* share = std::getenv("POKER_SHARE_DIR");
  ASSERT_NE(share, nullptr);
  const std::string path = std::string(share) + "/sounds/kachi03.wav";
  {
    poker::MixerAudioDevice device;
    device.openInBackground();
    // Whatever comes before the mixer is open is dropped, never waited for.
    if (auto early = device.load(path)) {
      // Whether the background opening has finished by now depends on timing, so a null result is
      // accepted too. A loaded sound, however, proves that the device was open.
      EXPECT_TRUE(device.isOpen());
    }
    if (!device.waitUntilOpen()) GTEST_SKIP() << "no audio device can be opened here";
    auto sound = device.load(path);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(device.play(sound, 0, 0), 0u);
  }
  // Destroyed while still opening: the worker is waited for.
  poker::MixerAudioDevice device;
  // The test ends right here, so the destructor runs while the opening may still be under way.
  device.openInBackground();
}

// Held, the device opens for nothing (not even a load, which would otherwise
// open it at once) until it is told to open in the background.
TEST(MixerAudioDevice, HeldItOpensOnlyWhenReleased) {
  const char* share = std::getenv("POKER_SHARE_DIR");
  ASSERT_NE(share, nullptr);
  const std::string path = std::string(share) + "/sounds/kachi03.wav";
  poker::MixerAudioDevice device;
  device.hold();
  // Without hold() this load would open the device itself. Held, it returns null and leaves the
  // device closed.
  EXPECT_EQ(device.load(path), nullptr);
  EXPECT_FALSE(device.isOpen());
  // Ends the hold, after which the same path loads normally.
  device.openInBackground();
  if (!device.waitUntilOpen()) GTEST_SKIP() << "no audio device can be opened here";
  EXPECT_NE(device.load(path), nullptr);
}

}  // namespace
