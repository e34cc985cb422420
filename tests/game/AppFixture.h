#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Main.h"
#include "common/SoundManager.h"
#include "console/DebugConsole.h"
#include "framework/SceneManager.h"
#include "game/AppRoot.h"
#include "game/AppSceneServices.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "sound/FakeAudioDevice.h"
#include "support/HeadlessHarness.h"

// The whole app on a headless 640 x 1136 surface, sounds going to a fake device.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    harness = std::make_unique<testsupport::HeadlessHarness>(640, 1136, 320);
    sound = std::make_shared<FakeAudioDevice>();
    poker::SoundManager::setDevice(sound);
    useLanguage("ja");
  }
  void TearDown() override {
    app.reset();
    console.reset();
    poker::SoundManager::setDevice(nullptr);
    harness.reset();
    platform::Records::install(nullptr);
    useLanguage("ja");
  }
  static void useLanguage(const std::string& code) { poker::GetText::i().init(code); }
  void startApp() {
    app = std::make_unique<poker::Main>(harness->engine().stagePtr(), console);
    app->attach(harness->engine());
  }
  // Runs frames until the menu is the current scene (at most two seconds).
  bool runToMenu() {
    for (int i = 0; i < 60; ++i) {
      if (poker::SceneManager::instance().currentScene()) return true;
      harness->step();
    }
    return false;
  }

  std::unique_ptr<testsupport::HeadlessHarness> harness;
  std::shared_ptr<FakeAudioDevice> sound;
  // Handed to the app when set (poker --console).
  std::shared_ptr<poker::DebugConsole> console;
  std::unique_ptr<poker::Main> app;
};
