// The poker program as a whole process: a headless script run from the
// loading bar to the menu, in both languages, and its command line.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell in a temporary folder and judges it by exit code,
// output, screenshots and JSON dumps. The tests are skipped when the program cannot be found.
class PokerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("POKER_BIN_DIR");
    // An unset variable gives an empty path, which skips the test. The skip returns before `dir`
    // is set, and so TearDown checks for an empty `dir`.
    program = bin ? fs::path(bin) / "poker" : fs::path();
    if (program.empty() || !fs::exists(program)) GTEST_SKIP() << "the poker program is not built";
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the name, which works because TearDown removes the folder after each.
    dir = fs::temp_directory_path() / ("poker-program-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be deleted does not
    // fail the test.
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  static std::string quoted(const fs::path& p) { return testsupport::quoted(p); }
  // Runs the program; its exit code, with stdout and stderr in `output`.
  int run(const std::string& args) { return testsupport::runShell(dir, env + quoted(program) + " " + args, &output); }
  // Gives transparent black when the image cannot be read or converted or the point lies outside
  // it. Real pixels of an opaque shot have alpha 255, which tells the two apart.
  static SDL_Color pixelAt(const fs::path& png, int x, int y) {
    SDL_Surface* s = IMG_Load(png.c_str());
    SDL_Color c{0, 0, 0, 0};
    if (!s) return c;
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, so they can be read by index
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return c;
    if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
      // The pitch is the length of a row in bytes and may be more than 4 * w. With a pitch of
      // 2560, the point (3, 2) starts at byte 2 * 2560 + 3 * 4 = 5132.
      const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      c = {p[0], p[1], p[2], p[3]};
    }
    SDL_FreeSurface(rgba);
    return c;
  }

  fs::path program;
  fs::path dir;
  // Put in front of the program (e.g. "env -u DISPLAY ").
  std::string env;
  std::string output;
};

TEST_F(PokerProgramTest, ScriptRunShowsTheLoadingBarThenTheMenuInBothLanguages) {
  for (const char* lang : {"ja", "en"}) {
    const fs::path loading = dir / (std::string("loading-") + lang + ".png");
    const fs::path menu = dir / (std::string("menu-") + lang + ".png");
    const fs::path script = dir / "menu.script";
    // The shots are taken before the taps and the back key, so those steps are judged by the exit
    // code alone: the script has to reach its quit with status 0.
    std::ofstream(script) << "wait 0.034\nshot " << loading.string() << "\nwait 1\nshot " << menu.string()
                          << "\ntap 160 270\nwait 0.5\ntap 160 315\nwait 0.5\nkey back\nwait 0.3\nquit\n";
    std::string args = "--headless --lang ";
    args.append(lang).append(" --data-dir ").append(quoted(dir / "data")).append(" --script ").append(quoted(script));
    ASSERT_EQ(run(args), 0) << output;
    ASSERT_TRUE(fs::exists(loading) && fs::exists(menu)) << lang;
    // The bar's grey track on the black cover in the first frame (only the
    // menu atlas is loaded before the menu, so it fills within a frame or
    // two); then the green felt where the bar was.
    const SDL_Color bar = pixelAt(loading, 160, 705);
    const SDL_Color cover = pixelAt(loading, 160, 600);
    EXPECT_GT(bar.r, cover.r + 20) << lang;
    EXPECT_EQ(cover.g, 0) << lang;
    const SDL_Color felt = pixelAt(menu, 40, 705);
    // Colours are compared between channels, not with exact values: the felt must be greener than
    // it is red or blue by a clear margin.
    EXPECT_GT(felt.g, felt.r + 40) << lang;
    EXPECT_GT(felt.g, felt.b + 20) << lang;
  }
}

TEST_F(PokerProgramTest, CommandLine) {
  EXPECT_EQ(run("--version"), 0);
  // rfind with position 0 can match at the very start only, so this is a "starts with" test.
  EXPECT_EQ(output.rfind("poker ", 0), 0u) << output;
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(output.find("--headless"), std::string::npos);
  // A command line that is refused ends with status 2, while a run that starts and then fails,
  // like the bad script below, ends with 1.
  EXPECT_EQ(run("--size banana"), 2);
  EXPECT_NE(output.find("bad size"), std::string::npos) << output;
  EXPECT_EQ(run("--frobnicate"), 2);
  EXPECT_EQ(run("--headless"), 2) << "headless needs a script";
  const fs::path bad = dir / "bad.script";
  std::ofstream(bad) << "wait 0.1\njump 3\n";
  std::string args = "--headless --data-dir ";
  args.append(quoted(dir / "data")).append(" --script ").append(quoted(bad));
  EXPECT_EQ(run(args), 1);
  EXPECT_NE(output.find(":2:"), std::string::npos) << output;
}

