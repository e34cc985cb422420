#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/TimeLineCustom.h"
#include "display/ButtonCustom.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "framework/SceneManager.h"
#include "game/GameScene.h"
#include "game/TableFixture.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "support/TestDoubles.h"

// The table of TableFixture with the computer seats drawing from a seeded
// generator, so a test sees the same game every time, and the human's view.
class TableSceneFixture : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    freshStart();
  }
  void TearDown() override {
    TableFixture::TearDown();
    platform::UniformRandom::install(nullptr);
  }
  // No app, empty stores and no saved game; the same draws for the computer seats.
  void freshStart() {
    app.reset();
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    reloadStores();
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(20261225));
  }

  static void setRule(const char* key, int value) { poker::Rule::i().set(key, value); }
  static void setSetting(const char* key, int value) { poker::Setting::i().set(key, value); }

  [[nodiscard]] static std::shared_ptr<poker::GameScene> table() {
    return std::dynamic_pointer_cast<poker::GameScene>(poker::SceneManager::instance().currentScene());
  }
  std::shared_ptr<poker::GameScene> openTable() { return enterTable(); }

  // Frames until the human's buttons of that kind are open.
  bool runToHumanInput(poker::HumanInput type, double seconds = 60) {
    return runUntil([&] { return table() && table()->director().humanInput() == type; }, seconds) &&
           runUntil([] { return !table()->director().getUITimeline()->hasPending(); }, 2);
  }

  [[nodiscard]] std::shared_ptr<poker::PlayerView> human() const {
    return table()->director().getPlayerViewManager().getHumanPlayer();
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
  [[nodiscard]] static std::string textOf(const display::ButtonCustom& b) { return b.text(); }
};
