#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/AppFixture.h"
#include "game/GameScene.h"
#include "game/table/TableDirector.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

// The app with the table entered directly from the menu, on fresh in-memory stores.
class TableFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    reloadStores();
  }
  void TearDown() override {
    AppFixture::TearDown();
    reloadStores();
  }
  static void reloadStores() {
    poker::Rule::reload();
    poker::Setting::reload();
    poker::Score::reload();
    poker::Extra::reload();
  }
  // Writes setting values straight into the record (also values the option screens refuse).
  static void storeSettings(const nlohmann::json& values) {
    auto record = platform::Records::current().read("Setting");
    if (!record.is_object()) record = nlohmann::json::object();
    for (const auto& [key, value] : values.items())
      record["mDic"][key] = value;
    platform::Records::current().write("Setting", record);
    poker::Setting::reload();
  }

  // Starts the app, replaces the menu by the table and runs until its first load has run.
  std::shared_ptr<poker::GameScene> enterTable() {
    if (!app) {
      startApp();
      if (!runToMenu()) return nullptr;
    }
    auto scene = std::dynamic_pointer_cast<poker::GameScene>(poker::SceneBase::getScene(poker::GameScene::NAME));
    if (!scene) return nullptr;
    poker::SceneManager::instance().replaceScene(scene);
    if (!runUntil([&] { return scene->isLoaded(); }, 2)) return nullptr;
    return scene;
  }

  // Runs frames until the condition holds; false after `seconds` of virtual time.
  bool runUntil(const std::function<bool()>& condition, double seconds = 30) {
    const int frames = static_cast<int>(seconds * 30);
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      harness->step();
    }
    return condition();
  }

  static bool humanBetting(const poker::GameScene& scene) {
    return scene.director().humanInput() == poker::HumanInput::BETTING;
  }

  // One command to an engine of the test's own; its reply.
  static poker::JsonCmd sendTo(poker::PokerGameEngine& engine, const std::string& cmd,
                               const nlohmann::json& params = nullptr) {
    poker::JsonCmd c = poker::JsonCmd::create(cmd, params);
    engine.recvCmd(c);
    return c;
  }

  // Drives an engine of its own through whole turns until it reaches `state`
  // (the human checks or calls and keeps its cards) and saves it there.
  static bool saveGameAt(const std::string& state) {
    poker::PokerGameEngine engine;
    auto send = [&](const std::string& cmd, const nlohmann::json& params = nullptr) {
      return sendTo(engine, cmd, params);
    };
    send("init");
    send("new_game");
    poker::JsonCmd last = send("new_round");
    for (int guard = 0; guard < 2000 && last.engineState != state; ++guard) {
      const std::string now = engine.getState();
      if (now == poker::PokerGameEngine::STATE_WAIT_ANTE) {
        last = send("ante");
        continue;
      }
      if (now == poker::PokerGameEngine::STATE_ROUND_END) {
        last = send("new_round");
        continue;
      }
      auto info = last.recvData ? last.recvData->getGameInfo() : nullptr;
      const int turn = info ? info->turnId : -1;
      if (now == poker::PokerGameEngine::STATE_WAIT_BETTING) {
        if (turn == 0) {
          last = send("ba", nlohmann::json::array({0, "check"}));
          if (!last.result) last = send("ba", nlohmann::json::array({0, "call"}));
        } else {
          last = send("ba", nlohmann::json::array({turn, "auto"}));
        }
      } else if (now == poker::PokerGameEngine::STATE_WAIT_CHANGE) {
        last = send("change", nlohmann::json::array({turn, turn == 0 ? "auto pass" : "auto"}));
      } else {
        return false;
      }
      if (!last.result) return false;
    }
    if (engine.getState() != state) return false;
    return send("save").result;
  }
};
