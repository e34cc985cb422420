// poker-cli as a new user meets it: help, quit, the deal of piped sessions,
// refused betting lines, and line editing in a terminal.

#include <poll.h>
#include <pty.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "cli/CliFixture.h"
#include "playingcards/PokerGameEngine.h"

namespace poker::test {
namespace {

// Each play() starts a new process on the same data folder below mDir, so what one session stores
// is still there for the next session of the same test. The language is fixed because the expected
// answers are English text.
class PokerCliTerminalTest : public CliFixture {
 protected:
  CliRun play(const std::string& input) {
    return run("--lang en --data-dir " + quoted((mDir / "data").string()), input);
  }
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PokerCliTerminalTest, HelpListsEveryCommandTheDispatcherAnswers) {
  const CliRun r = play("help\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::set<std::string> listed;
  for (const auto& line : linesOf(r.out)) {
    // A listed command is a line indented by two blanks; its name runs from index 2 to the next
    // blank, so the length is that position less 2 ("  ba [SEAT" gives 4 - 2 = 2). With no further
    // blank, the huge count makes substr take the rest of the line.
    if (line.rfind("  ", 0) == 0) listed.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  // These three are named here and the others come from the engine, so an engine command that help
  // leaves out fails the comparison, and so does a listed name the engine does not know.
  std::set<std::string> expected{"help", "quit", "exit"};
  for (const auto& name : PokerGameEngine().commandNames())
    expected.insert(name);
  EXPECT_EQ(listed, expected) << r.out;
  EXPECT_FALSE(contains(r.out, "(no description)")) << "every command comes from the described table:\n" << r.out;
}

TEST_F(PokerCliTerminalTest, HelpOfOneCommandGivesItsParametersStatesAndAnExample) {
  struct Case {
    std::string line;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"help ba",
       {"ba [SEAT ACTION [AMOUNT]]", "fold, check, call, bet, raise", "Accepted in: wait_betting",
        "Example: ba 0 bet 20"}},
      {"help c", {"c [SEAT CARDS]", "Also: change", "Accepted in: wait_change"}},
      {"help setR", {"setR KEY VALUE", "Example: setR nR 5"}},
      {"help quit", {"quit", "Also: exit"}},
      {"help nosuch", {"No command \"nosuch\": \"help\" lists them."}},
  };
  for (const auto& c : cases) {
    const CliRun r = play(c.line + "\n");
    for (const auto& text : c.shown)
      EXPECT_TRUE(contains(r.out, text)) << c.line << " lacks " << text << ":\n" << r.out;
    EXPECT_FALSE(contains(r.out, "Command error")) << c.line;
  }
}

TEST_F(PokerCliTerminalTest, QuitExitAndTheEndOfInputEndTheProgram) {
  for (const char* stop : {"quit\n", "exit\n", "quit  \n"}) {
    // The line after the stop word is the witness: had it still been run, its answer would name
    // nJoker. The line before it shows that the session was working at all.
    const CliRun r = play("getR nR\n" + std::string(stop) + "getR nJoker\n");
    EXPECT_EQ(r.exitCode, 0) << stop;
    EXPECT_TRUE(contains(r.out, "nR:10")) << stop;
    EXPECT_FALSE(contains(r.out, "nJoker")) << stop << " did not end the program:\n" << r.out;
  }
  // Without a newline at the end the last line still runs.
  const CliRun r = play("getR nR");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(contains(r.out, "nR:10"));
}

// The hands of every seat after a deal, as "hand" prints them.
std::string dealt(const CliRun& r) {
  // Callers must first assert that this is not empty: two sessions that printed no hands would
  // otherwise compare as equal deals.
  const auto at = r.out.find("[e] Hands");
  return at == std::string::npos ? std::string() : r.out.substr(at);
}

TEST_F(PokerCliTerminalTest, PipedSessionsDealDifferentCardsUnlessSeeded) {
  const std::string clock = "init\nnew_game\nnew_round\nhand\n";
  const CliRun first = play(clock);
  const CliRun second = play(clock);
  ASSERT_FALSE(dealt(first).empty()) << first.out;
  EXPECT_NE(dealt(first), dealt(second)) << "two sessions dealt the same cards";

  const std::string seeded = "init\nnew_game 5\nnew_round 7\nhand\n";
  // new_game and new_round each take a seed of their own, and both are given here so that the
  // whole deal repeats.
  const CliRun a = play(seeded);
  const CliRun b = play(seeded);
  ASSERT_FALSE(dealt(a).empty()) << a.out;
  EXPECT_EQ(dealt(a), dealt(b));
  EXPECT_TRUE(contains(a.out, "round seed:7")) << a.out;
}

TEST_F(PokerCliTerminalTest, BettingLinesThatCannotBeReadAreRefusedAndTheDocumentedFormsPlay) {
  // Seeded so that the human (seat 0) is the first to bet.
  const std::string start = "setS playerNum 2\ninit\nnew_game 5\nnew_round 7\nante\n";
  struct Case {
    std::string line;
    std::string answer;
  };
  const std::vector<Case> refused = {
      {"ba check", "NG,ba takes a seat and an action: ba SEAT ACTION [AMOUNT]"},
      {"ba x fold", "NG,ba: the seat \"x\" is not a seat number"},
      {"ba 0 bet abc", "NG,ba: the amount \"abc\" is not an amount"},
      {"ba 0 bet -5", "NG,ba: the amount \"-5\" is not an amount"},
      {"ba 0 bet 2.5", "NG,ba: the amount \"2.5\" is not an amount"},
      {"ba 0 call many", "NG,ba: the amount \"many\" is not an amount"},
      {"ba 0 chek", "NG,No such action"},
  };
  for (const auto& c : refused) {
    // Each case replays the start in a new process, so an earlier line cannot have moved the
    // betting on.
    const CliRun r = play(start + c.line + "\nprint\n");
    EXPECT_TRUE(contains(r.out, c.answer)) << c.line << ":\n" << r.out;
    // The refusal text alone would not prove that the line had no effect, so the sign of a played
    // action must be absent as well.
    EXPECT_FALSE(contains(r.out, "Betting action OK")) << c.line << " was played";
  }
  // A bet with no amount, with a trailing blank or with 0 comes out as bet:0; for "ba" without an
  // action only the acting seat is checked.
  const std::vector<Case> played = {
      {"ba 0 bet 20", "action:bet bet:20"}, {"ba 0 bet", "action:bet bet:0"},    {"ba 0 bet 0", "action:bet bet:0"},
      {"ba 0 bet ", "action:bet bet:0"},    {"ba 0 check", "action:check"},      {"ba 0 fold", "action:fold"},
      {"ba", "Betting action OK, id:0"},    {"ba 0", "Betting action OK, id:0"},
  };
  for (const auto& c : played) {
    const CliRun r = play(start + c.line + "\n");
    EXPECT_TRUE(contains(r.out, c.answer)) << c.line << ":\n" << r.out;
  }
}

// poker-cli on a pseudo-terminal, as a person types at it.
class Terminal {
 public:
  Terminal(const fs::path& cli, const fs::path& dir) {
    // forkpty returns twice: 0 in the child, whose standard streams are the new terminal, and the
    // child's pid in the parent, where mFd becomes the controlling end. On failure mPid is -1.
    mPid = ::forkpty(&mFd, nullptr, nullptr, nullptr);
    if (mPid == 0) {
      ::setenv("TERM", "xterm", 1);
      ::setenv("HOME", dir.c_str(), 1);
      ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
      // Home, state and data folders all lie below the test's folder, which keeps the user's own
      // history out of it. If execl fails, _exit ends the child at once, without running the test
      // program's exit handlers in it.
      const std::string data = (dir / "data").string();
      ::execl(cli.c_str(), cli.c_str(), "--lang", "en", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Terminal() {
    // The test for a positive pid matters: kill(-1) would signal every process the user may
    // signal. It also skips a child that wait() has already reaped.
    if (mPid > 0) {
      ::kill(mPid, SIGKILL);
      ::waitpid(mPid, nullptr, 0);
    }
    if (mFd >= 0) ::close(mFd);
  }
  [[nodiscard]] bool started() const { return mPid > 0; }

  // Types `keys` and collects the screen's output until `expected` shows (at most 10 s).
  bool type(const std::string& keys, const std::string& expected) {
    if (::write(mFd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The search starts behind the previous match, so a second "nR:10" must be new output. The
    // echo of the keys counts as output too, hence most callers expect text that the keys do not
    // contain.
    while (mOutput.find(expected, mSeen) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{mFd, POLLIN, 0};
      // The short timeout brings the loop back to the deadline check even when the program stays
      // silent.
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(mFd, buffer, sizeof buffer);
      // An end of file or an error means that the program has closed its side, so nothing more can
      // arrive.
      if (n <= 0) return false;
      mOutput.append(buffer, static_cast<std::size_t>(n));
    }
    mSeen = mOutput.find(expected, mSeen) + expected.size();
    return true;
  }
  [[nodiscard]] const std::string& output() const { return mOutput; }

  // Waits for the program to end; its exit status, or -1.
  int wait() {
    // This blocks without a time limit, so the program must already have been told to quit. An end
    // by a signal gives -1.
    int status = 0;
    if (::waitpid(mPid, &status, 0) != mPid) return -1;
    mPid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // -1 when the fork failed or the child has been reaped.
  pid_t mPid = -1;
  int mFd = -1;
  std::string mOutput;
  std::size_t mSeen = 0;
};

TEST_F(PokerCliTerminalTest, InATerminalUpRecallsTheLastLineAcrossRunsAndTabCompletes) {
  {
    Terminal t(mCli, mDir);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.type("getR nR\r", "nR:10")) << t.output();
    // Up brings the line back; Enter runs it again.
    ASSERT_TRUE(t.type("\x1b[A\r", "nR:10")) << t.output();
    ASSERT_TRUE(t.type("init\r", "Waiting for a new game")) << t.output();
    // Tab completes a command name, and a store key after its command.
    ASSERT_TRUE(t.type("new_g\t\r", "Players ready!")) << t.output();
    ASSERT_TRUE(t.type("getS playerN\t\r", "playerNum:")) << t.output();
    ASSERT_TRUE(t.type("quit\r", "quit")) << t.output();
    EXPECT_EQ(t.wait(), 0);
  }
  // The history is kept in the state folder, for the user alone.
  const fs::path history = mDir / "state" / "tarnwick" / "poker" / "history";
  ASSERT_TRUE(fs::exists(history));
  EXPECT_EQ(fs::status(history.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  Terminal again(mCli, mDir);
  // The first Up brings back "quit", the last line of the earlier run, and the second Up the getS
  // line before it.
  ASSERT_TRUE(again.type("\x1b[A\x1b[A\r", "playerNum:")) << again.output();
}

}  // namespace
}  // namespace poker::test
