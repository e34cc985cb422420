// The table's costs: one frame of an 8-seat deal (40 cards flying with their
// seats' name panels) drawn on the renderer OffscreenBench.h chooses, waiting
// for the renderer to finish; and the process's resident memory at the menu and
// with the 8-seat table on screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "Main.h"
#include "OffscreenBench.h"
#include "display/DisplayEngine.h"
#include "framework/SceneManager.h"
#include "game/GameScene.h"
#include "game/table/TableDirector.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/setting/Setting.h"

namespace {

constexpr double FRAME = 1.0 / 30;

double residentMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

struct App {
  std::unique_ptr<display::DisplayEngine> engine;
  std::unique_ptr<poker::Main> main;
  std::shared_ptr<poker::GameScene> scene;
  double menuMegabytes = 0;

  App() {
    platform::Records::install(std::make_shared<platform::MemoryRecords>());
    platform::Records::current().write("Setting", {{"mDic", {{poker::Setting::PLAYER_NUM, 8}}}});
    poker::Setting::reload();
    poker::GetText::i().init("ja");
    platform::WindowOptions o;
    o.width = 640;
    o.height = 1136;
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
    scene = std::dynamic_pointer_cast<poker::GameScene>(poker::SceneBase::getScene(poker::GameScene::NAME));
    if (!scene) return;
    poker::SceneManager::instance().replaceScene(scene);
    if (!runUntil([this] { return scene->isLoaded(); })) scene.reset();
  }
  ~App() {
    scene.reset();
    main.reset();
    engine.reset();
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

  // The deal is under way: the round label comes up only after the last card lands.
  [[nodiscard]] bool dealing() const {
    auto& seats = scene->director().getPlayerViewManager();
    return seats.getPlayersNum() > 0 && !seats.getRoundText().visible();
  }
  [[nodiscard]] bool cardsMoving() const {
    for (const auto& seat : scene->director().getPlayerViewManager().getPlayers()) {
      for (const auto& card : seat->getCards()) {
        if (card->x() != card->mNextX || card->y() != card->mNextY) return true;
      }
    }
    return false;
  }

  void sync() { bench::waitForRenderer(*engine); }
};

// One frame of the deal in which cards move; the figure is the mean over the
// frames of one deal, repeated with a fresh game each iteration.
void BM_EightSeatDealFrame(benchmark::State& state) {
  App app;
  if (!app.scene) {
    state.SkipWithError("no table");
    return;
  }
  double worst = 0;
  int framesPerDeal = 0;
  const auto callsBefore = app.engine->painter().drawCalls();
  std::int64_t drawnFrames = 0;
  for (auto _ : state) {
    app.scene->director().onNextGame();
    app.runUntil([&] { return app.dealing() && app.cardsMoving(); });
    double total = 0;
    int frames = 0;
    while (app.dealing() && frames < 200) {
      const auto drawn = app.engine->framesDrawn();
      const auto start = std::chrono::steady_clock::now();
      app.engine->frame(FRAME);
      app.sync();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (app.engine->framesDrawn() == drawn) continue;
      total += seconds;
      worst = std::max(worst, seconds);
      ++frames;
      ++drawnFrames;
    }
    framesPerDeal = frames;
    state.SetIterationTime(frames > 0 ? total / frames : 0);
  }
  state.counters["framesPerDeal"] = framesPerDeal;
  state.counters["drawCallsPerFrame"] =
      drawnFrames > 0 ? static_cast<double>(app.engine->painter().drawCalls() - callsBefore) / drawnFrames : 0;
  state.counters["worstFrameMs"] = worst * 1000;
  state.counters["menuRssMB"] = app.menuMegabytes;
  state.counters["tableRssMB"] = residentMegabytes();
  state.SetLabel(app.engine->window().rendererName());
}
BENCHMARK(BM_EightSeatDealFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  SDL_Quit();
  return rc;
}
