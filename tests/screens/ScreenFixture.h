#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/TextField.h"
#include "game/AppFixture.h"
#include "game/DrawersScene.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "uikit/Alert.h"
#include "uikit/Button.h"
#include "uikit/GroupedList.h"
#include "uikit/PickerList.h"
#include "widgets/ScreenDrawers.h"

// The app at its menu with an option or score scene pushed over it, on fresh
// in-memory stores.
class ScreenFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    poker::Rule::reload();
    poker::Setting::reload();
    poker::Score::reload();
    poker::Extra::reload();
    // The master volume follows the fresh store, not what an earlier test set.
    poker::SoundManager::loadSoundEffectVolume();
  }

  // Pushes the scene by name and waits until its first screen is shown.
  template <class Screen>
  std::shared_ptr<Screen> open(const char* sceneName, const char* param, const char* screenId) {
    startApp();
    if (!runToMenu()) return nullptr;
    poker::SceneManager::instance().currentScene()->pushScene(sceneName, std::string(param));
    harness->wait(0.6);
    scene = std::dynamic_pointer_cast<poker::DrawersScene>(poker::SceneManager::instance().currentScene());
    if (!scene) return nullptr;
    auto drawers = std::dynamic_pointer_cast<poker::ScreenDrawers>(scene->drawers());
    if (!drawers || !drawers->navigator()) return nullptr;
    navigator = drawers->navigator();
    if (navigator->activeScreenID() != screenId) return nullptr;
    auto screen = std::dynamic_pointer_cast<Screen>(navigator->activeScreen());
    return screen && screen->list() ? screen : nullptr;
  }

  template <class Control>
  static std::shared_ptr<Control> controlOf(const poker::OptionScreen& screen, const std::string& key) {
    return std::dynamic_pointer_cast<Control>(screen.control(key));
  }

  // Taps the picker and then its entry, as a player chooses.
  void choose(uikit::PickerList& picker, int index) {
    harness->tapOn(picker);
    harness->step();
    ASSERT_TRUE(picker.isOpen());
    auto* item = harness->find("item" + std::to_string(index), picker.list().get());
    ASSERT_TRUE(item);
    harness->tapOn(*item);
    harness->step();
  }

  // Scrolls the screen's list until the object is in view, then taps it.
  void tapInList(const poker::OptionScreen& screen, const std::string& name) {
    auto& list = *screen.list();
    auto* object = harness->find(name, &list);
    ASSERT_TRUE(object) << name;
    const auto b = object->getBounds(&list);
    const double target = list.scrollPosition() + b.y + b.height / 2 - list.controlHeight() / 2;
    list.setScrollPosition(std::clamp(target, 0.0, list.maxScrollPosition()));
    harness->step();
    harness->tapOn(*object);
    harness->step();
  }

  // Taps a button of the open alert.
  void answer(const poker::OptionScreen& screen, int button) {
    ASSERT_TRUE(screen.alert() && screen.alert()->isOpen());
    harness->tapOn(*screen.alert()->buttons().at(static_cast<std::size_t>(button)));
    harness->step();
  }

  // Every visible text below `root`.
  static void collectTexts(display::DisplayObject& root, std::vector<std::string>& out) {
    if (!root.visible()) return;
    if (auto* t = dynamic_cast<display::TextField*>(&root); t && !t->text().empty()) out.push_back(t->text());
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&root)) {
      for (std::size_t i = 0; i < c->numChildren(); ++i)
        collectTexts(*c->getChildAt(i), out);
    }
  }
  // Texts that still show Japanese (a message id missing from the English catalogue).
  static std::vector<std::string> untranslated(display::DisplayObject& root) {
    std::vector<std::string> texts, left;
    collectTexts(root, texts);
    for (const auto& t : texts) {
      for (unsigned char c : t) {
        if (c >= 0xE3 && c <= 0xE9) {  // lead bytes of kana and CJK ideographs
          left.push_back(t);
          break;
        }
      }
    }
    return left;
  }

  std::shared_ptr<poker::DrawersScene> scene;
  std::shared_ptr<uikit::ScreenNavigator> navigator;
};
