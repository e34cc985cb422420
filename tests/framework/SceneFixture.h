#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "display/AssetManager.h"
#include "display/Quad.h"
#include "framework/SceneBase.h"
#include "framework/SceneManager.h"
#include "game/AppSceneServices.h"
#include "platform/core/Records.h"
#include "sound/FakeAudioDevice.h"
#include "support/HeadlessHarness.h"

// A scene that counts its hooks and serves a given template.
class TestScene : public poker::SceneBase {
 public:
  explicit TestScene(std::string id, std::vector<poker::SceneParam> params = {},
                     std::shared_ptr<poker::SceneServices> services = nullptr)
      : SceneBase(std::move(services)), mId(std::move(id)), mParams(std::move(params)) {}
  void onShow() override { ++shows; }
  void onHide() override { ++hides; }
  void onSceneChanging() override { ++changing; }
  void recalcLayout() override {
    SceneBase::recalcLayout();
    ++layouts;
  }
  // Claims its 320 x 480 ground as opaque when set.
  [[nodiscard]] std::optional<display::Rectangle> opaqueArea() const override {
    if (!opaque) return std::nullopt;
    return display::Rectangle{0, 0, 320, 480};
  }
  [[nodiscard]] const std::string& id() const { return mId; }
  [[nodiscard]] bool current() const { return isCurrentScene(); }

  int shows = 0, hides = 0, changing = 0, layouts = 0;
  bool opaque = false;
  std::vector<std::string> customTaps;

 protected:
  void initScene() override {
    SceneBase::initScene();
    // Something to touch across the whole design area, beneath the template.
    addChildAt(std::make_shared<display::Quad>(320, 480, 0x202020), 0);
  }
  std::vector<poker::SceneParam> newSceneMCParams() override { return mParams; }
  // Logs the tap before deciding, so taps it declines are logged as well. Returning false for an
  // action such as "pushScene" lets SceneBase carry it out.
  bool onChildClickCustom(display::DisplayObject&, const poker::SceneParam& p) override {
    customTaps.push_back(p.name);
    return p.action == "custom";
  }

 private:
  std::string mId;
  std::vector<poker::SceneParam> mParams;
};

// A 320 x 480 design area on a headless stage, a root for the scenes, scenes
// "A", "B", "C" registered by name and given the app's context, sounds going to a fake device.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    harness = std::make_unique<testsupport::HeadlessHarness>(640, 960, 320);
    // 640 x 1010 pixels less the 50-pixel banner strip: 320 x 480 units.
    poker::MultipleScreenSizeHelper::setSurfaceRect({0, 0, 640, 1010});
    poker::MultipleScreenSizeHelper::initScreenSize(nullptr);
    useLanguage("ja");
    sound = std::make_shared<FakeAudioDevice>();
    poker::SoundManager::setDevice(sound);
    root = std::make_shared<display::Sprite>();
    harness->stage().addChild(root);
    poker::SceneManager::instance().reset();
    poker::SceneManager::instance().setRootSprite(root);
    for (const char* id : {"A", "B", "C"}) {
      poker::SceneBase::registerScene(id, [this, id](const std::optional<std::string>& param) {
        auto s = poker::SceneBase::create<TestScene>(id, std::vector<poker::SceneParam>{}, services);
        made.push_back(s);
        params.push_back(param.value_or("<none>"));
        return s;
      });
    }
    poker::SceneBase::registerScene("Broken",
                                    [](const std::optional<std::string>&) -> std::shared_ptr<poker::SceneBase> {
                                      throw std::runtime_error("cannot build");
                                    });
  }
  void TearDown() override {
    poker::SceneManager::instance().reset();
    poker::SoundManager::setDevice(nullptr);
    services.reset();
    harness.reset();
    platform::Records::install(nullptr);
  }
  poker::SceneManager& manager() { return poker::SceneManager::instance(); }
  // The first scene, placed as the start-up does.
  std::shared_ptr<TestScene> placeFirst(std::vector<poker::SceneParam> params = {}) {
    auto s = poker::SceneBase::create<TestScene>("first", std::move(params), services);
    manager().replaceScene(s);
    harness->step();
    return s;
  }
  // The context the scenes made from now on get: in language `code`, with the stores and display kept.
  void useLanguage(const std::string& code) {
    auto next = std::make_shared<poker::AppSceneServices>(code);
    if (services) next->setMainAssets(services->mainAssets());
    next->setDisplayEngine(&harness->engine());
    services = std::move(next);
  }
  std::shared_ptr<TestScene> current() { return std::dynamic_pointer_cast<TestScene>(manager().currentScene()); }

  std::unique_ptr<testsupport::HeadlessHarness> harness;
  std::shared_ptr<poker::AppSceneServices> services;
  std::shared_ptr<display::Sprite> root;
  std::shared_ptr<FakeAudioDevice> sound;
  std::vector<std::shared_ptr<TestScene>> made;
  std::vector<std::string> params;
};
