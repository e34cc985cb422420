// Replays the seed corpus and every input a fuzzer once failed on (kept in
// regressions/<target>/) through the fuzzing entry points.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"

namespace poker::fuzz {
// Test names and failure messages show the target's name.
inline void PrintTo(const Target& target, std::ostream* os) {
  *os << target.name;
}
}  // namespace poker::fuzz

namespace {

namespace fs = std::filesystem;

class FuzzReplay : public ::testing::TestWithParam<poker::fuzz::Target> {};

TEST_P(FuzzReplay, EveryKeptInputRunsCleanly) {
  const char* source = std::getenv("POKER_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "POKER_SOURCE_DIR is not set";
  const poker::fuzz::Target& target = GetParam();
  std::size_t inputs = 0;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(source) / "tests/fuzz" / kind / target.name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0u) << "no seed corpus for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(poker::fuzz::TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
