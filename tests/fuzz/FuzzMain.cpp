// One libFuzzer program per target: POKER_FUZZ_TARGET names it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

// Runs at compile time, so a wrong name stops the build. The cast gives both returns the same
// type, as auto requires; a bare nullptr would differ.
constexpr auto findTarget(std::string_view name) {
  for (const auto& target : poker::fuzz::TARGETS)
    if (name == target.name) return target.run;
  return static_cast<int (*)(const std::uint8_t*, std::size_t)>(nullptr);
}

constexpr auto RUN = findTarget(POKER_FUZZ_TARGET);
static_assert(RUN != nullptr, "POKER_FUZZ_TARGET names no fuzzing target");

// The game-play target counts the command lines it plays; the run's log says how many.
const bool REPORTS_LINES = std::string_view(POKER_FUZZ_TARGET) == "game_play" &&
                           std::atexit([] {
                             std::fprintf(stderr, "stat::game_play_lines: %llu\n",
                                          static_cast<unsigned long long>(poker::fuzz::gamePlayLines()));
                           }) == 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)REPORTS_LINES;
  return RUN(data, size);
}
