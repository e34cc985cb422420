/*
 * Turns the command-line arguments into an AppOptions value, or into a one-line error. parse hands
 * the raw arguments and a flag table to platform::parseOptions, then copies each returned flag and
 * value into its field, converting sizes and renderer names on the way. Rules that span several
 * flags are checked last, once the fields are filled in.
 */
#include "AppOptions.h"

#include <utility>

#include "platform/core/OptionParser.h"

namespace poker {

namespace {

// Splits at the first 'x' and requires stoi to consume each side completely: "640x1136" gives a =
// 3 and b = 4, matching x = 3 and 8 - 3 - 1, while "640x1136px" fails because b is 4, not 6. Both
// sides must be 64 to 8192.
std::optional<std::pair<int, int>> parseSize(const std::string& s) {
  const auto x = s.find('x');
  if (x == std::string::npos) return std::nullopt;
  try {
    std::size_t a = 0, b = 0;
    const int w = std::stoi(s.substr(0, x), &a);
    const int h = std::stoi(s.substr(x + 1), &b);
    if (a != x || b != s.size() - x - 1 || w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return std::make_pair(w, h);
  } catch (...) {
    // stoi throws on an empty side, as in "640x", and on a number too large for int; both count as
    // a bad size.
    return std::nullopt;
  }
}

}  // namespace

const char* AppOptions::usage() {
  return "usage: poker [--data-dir DIR] [--lang CODE] [--size WxH] [--renderer KIND] [--console] [--headless]\n"
         "             [--script FILE] [--version] [--help]\n"
         "  --data-dir DIR  where the rules, settings, scores and the saved game are kept\n"
         "                  (default $POKER_DATA_DIR, else the per-user data folder)\n"
         "  --lang CODE     message language: ja shows Japanese, anything else English\n"
         "                  (default: LC_ALL, LC_MESSAGES, LANG, else the system's preferred language)\n"
         "  --size WxH      window size in pixels (default 640x1136, scaled down to fit the screen)\n"
         "  --renderer KIND how the window draws: auto (default: OpenGL unless it is a software\n"
         "                  rasterizer, then SDL's software renderer), software, gl\n"
         "  --console       create the developer console (Escape shows and hides it)\n"
         "  --headless      no window: draw off screen, no sound, virtual clock (needs --script)\n"
         "  --script FILE   drive the app from a script (wait, tap, tapText, waitText, key, type, shot, dump, "
         "quit...)\n"
         "  --version       print the version\n"
         "  --help          print this help\n"
         "Each flag with a value is written --opt value or --opt=value.\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
  // A new flag needs an entry here and a branch in the loop below, which would otherwise drop it
  // silently. The loop compares long names only, so it relies on -h arriving as --help.
  static const std::vector<platform::OptionSpec> specs = {
      {"--help", false, "-h"}, {"--version"},    {"--console"},      {"--headless"},       {"--data-dir", true},
      {"--lang", true},        {"--size", true}, {"--script", true}, {"--renderer", true},
  };
  const auto parsed = platform::parseOptions(args, specs, error);
  if (!parsed) return std::nullopt;
  AppOptions o;
  for (const auto& [flag, value] : *parsed) {
    if (flag == "--help") {
      o.help = true;
    } else if (flag == "--version") {
      o.version = true;
    } else if (flag == "--console") {
      o.console = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--data-dir") {
      o.dataDir = value;
    } else if (flag == "--lang") {
      o.lang = value;
    } else if (flag == "--script") {
      o.script = value;
    } else if (flag == "--size") {
      auto size = parseSize(value);
      if (!size) {
        error = "bad size \"" + value + "\" (expected WxH, e.g. 640x1136)";
        return std::nullopt;
      }
      // Set as a pair: AppServices looks at width alone to decide whether to fit the window to the
      // display.
      o.width = size->first;
      o.height = size->second;
    } else if (flag == "--renderer") {
      auto choice = platform::parseRendererChoice(value);
      if (!choice) {
        error = "bad renderer \"" + value + "\" (expected auto, software or gl)";
        return std::nullopt;
      }
      o.renderer = *choice;
    }
  }
  // Checked after the loop so that flag order doesn't matter. An empty --script value counts as
  // none, and --help or --version lifts the requirement.
  if (o.headless && o.script.empty() && !o.help && !o.version) {
    error = "--headless needs --script FILE to drive it";
    return std::nullopt;
  }
  return o;
}

}  // namespace poker
