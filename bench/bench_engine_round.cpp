// Whole rounds through the engine's real command path: every command an
// envelope through recvCmd with its messages, prompts, reply records and game
// info, every seat on "auto", on in-memory records. A game end starts the next
// game, so rankings and game statistics are part of the cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/json/JsonCmd.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace {

using poker::JsonCmd;
using poker::PokerGameEngine;

// The callers here drop the returned result; the round loop goes by the engine's state instead.
bool send(PokerGameEngine& engine, const char* name, const nlohmann::json& params = nullptr) {
  JsonCmd cmd = JsonCmd::create(name, params);
  engine.recvCmd(cmd);
  benchmark::DoNotOptimize(cmd.messages.data());
  return cmd.result;
}

void wholeRounds(benchmark::State& state) {
  const auto seats = static_cast<std::int32_t>(state.range(0));
  poker::GetText::i().init("en");
  // A fresh in-memory store goes in before the reloads, and the seat count is set after them so
  // that a reload cannot replace it.
  platform::Records::install(std::make_shared<platform::MemoryRecords>());
  poker::Rule::reload();
  poker::Setting::reload();
  poker::Score::reload();
  poker::Setting::i().set(poker::Setting::PLAYER_NUM, seats);
  // The fixed seed makes each run of this function start from the same random sequence.
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(42));

  PokerGameEngine engine;
  send(engine, "init");
  send(engine, "new_game", nlohmann::json::array({1}));
  std::int32_t seed = 1;
  std::int64_t commands = 0;
  for (auto _ : state) {
    if (engine.getState() == PokerGameEngine::STATE_GAME_END) {
      send(engine, "new_game", nlohmann::json::array({++seed}));
      ++commands;
    }
    // The number rises with every use: the first round gets 2, the next 3, or 4 when a new game
    // has taken 3.
    send(engine, "new_round", nlohmann::json::array({++seed}));
    send(engine, "ante");
    commands += 2;
    // The number of turns varies, so the state is read again after each command; any state but the
    // two waiting ones ends the loop.
    while (true) {
      const std::string& s = engine.getState();
      if (s == PokerGameEngine::STATE_WAIT_BETTING) {
        send(engine, "ba");
      } else if (s == PokerGameEngine::STATE_WAIT_CHANGE) {
        send(engine, "change");
      } else {
        break;
      }
      ++commands;
    }
    const std::string& end = engine.getState();
    // A game end is fine too: the next pass starts a new game, inside the timed loop.
    if (end != PokerGameEngine::STATE_ROUND_END && end != PokerGameEngine::STATE_GAME_END) {
      state.SkipWithError("a round stopped before its end");
      break;
    }
  }
  state.counters["rounds_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Ten prompts answered in a round make 12 with new_round and ante; the first init and new_game
  // are not counted. The max avoids dividing by zero.
  state.counters["commands_per_round"] = benchmark::Counter(
      static_cast<double>(commands) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)));
  platform::UniformRandom::install(nullptr);
}

}  // namespace

BENCHMARK(wholeRounds)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

BENCHMARK_MAIN();
