// The console's command line under a flood of typed or pasted text, typed
// text arriving in pieces of under 32 bytes as SDL hands it over. The line
// keeps the engine's line limit and a piece costs what it brings, so the time
// is that of filling the line once: 200,000 bytes take about as long as
// 25,000 (Google Benchmark's fitted complexity is printed at the end).
// Headless: the console draws on no surface here.
#include <benchmark/benchmark.h>

#include <string>

#include "console/DebugConsole.h"

namespace {

void BM_ConsoleTyping(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const std::string piece = "abc def ghi jkl mno pqr stu vw ";
  for (auto _ : state) {
    poker::DebugConsole console(nullptr, 640, 1136, true);
    console.activate();
    for (std::size_t sent = 0; sent < bytes; sent += piece.size())
      console.onTextInput(piece);
    benchmark::DoNotOptimize(console.commandLine().size());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConsoleTyping)->RangeMultiplier(2)->Range(25000, 200000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ConsolePaste(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    poker::DebugConsole console(nullptr, 640, 1136, true);
    console.activate();
    console.paste(text);
    console.paste(text);
    benchmark::DoNotOptimize(console.commandLine().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConsolePaste)->RangeMultiplier(2)->Range(25000, 200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
