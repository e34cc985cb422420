#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playingcards/PokerGameEngine.h"

namespace poker::test {

// Whole games at `seats` seats of `rounds` rounds each, every seat (the human's
// too) played by its strategy, on the stores the app uses.
inline void playStrategyGames(int games, int seats, int rounds) {
  PokerGameEngine engine;
  auto send = [&engine](const std::string& name, const nlohmann::json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd.result;
  };
  send("setS", nlohmann::json::array({"playerNum", seats}));
  send("setR", nlohmann::json::array({"nR", rounds}));
  ASSERT_TRUE(send("init"));
  for (int game = 0; game < games; ++game) {
    ASSERT_TRUE(send("new_game", nlohmann::json::array({game + 41})));
    for (int round = 1; round <= rounds; ++round) {
      ASSERT_TRUE(send("new_round", nlohmann::json::array({round})));
      ASSERT_TRUE(send("ante"));
      for (int guard = 0; guard < 500; ++guard) {
        const std::string& state = engine.getState();
        if (state == PokerGameEngine::STATE_WAIT_BETTING) {
          ASSERT_TRUE(send("ba"));
        } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
          ASSERT_TRUE(send("change"));
        } else {
          break;
        }
      }
    }
    ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_GAME_END);
  }
}

}  // namespace poker::test
