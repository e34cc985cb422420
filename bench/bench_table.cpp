// The 8-seat table's frames on the renderer OffscreenBench.h chooses, each
// timed until the renderer has finished it: a whole round (the deal, the
// exchange and the showdown, the human's moves made for it as a computer seat
// would) and the frames from the menu's Start until the first deal is dealt,
// at the window size the arguments give. Each reports the 50th and 99th
// percentile and the slowest frame; with them the process's resident memory
// at the menu and with the table on screen. A third runs the human's exchange
// turn while the draw coach works.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Main.h"
#include "OffscreenBench.h"
#include "display/DisplayEngine.h"
#include "framework/SceneManager.h"
#include "game/EngineClient.h"
#include "game/GameScene.h"
#include "game/table/TableCoach.h"
#include "game/table/TableDirector.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "platform/core/Records.h"
#include "playingcards/Player.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Setting.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine = poker::PokerGameEngine;
constexpr double FRAME = 1.0 / 30;

double residentMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Frame times in milliseconds and their nearest-rank percentiles.
struct Frames {
  std::vector<double> ms;
  [[nodiscard]] double percentile(double q) const {
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  }
  void report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "P50Ms"] = percentile(0.5);
    state.counters[name + "P99Ms"] = percentile(0.99);
    state.counters[name + "MaxMs"] = percentile(1);
    state.counters[name + "Frames"] = static_cast<double>(ms.size());
  }
};

struct App {
  std::unique_ptr<display::DisplayEngine> engine;
  std::unique_ptr<poker::Main> main;
  double menuMegabytes = 0;

  App(int width, int height) {
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    platform::Records::current().write("Setting", {{"mDic", {{poker::Setting::PLAYER_NUM, 8}}}});
    poker::Setting::reload();
    poker::GetText::i().init("ja");
    platform::WindowOptions o;
    o.width = width;
    o.height = height;
    o.renderer = bench::renderer();
    o.resizable = false;
    std::string error;
    engine = display::DisplayEngine::create(o, &error, 30);
    if (!engine) {
      std::cerr << "no display: " << error << '\n';
      return;
    }
    main = std::make_unique<poker::Main>(engine->stagePtr());
    main->attach(*engine);
    if (!runUntil([] { return poker::SceneManager::instance().currentScene() != nullptr; })) return;
    runFrames(30);
    menuMegabytes = residentMegabytes();
  }
  ~App() {
    main.reset();
    engine.reset();
  }

  [[nodiscard]] bool ready() const { return engine && poker::SceneManager::instance().currentScene(); }
  [[nodiscard]] static std::shared_ptr<poker::GameScene> table() {
    return std::dynamic_pointer_cast<poker::GameScene>(poker::SceneManager::instance().currentScene());
  }

  // Frames at the frame rate's pace in real time (the card views are made on 1 ms timers).
  bool runUntil(const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine->frame(FRAME);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i)
      engine->frame(FRAME);
  }
  // One frame, until the renderer has finished it, in milliseconds; whether it drew.
  bool timedFrame(double* ms) {
    const auto drawn = engine->framesDrawn();
    const auto start = Clock::now();
    engine->frame(FRAME);
    bench::waitForRenderer(*engine);
    *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return engine->framesDrawn() != drawn;
  }
};

// The deal is under way: the round label comes up only after the last card lands.
bool dealing(poker::GameScene& table) {
  auto& seats = table.director().getPlayerViewManager();
  return seats.getPlayersNum() > 0 && !seats.getRoundText().visible();
}

bool cardsMoving(poker::GameScene& table) {
  for (const auto& seat : table.director().getPlayerViewManager().getPlayers()) {
    for (const auto& card : seat->getCards()) {
      if (card->x() != card->mNextX || card->y() != card->mNextY) return true;
    }
  }
  return false;
}

// Each iteration plays one round of a new game from its deal to the end of
// its showdown. A frame belongs to the deal until the round label is up, to
// the exchange from the first exchange until the cards have come to rest
// after the last, and to the showdown once the round has ended; the betting
// frames between are not counted. Only frames that drew are timed.
void BM_EightSeatRoundFrames(benchmark::State& state) {
  App app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!app.ready()) {
    state.SkipWithError("no display");
    return;
  }
  auto table = std::dynamic_pointer_cast<poker::GameScene>(poker::SceneBase::getScene(poker::GameScene::NAME));
  if (table) poker::SceneManager::instance().replaceScene(table);
  if (!table || !app.runUntil([&] { return table->isLoaded(); })) {
    state.SkipWithError("no table");
    return;
  }
  std::map<std::string, Frames> phases;
  for (auto _ : state) {
    auto& director = table->director();
    director.onNextGame();
    app.runUntil([&] { return dealing(*table); });
    enum class Phase { DEAL, BETTING, EXCHANGE, SHOWDOWN } phase = Phase::DEAL;
    bool exchanged = false;
    int restingFrames = 0;
    double total = 0;
    int timed = 0;
    for (int i = 0; i < 3000 && restingFrames < 45; ++i) {
      const std::string& engineState = director.client().state();
      if (director.state() == poker::TableDirector::State::WAITING_FOR_HUMAN) director.move(poker::Player::ACTION_AUTO);
      if (phase == Phase::DEAL && !dealing(*table)) phase = Phase::BETTING;
      if (engineState == Engine::STATE_WAIT_CHANGE) {
        phase = Phase::EXCHANGE;
        exchanged = true;
      } else if (engineState == Engine::STATE_ROUND_END || engineState == Engine::STATE_GAME_END) {
        phase = Phase::SHOWDOWN;
      } else if (phase == Phase::EXCHANGE && !cardsMoving(*table)) {
        phase = Phase::BETTING;
      }
      double ms = 0;
      const bool drew = app.timedFrame(&ms);
      if (phase == Phase::SHOWDOWN) restingFrames = drew ? 0 : restingFrames + 1;
      if (!drew || phase == Phase::BETTING) continue;
      phases[phase == Phase::DEAL ? "deal" : phase == Phase::EXCHANGE ? "exchange" : "showdown"].ms.push_back(ms);
      total += ms;
      ++timed;
    }
    if (!exchanged) {
      state.SkipWithError("the round had no exchange");
      return;
    }
    state.SetIterationTime(timed > 0 ? total / timed / 1000 : 0);
  }
  for (const auto& [name, frames] : phases)
    frames.report(state, name);
  state.counters["tableRssMB"] = residentMegabytes();
  state.SetLabel(app.engine->window().rendererName());
}
BENCHMARK(BM_EightSeatRoundFrames)
    ->Args({640, 1136})
    ->Args({1536, 2048})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// With the draw coach on (the exchange first), every frame of the human's
