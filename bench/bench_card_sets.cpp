// The memory the card sets take: the process's resident memory with the
// 8-seat table on screen in each set (run one benchmark a process for the
// figures to compare: --benchmark_filter=.../N), and after the table swaps
// from the plain set to another while shown, where the plain set must be
// given back (freed memory handed back to the system before reading).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "Main.h"
#include "OffscreenBench.h"
#include "display/DisplayEngine.h"
#include "framework/SceneManager.h"
#include "game/GameScene.h"
#include "game/table/TableDirector.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Setting.h"

namespace {

double residentMegabytes() {
  malloc_trim(0);
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Set 0 plain, 1 four colours, 2 large indices, 3 both.
void choose(int set) {
  poker::Extra::i().set(poker::Extra::DECK4, set & 1);
  poker::Extra::i().set(poker::Extra::BIG_INDEX, set >> 1 & 1);
}

// The app at 640 x 1136 with the 8-seat table shown at its first turn's deal done.
struct Table {
  std::unique_ptr<display::DisplayEngine> engine;
  std::unique_ptr<poker::Main> main;
  std::shared_ptr<poker::GameScene> scene;

  explicit Table(int set) {
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    platform::Records::current().write("Setting", {{"mDic", {{poker::Setting::PLAYER_NUM, 8}}}});
    poker::Setting::reload();
    poker::Extra::reload();
    choose(set);
    poker::GetText::i().init("en");
    engine = bench::phoneEngine(30);
    if (!engine) return;
    main = std::make_unique<poker::Main>(engine->stagePtr());
    main->attach(*engine);
    if (!frames([] { return poker::SceneManager::instance().currentScene() != nullptr; }, 300)) return;
    scene = std::dynamic_pointer_cast<poker::GameScene>(poker::SceneBase::getScene(poker::GameScene::NAME));
    if (!scene) return;
    poker::SceneManager::instance().replaceScene(scene);
    if (!frames([this] { return scene->isLoaded(); }, 300)) scene.reset();
    frames([] { return false; }, 120);
  }
  ~Table() {
    scene.reset();
    main.reset();
    engine.reset();
  }
  bool frames(const std::function<bool()>& done, int n) {
    for (int i = 0; i < n; ++i) {
      if (done()) return true;
      engine->frame(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

void BM_EightSeatTableInSet(benchmark::State& state) {
  const int set = static_cast<int>(state.range(0));
  Table table(set);
  if (!table.scene) {
    state.SkipWithError("no table");
    return;
  }
  for (auto _ : state)
    table.frames([] { return false; }, 1);
  state.counters["tableRssMB"] = residentMegabytes();
}
BENCHMARK(BM_EightSeatTableInSet)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SwapFromThePlainSetAtTheTable(benchmark::State& state) {
  Table table(0);
  if (!table.scene) {
    state.SkipWithError("no table");
    return;
  }
  const double before = residentMegabytes();
  for (auto _ : state) {
    choose(static_cast<int>(state.range(0)));
    table.scene->director().updateSetting();
    table.frames([] { return false; }, 30);
  }
  state.counters["plainRssMB"] = before;
  state.counters["swappedRssMB"] = residentMegabytes();
}
BENCHMARK(BM_SwapFromThePlainSetAtTheTable)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  SDL_Quit();
  return rc;
}