TEST_F(PokerProgramTest, WithoutADisplayItNamesHeadless) {
  env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  EXPECT_EQ(run("--data-dir " + quoted(dir / "data")), 1);
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
  // SDL's dummy driver starts without a display but shows no window, so the program must turn it
  // down as well and point to the headless flag.
  env = "env SDL_VIDEODRIVER=dummy ";
  EXPECT_EQ(run("--data-dir " + quoted(dir / "data")), 1);
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

// A record set aside at start is said on the console too, although the
// settings are read before the console exists.
TEST_F(PokerProgramTest, TheConsoleShowsWhatTheRecordsReported) {
  fs::create_directories(dir / "data");
  // Cut-off JSON, written before the start so that the program meets it when it reads its
  // settings.
  std::ofstream(dir / "data" / "Setting.json") << "{ not json";
  const fs::path dump = dir / "notice.json";
  const fs::path script = dir / "notice.script";
  std::ofstream(script) << "wait 1\nkey escape\nwait 0.1\ndump " << dump.string() << "\nquit\n";
  ASSERT_EQ(run("--console --headless --lang en --data-dir " + quoted(dir / "data") + " --script " + quoted(script)), 0)
      << output;
  const auto lines = nlohmann::json::parse(std::ifstream(dump))["overlay"]["lines"];
  const bool said = std::any_of(lines.begin(), lines.end(), [](const auto& l) {
    // `l` has a dependent type in this generic lambda, so `template` is needed for get<...> to be
    // parsed as a template call.
    return l.template get<std::string>().find("Setting.json") != std::string::npos;
  });
  EXPECT_TRUE(said) << lines.dump();
}

// How many visible nodes of a dump show `text` (or, with `part`, a text holding it).
int shownTexts(const nlohmann::json& node, const std::string& text, bool part = false) {
  // A hidden node ends the search for its whole subtree, as its children are not on screen either.
  // A node without the key counts as visible.
  if (!node.is_object() || !node.value("visible", true)) return 0;
  const std::string own = node.value("text", "");
  // Either comparison yields 0 or 1, so the node's own text adds at most one to the count.
  int count = part ? own.find(text) != std::string::npos : own == text;
  for (const auto& child : node.value("children", nlohmann::json::array()))
    count += shownTexts(child, text, part);
  return count;
}

// Started while another program holds its data folder, the app says once, in
// a popup over the menu, that progress cannot be saved and why; the table's
// later writes, which fail too, bring no second popup.
TEST_F(PokerProgramTest, AnAppThatCannotSaveSaysSoOnceInAPopup) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  // flock belongs to this open descriptor and conflicts with a lock taken through another open of
  // the folder. It has to stay open until the run is over, so the close comes after it.
  const int fd = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const fs::path script = dir / "unsaved.script";
  // Three dumps follow the popup: while it shows, after OK has closed it, and after three seconds
  // at the table, by when a second popup would have come up.
  std::ofstream(script) << "waitText \"Progress cannot be saved\" 5\ndump " << (dir / "shown.json").string()
                        << "\ntapText OK\nwait 0.5\ndump " << (dir / "closed.json").string()
                        << "\ntapText Start\nwait 3\ndump " << (dir / "table.json").string() << "\nquit\n";
  const int rc = run("--headless --lang en --data-dir " + quoted(data) + " --script " + quoted(script));
  ::close(fd);
  ASSERT_EQ(rc, 0) << output;
  const auto dumped = [this](const char* name) { return nlohmann::json::parse(std::ifstream(dir / name)); };
  const auto shown = dumped("shown.json");
  EXPECT_EQ(shownTexts(shown, "Progress cannot be saved"), 1);
  EXPECT_EQ(shownTexts(shown, "another program", true), 1);
  EXPECT_EQ(shownTexts(dumped("closed.json"), "Progress cannot be saved"), 0);
  EXPECT_EQ(shownTexts(dumped("table.json"), "Progress cannot be saved"), 0);
}

TEST_F(PokerProgramTest, TheConsoleFlagGivesAConsoleThatDrivesTheTablesEngine) {
  const fs::path shot = dir / "console.png";
  const fs::path dump = dir / "console.json";
  const fs::path script = dir / "console.script";
  // Escape opens the console, the typed command goes to the engine, and the short wait lets the
  // reply appear before the shot and the dump.
  std::ofstream(script) << "wait 1.5\ntapText Start\nwait 2\nkey escape\ntype listR\nkey enter\nwait 0.1\nshot "
                        << shot.string() << "\ndump " << dump.string() << "\nquit\n";
  const std::string common = "--headless --lang en --data-dir " + quoted(dir / "data") + " --script " + quoted(script);
  ASSERT_EQ(run("--console " + common), 0) << output;
  const auto tree = nlohmann::json::parse(std::ifstream(dump));
  ASSERT_TRUE(tree.contains("overlay"));
  const auto& lines = tree["overlay"]["lines"];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[e] nR:10"), lines.end()) << lines.dump();
  // The last line is the bare prompt, which shows that the typed command was taken and the input
  // is empty again.
  EXPECT_EQ(lines.back(), "> ");
  // The felt (green above 100) under black at 70 %.
  const SDL_Color shaded = pixelAt(shot, 320, 500);
  // Black at 70 % leaves 30 % of the colour: a green of 150 becomes 45.
  EXPECT_LT(shaded.g, 60);
  // Needed beside the check above, which pixelAt's transparent black for an unreadable shot would
  // pass too.
  EXPECT_EQ(shaded.a, 255);

  // The same script without the flag writes over the same two files. Files left over from the
  // first run would fail both checks below, since they hold the overlay and the shaded felt.
  ASSERT_EQ(run(common), 0) << output;
  EXPECT_FALSE(nlohmann::json::parse(std::ifstream(dump)).contains("overlay")) << "no console without the flag";
  EXPECT_GT(pixelAt(shot, 320, 500).g, 100);
}