// exchange turn at its real pace: those while the coach works out the odds on
// its thread ("working"), the one that shows its advice ("advice"), and a
// second of frames after it. `coachReadyMs` is how long the advice took.
void BM_EightSeatCoachFrames(benchmark::State& state) {
  App app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!app.ready()) {
    state.SkipWithError("no display");
    return;
  }
  platform::Records::current().write(
      "Rule", {{"mDic", {{poker::Rule::BETTING_ROUND_NUM, poker::Rule::BETTING_ROUND_NUM_ONE_AFTER_CHANGE}}}});
  poker::Rule::reload();
  auto table = std::dynamic_pointer_cast<poker::GameScene>(poker::SceneBase::getScene(poker::GameScene::NAME));
  if (table) poker::SceneManager::instance().replaceScene(table);
  if (!table || !app.runUntil([&] { return table->isLoaded(); })) {
    state.SkipWithError("no table");
    return;
  }
  table->director().client().setExtra(poker::Extra::COACH, 1);
  table->director().updateSetting();
  // While the odds are worked out; the frame that shows them; the second after.
  std::map<std::string, Frames> parts;
  Frames ready;
  for (auto _ : state) {
    auto& director = table->director();
    director.onNextGame();
    if (!app.runUntil([&] { return director.humanInput() == poker::HumanInput::CHANGE; }, 600)) {
      state.SkipWithError("no exchange turn");
      return;
    }
    const auto opened = Clock::now();
    double total = 0;
    int after = -1;
    for (int i = 0; i < 600 && after < 30; ++i) {
      const auto start = Clock::now();
      double ms = 0;
      app.timedFrame(&ms);
      total += ms;
      const bool working = director.getCoach().phase() == poker::TableCoach::Phase::WORKING;
      parts[working ? "working" : after < 0 ? "advice" : "after"].ms.push_back(ms);
      if (after >= 0) {
        ++after;
      } else if (!working) {
        ready.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - opened).count());
        after = 0;
      }
      std::this_thread::sleep_until(start + std::chrono::duration<double>(FRAME));
    }
    if (after < 0) {
      state.SkipWithError("the coach gave no advice");
      return;
    }
    state.SetIterationTime(total / 1000);
  }
  for (const auto& [name, frames] : parts)
    frames.report(state, name);
  state.counters["coachReadyMs"] = ready.percentile(0.5);
  state.SetLabel(app.engine->window().rendererName());
}
BENCHMARK(BM_EightSeatCoachFrames)
    ->Args({640, 1136})
    ->Args({1536, 2048})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Each iteration starts the program to its menu, then taps Start's way to
// the table and times every frame, drawn or not, at the frame rate's real
// pace, from there until the first deal is dealt.
void BM_EightSeatFirstOpenFrames(benchmark::State& state) {
  Frames frames;
  double menuMegabytes = 0, tableMegabytes = 0;
  std::string renderer;
  for (auto _ : state) {
    state.PauseTiming();
    App app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!app.ready()) {
      state.SkipWithError("no display");
      return;
    }
    // The first program's: later ones start on the memory the first left.
    if (menuMegabytes == 0) menuMegabytes = app.menuMegabytes;
    renderer = app.engine->window().rendererName();
    state.ResumeTiming();
    poker::SceneManager::instance().currentScene()->replaceScene(poker::GameScene::NAME);
    double total = 0;
    bool dealt = false;
    bool dealStarted = false;
    for (int i = 0; i < 600 && !dealt; ++i) {
      const auto start = Clock::now();
      double ms = 0;
      app.timedFrame(&ms);
      frames.ms.push_back(ms);
      total += ms;
      auto table = App::table();
      dealStarted = dealStarted || (table && table->isLoaded() && dealing(*table));
      dealt = dealStarted && !dealing(*table);
      std::this_thread::sleep_until(start + std::chrono::duration<double>(FRAME));
    }
    if (!dealt) {
      state.SkipWithError("the table did not deal");
      return;
    }
    if (tableMegabytes == 0) tableMegabytes = residentMegabytes();
    state.SetIterationTime(total / 1000);
  }
  frames.report(state, "open");
  state.counters["menuRssMB"] = menuMegabytes;
  state.counters["tableRssMB"] = tableMegabytes;
  state.SetLabel(renderer);
}
BENCHMARK(BM_EightSeatFirstOpenFrames)
    ->Args({640, 1136})
    ->Args({1536, 2048})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  SDL_Quit();
  return rc;
}
