#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/TimeLineCustom.h"
#include "common/ui/ButtonCustom.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "framework/SceneManager.h"
#include "game/AppFixture.h"
#include "game/GameScene.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "support/TestDoubles.h"

// The whole app with the table scene up, on fresh in-memory stores; the
// computer seats draw from a seeded generator, so a test sees the same game
// every time.
class TableSceneFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    freshStart();
  }
  // Empty stores and no saved game; the same draws for the computer seats.
  void freshStart() {
    app.reset();
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    poker::Rule::reload();
    poker::Setting::reload();
    poker::Score::reload();
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(20261225));
  }
  void TearDown() override {
    AppFixture::TearDown();
    platform::UniformRandom::install(nullptr);
  }

  static void setRule(const char* key, int value) { poker::Rule::i().set(key, value); }
  static void setSetting(const char* key, int value) { poker::Setting::i().set(key, value); }

  [[nodiscard]] static std::shared_ptr<poker::GameScene> table() {
    return std::dynamic_pointer_cast<poker::GameScene>(poker::SceneManager::instance().currentScene());
  }

  // Runs frames until `done` holds, at most `seconds` of virtual time.
  bool runUntil(const std::function<bool()>& done, double seconds = 60) {
    const int frames = static_cast<int>(seconds * 30);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      harness->step();
    }
    return done();
  }

  // The menu's start replaces it with the table; the table has loaded.
  std::shared_ptr<poker::GameScene> openTable() {
    startApp();
    if (!runToMenu()) return nullptr;
    poker::SceneManager::instance().currentScene()->replaceScene(poker::GameScene::NAME);
    if (!runUntil([] { return table() && table()->isLoaded(); }, 10)) return nullptr;
    return table();
  }

  // Frames until the human's buttons of that kind are open.
  bool runToHumanInput(const std::string& type, double seconds = 60) {
    return runUntil([&] { return table() && table()->mHumanInputType() == type; }, seconds) &&
           runUntil([] { return !table()->getUITimeline()->hasPending(); }, 2);
  }

  [[nodiscard]] std::shared_ptr<poker::PlayerView> human() const {
    return table()->getPlayerViewManager().getHumanPlayer();
  }

  // Taps the visible part of the human's i-th card: the part the card on top of it leaves free.
  void tapHumanCard(std::size_t i) {
    const auto [x, y] = humanCardPoint(i);
    harness->tap(x, y);
  }
  [[nodiscard]] std::pair<double, double> humanCardPoint(std::size_t i) const {
    const auto& cards = human()->getCards();
    const auto b = cards[i]->getBounds(&harness->stage());
    // The fan overlaps each card's right part with the next one; the last is whole.
    const double x = i + 1 < cards.size() ? b.x + b.width * 0.2 : b.x + b.width * 0.5;
    return {x, b.y + b.height * 0.6};
  }
  [[nodiscard]] static bool isRaised(const poker::CardView& card) {
    return std::abs(card.y() - card.mSelectedY) < 1e-6 && std::abs(card.mSelectedY - card.mUnSelectedY) > 1e-6;
  }
  [[nodiscard]] static bool isLowered(const poker::CardView& card) {
    return std::abs(card.y() - card.mUnSelectedY) < 1e-6;
  }

  // Visible and on the stage with every ancestor visible.
  [[nodiscard]] static bool shown(const display::DisplayObject* o) {
    if (!o) return false;
    const display::DisplayObject* p = o;
    for (; p->parent(); p = p->parent()) {
      if (!p->visible()) return false;
    }
    return p->visible() && dynamic_cast<const display::Stage*>(p) != nullptr;
  }
  [[nodiscard]] static std::string textOf(const poker::ButtonCustom& b) { return b.text(); }
};
