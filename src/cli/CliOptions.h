#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poker {

// The command line of poker-cli.
class CliOptions {
 public:
  bool json = false;
  bool help = false;
  bool version = false;
  std::string dataDir;
  std::string lang;
  // Whole games with every seat on "auto" (--simulate GAMES [--players N] [--seed S]).
  std::optional<std::int64_t> simulateGames;
  std::optional<std::int64_t> players;
  std::optional<std::int64_t> seed;
  // The draw odds of five cards (--odds "CARDS" [--jokers N] [--opponents N] [--samples N] [--seed S]).
  std::optional<std::string> odds;
  std::optional<std::int64_t> jokers;
  std::optional<std::int64_t> opponents;
  std::optional<std::int64_t> samples;
  // The recorded rounds (--history [--json]).
  bool history = false;

  // Reads argv (without the program name). On a bad flag returns nothing and
  // sets `error` to a one-line reason.
  [[nodiscard]] static std::optional<CliOptions> parse(const std::vector<std::string>& args, std::string& error);
  [[nodiscard]] static std::string usage();

  // --data-dir, else $POKER_DATA_DIR, else the per-user data folder.
  [[nodiscard]] std::string resolveDataDir() const;
  // --lang, else LC_ALL / LC_MESSAGES / LANG (first set); "ja" gives "ja", anything else "en".
  [[nodiscard]] std::string resolveLang() const;
};

}  // namespace poker