// Both programs read their flags through one parser: "--opt value" and
// "--opt=value" alike, and a bad flag gets the same words and status 2.
TEST_F(PokerProgramTest, BothProgramsTakeEitherFlagFormAndRefuseBadFlagsAlike) {
  const fs::path script = dir / "quit.script";
  std::ofstream(script) << "wait 0.1\nquit\n";
  // The two forms name different data folders, so finding both afterwards shows that the value was
  // read from either form.
  for (const std::string& form : {"--data-dir=" + quoted(dir / "a") + " --script=" + quoted(script) + " --lang=en",
                                  "--data-dir " + quoted(dir / "b") + " --script " + quoted(script) + " --lang en"}) {
    EXPECT_EQ(run("--headless " + form), 0) << form << "\n" << output;
  }
  EXPECT_TRUE(fs::exists(dir / "a") && fs::exists(dir / "b"));
  const fs::path cli = program.parent_path() / "poker-cli";
  for (const auto& data : {"--data-dir=" + quoted(dir / "c"), "--data-dir " + quoted(dir / "d")}) {
    EXPECT_EQ(testsupport::runShell(dir, "echo 'getR nR' | " + quoted(cli) + " " + data, &output), 0) << data;
    EXPECT_NE(output.find("nR:10"), std::string::npos) << data << "\n" << output;
  }
  struct Case {
    std::string flag;
    std::string error;
  };
  const std::vector<Case> bad = {
      {"--bogus", "unknown option \"--bogus\""},
      {"--lang", "--lang needs a value"},
      {"--help=yes", "--help takes no value"},
  };
  for (const auto& c : bad) {
    for (const auto& [name, path] : {std::pair<std::string, fs::path>{"poker", program}, {"poker-cli", cli}}) {
      // With its input from /dev/null, a program that wrongly accepted the flag would meet end of
      // input and not wait for someone to type.
      EXPECT_EQ(testsupport::runShell(dir, quoted(path) + " " + c.flag + " </dev/null", &output), 2) << name << c.flag;
      // The output must begin with the program's name, the error, a blank line and the usage, so
      // the two programs differ in nothing but the name up to there.
      EXPECT_EQ(output.rfind(name + ": " + c.error + "\n\nusage: " + name, 0), 0u) << output;
    }
  }
}

TEST_F(PokerProgramTest, AMissingDataFolderIsNamedAndEndsTheProgram) {
  // Points the program at a folder that was not created, and that path must then turn up in the
  // message.
  env = "env POKER_SHARE_DIR=" + quoted(dir / "gone") + " ";
  const fs::path script = dir / "quit.script";
  std::ofstream(script) << "quit\n";
  EXPECT_EQ(run("--headless --data-dir " + quoted(dir / "data") + " --script " + quoted(script)), 1);
  EXPECT_NE(output.find("data folder"), std::string::npos) << output;
  EXPECT_NE(output.find((dir / "gone").string()), std::string::npos) << output;
}

// A relative $XDG_DATA_HOME is ignored; the folders made for the data are the user's alone.
TEST_F(PokerProgramTest, RelativeXdgFoldersAreIgnoredAndNewDataFoldersArePrivate) {
  const fs::path home = dir / "home";
  const fs::path script = dir / "quit.script";
  std::ofstream(script) << "wait 0.1\nquit\n";
  // POKER_DATA_DIR is removed so that a value from the surroundings cannot decide the folder, and
  // HOME points into the test's own folder to keep the user's real data out of it.
  const std::string xdg = "env -u POKER_DATA_DIR HOME=" + quoted(home) + " XDG_DATA_HOME=relative ";
  const fs::path cli = program.parent_path() / "poker-cli";
  // In the second line the settings stand after the pipe, so they apply to the program and not to
  // echo.
  for (const std::string& line :
       {xdg + quoted(program) + " --headless --script " + quoted(script), "echo 'getR nR' | " + xdg + quoted(cli)}) {
    // Clears what the run before made, so each program has to create the folders itself.
    fs::remove_all(home);
    ASSERT_EQ(testsupport::runShell(dir, line, &output), 0) << line << "\n" << output;
    EXPECT_FALSE(fs::exists(dir / "relative")) << line;
    for (const fs::path& made : {home / ".local", home / ".local/share", home / ".local/share/tarnwick",
                                 home / ".local/share/tarnwick/poker"}) {
      ASSERT_TRUE(fs::is_directory(made)) << line << ": " << made;
      // The mask keeps the nine permission bits, and they must be exactly 0700. A folder made with
      // the common 0755 would fail, at any of the four levels.
      EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
  }
}

}  // namespace
