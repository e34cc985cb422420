// One libFuzzer program per target: POKER_FUZZ_TARGET names it.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return RUN(data, size);
}
