/*
 * Turns the arguments of poker-cli into one CliOptions value. A table tells the platform parser
 * which flags exist, a loop converts each value, and a last group of checks refuses flags that do
 * not go together. The first failure fills the error text and yields no options. The data folder
 * and the language are kept as typed; their fallbacks are applied only when the resolve methods
 * are called.
 */
#include "cli/CliOptions.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/core/Locale.h"
#include "platform/core/OptionParser.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"

namespace poker {

namespace {

// The whole text must be one decimal number that fits 64 bits: "-5" gives -5, while "12x" stops at
// the x before the end and gives nothing, as do "+5", " 5" and an overflowing value.
std::optional<std::int64_t> readInteger(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CliOptions> CliOptions::parse(const std::vector<std::string>& args, std::string& error) {
  // A true marks a flag that takes a value. Each entry needs its branch in the loop below: a flag
  // listed only here would be accepted and then ignored.
  static const std::vector<platform::OptionSpec> specs = {
      {"--json"},       {"--help", false, "-h"}, {"--version"},         {"--data-dir", true},
      {"--lang", true}, {"--simulate", true},    {"--players", true},   {"--seed", true},
      {"--odds", true}, {"--jokers", true},      {"--opponents", true}, {"--samples", true},
      {"--history"},
  };
  const auto parsed = platform::parseOptions(args, specs, error);
  if (!parsed) return std::nullopt;
  CliOptions options;
  for (const auto& [flag, text] : *parsed) {
    // Stores the number before testing it, so after a false return the field may hold a value
    // below min; callers must give up the whole parse then. The captures rename flag and text
    // because C++ before C++20 does not let a lambda capture structured bindings.
    auto number = [&, &flag = flag, &text = text](std::optional<std::int64_t>& out, std::int64_t min) -> bool {
      out = readInteger(text);
      if (!out || *out < min) {
        error =
            std::string(flag) + " needs a whole number of at least " + std::to_string(min) + ", not \"" + text + "\"";
        return false;
      }
      return true;
    };
    if (flag == "--json") {
      options.json = true;
    } else if (flag == "--help") {
      options.help = true;
    } else if (flag == "--version") {
      options.version = true;
    } else if (flag == "--data-dir") {
      // resolveDataDir() takes an empty dataDir as not given, so accepting an empty value would
      // silently use the default folder.
      if (text.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = text;
    } else if (flag == "--lang") {
      options.lang = text;
    } else if (flag == "--simulate") {
      if (!number(options.simulateGames, 1)) return std::nullopt;
    } else if (flag == "--players") {
      if (!number(options.players, 1)) return std::nullopt;
    } else if (flag == "--seed") {
      // The lowest 64-bit value as minimum lets every readable number through, negative seeds
      // included.
      if (!number(options.seed, std::numeric_limits<std::int64_t>::min())) return std::nullopt;
    } else if (flag == "--odds") {
      // The card text is kept as it is; parse does not check it.
      options.odds = text;
    } else if (flag == "--jokers") {
      // Zero is a valid answer here, so the minimum differs from the other counts. Only the lower
      // bound is tested in this function.
      if (!number(options.jokers, 0)) return std::nullopt;
    } else if (flag == "--opponents") {
      if (!number(options.opponents, 1)) return std::nullopt;
    } else if (flag == "--samples") {
      if (!number(options.samples, 1)) return std::nullopt;
    } else if (flag == "--history") {
      options.history = true;
    }
  }
  // The checks from here on ask whether a flag was given, not what its value is, so "--jokers 0"
  // counts as given. They run after the loop so that the order of the flags does not matter.
  if (options.history && (options.simulateGames || options.odds)) {
    error = "--history goes apart from --simulate and --odds";
    return std::nullopt;
  }
  if (options.simulateGames && options.odds) {
    error = "--simulate and --odds go apart";
    return std::nullopt;
  }
  // At most one of the two modes is set by now. "--seed 7" alone fails here, but with either mode
  // it passes.
  if ((options.players || options.seed) && !options.simulateGames && !options.odds) {
    error = "--players and --seed go with --simulate (--seed also with --odds)";
    return std::nullopt;
  }
  // "--players 3" with --odds gets past the check above because a mode is set, so it needs its own
  // refusal.
  if (options.players && options.odds) {
    error = "--players goes with --simulate";
    return std::nullopt;
  }
  if ((options.jokers || options.opponents || options.samples) && !options.odds) {
    error = "--jokers, --opponents and --samples go with --odds";
    return std::nullopt;
  }
  return options;
}

// The two line limits are read from the engine's constants and follow them; the other ranges and
// defaults are plain text and must be edited by hand when the code that applies them changes.
std::string CliOptions::usage() {
  const std::string lineLimit = std::to_string(PokerGameEngine::MAX_LINE_BYTES);
  const std::string paramLimit = std::to_string(PokerGameEngine::MAX_PARAMS);
  return "usage: poker-cli [--json] [--data-dir DIR] [--lang CODE]\n"
         "       poker-cli --simulate GAMES [--players N] [--seed S]\n"
         "       poker-cli --odds \"CARDS\" [--jokers N] [--opponents N] [--samples N] [--seed S] [--json]\n"
         "       poker-cli --history [--data-dir DIR] [--json]\n"
         "       poker-cli --help | --version\n"
         "\n"
         "Reads one engine command per line from standard input (the command, then its\n"
         "parameters separated by single blanks, e.g. \"setR nR 5\") and prints each message\n"
         "as \"[e] ...\" and each prompt as \"[eP] ...\"; a command with nothing to say prints\n"
         "\"[e] OK\" (with its reply record) or \"[e] NG,<command> failed\". A line longer than\n" +
         lineLimit + " bytes or with more than " + paramLimit + " parameters is refused without being run.\n" +
         "\n"
         "  --json           print one JSON object per command: cmd, result, engineState,\n"
         "                   messages, prompts, recvData\n"
         "  --data-dir DIR   where the records are kept (else $POKER_DATA_DIR, else\n"
         "                   $XDG_DATA_HOME/tarnwick/poker)\n"
         "  --lang CODE      message language: ja shows the message ids, anything else English\n"
         "                   (else from LC_ALL, LC_MESSAGES, LANG; C, POSIX or none: English)\n"
         "  --simulate GAMES play whole games with every seat on auto and print a summary;\n"
         "                   --players N seats, --seed S for a reproducible run\n"
         "  --odds \"CARDS\"   for five cards (e.g. \"S12 H12 S09 S05 J01\"), every hold in mask order\n"
         "                   (bit i keeps the i-th card): its draws and how many end in each\n"
         "                   category 1-12, counted exactly; --jokers N (0-2, default 0) jokers in\n"
         "                   the deck; --opponents N (1-7) adds each hold's share of the pot and\n"
         "                   its standard error from --samples N deals (default 10000) seeded by\n"
         "                   --seed S (default 1)\n"
         "  --history        print the recorded rounds (kept while the option \"history\" is on:\n"
         "                   setX history 1), one action a line, or with --json as JSON\n"
         "Each flag with a value is written --opt value or --opt=value. \"help\" lists the\n"
         "commands, \"help COMMAND\" explains one; quit, exit or the end of input ends.\n";
}

// The flag wins over POKER_DATA_DIR, and a variable that is set but empty counts as unset.
std::string CliOptions::resolveDataDir() const {
  if (!dataDir.empty()) return dataDir;
  const char* env = std::getenv("POKER_DATA_DIR");
  if (env && *env) return env;
  return platform::defaultCliDataDir();
}

// Reduces whatever language is found to the two supported ones: "ja" stays, and a result such as
// "fr" becomes "en".
std::string CliOptions::resolveLang() const {
  return platform::userLanguage(lang) == "ja" ? "ja" : "en";
}

}  // namespace poker
