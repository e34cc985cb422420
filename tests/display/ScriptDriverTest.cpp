#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <nlohmann/json.hpp>

#include "display/DisplayTween.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "display/TextureAtlas.h"
#include "platform/QuitSignals.h"
#include "platform/core/Clock.h"
#include "platform/core/Timers.h"
#include "platform/core/UniformRandom.h"
#include "support/HeadlessHarness.h"
#include "support/TestImages.h"
#include "tween/Juggler.h"

using namespace display;

namespace {
// Two buttons side by side and a marker that a tween moves 100 units a second.
struct Scene {
  testsupport::HeadlessHarness h{640, 960};
  std::shared_ptr<Quad> left = std::make_shared<Quad>(100, 50, 0xFF0000);
  std::shared_ptr<Quad> right = std::make_shared<Quad>(100, 50, 0x0000FF);
  std::shared_ptr<Quad> marker = std::make_shared<Quad>(10, 10, 0xFFFFFF);
  std::shared_ptr<TextField> label = std::make_shared<TextField>(100, 20, "score 0", "MiguMix1PR", 12, 0xFFFFFF);
  // The listeners hold references to these counters or to the Scene itself, so a Scene must not be
  // copied or moved.
  int leftTaps = 0, rightTaps = 0, keys = 0, backKeys = 0;
  bool deactivated = false;

  Scene() {
    tween::Juggler::main().clear();
    left->setName("left");
    right->setName("right");
    right->setPosition(150, 0);
    marker->setName("marker");
    marker->setPosition(0, 300);
    label->setName("score");
    label->setPosition(0, 400);
    // Adding order is child order: left 0, right 1, marker 2 and, added after the loop, label 3.
    // The dump is read by these indexes.
    for (auto& o : {left, right, marker})
      h.stage().addChild(o);
    h.stage().addChild(label);
    // Makes a listener bound to one counter; the reference stays good after the call because it
    // names a member. Counting ENDED alone makes a tap, which has several phases, count once.
    auto onTap = [](int& counter) {
      return [&counter](Event& e) {
        if (e.as<TouchEvent>()->phase() == TouchPhase::ENDED) ++counter;
      };
    };
    left->addEventListener(TouchEvent::TOUCH, onTap(leftTaps));
    right->addEventListener(TouchEvent::TOUCH, onTap(rightTaps));
    h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
      ++keys;
      if (e.as<KeyboardEvent>()->isBack()) ++backKeys;
    });
    h.stage().addEventListener(Event::DEACTIVATE, [this](Event&) { deactivated = true; });
    // From x 0 to 200 in 2 seconds, so 0.5 s brings the marker to 50 and 1 s to 100.
    auto t = DisplayTween::create(marker, 2.0);
    DisplayTween::to(t, *marker, DisplayTween::Property::X, 200);
    tween::Juggler::main().add(t);
  }
  // The body runs before the members are destroyed, so the juggler lets go of the tween while the
  // marker it moves still exists.
  ~Scene() { tween::Juggler::main().clear(); }
};
}  // namespace

TEST(ScriptDriver, RunsAScriptAgainstTheHarness) {
  Scene s;
  const std::string dir = testsupport::makeTempDir("poker-script");
  // The left button covers x 0 to 100 and the right one 150 to 250, so taps at 50 and 200 hit one
  // each. The last tap stands after quit and must not run: with it leftTaps would be 3.
  const std::string script =
      "# a comment, then a blank line\n\n"
      "tap 50 25\n"
      "tap 200 25\n"
      "tap 200 25\n"
      "press 60 10\n"
      "move 300 10\n"
      "release 300 10\n"
      "wait 0.5\n"
      "key back\n"
      "key A\n"
      "background\n"
      "shot " +
      dir +
      "/shot.png\n"
      "dump " +
      dir +
      "/tree.json\n"
      "quit\n"
      "tap 50 25\n";
  // Taps, drags and keys run no frames of their own, so the frames counted below are those of the
  // wait.
  auto r = s.h.runScript(script);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.quit);
  // The press began on the left button, so its release counts there.
  EXPECT_EQ(s.leftTaps, 2);
  // The two taps at x 200 alone; the drag adds nothing here.
  EXPECT_EQ(s.rightTaps, 2);
  // 0.5 s is exactly 15 frames: the marker is a quarter of the way.
  EXPECT_EQ(s.h.engine().frameCount(), 15u);
  EXPECT_NEAR(s.marker->x(), 50, 1e-9);
  EXPECT_EQ(s.keys, 2);
  EXPECT_EQ(s.backKeys, 1);
  EXPECT_TRUE(s.deactivated);

  // Both files are written after the background command, so a deactivated engine must still take
  // shots and dumps.
  EXPECT_TRUE(std::filesystem::file_size(dir + "/shot.png") > 0);
  std::ifstream in(dir + "/tree.json");
  const auto tree = nlohmann::json::parse(in);
  EXPECT_EQ(tree["type"], "Stage");
  const auto& kids = tree["children"];
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[1]["name"], "right");
  // x, y, width and height: the position (150, 0) and the quad's size of 100 x 50.
  EXPECT_EQ(kids[1]["bounds"], nlohmann::json({150.0, 0.0, 100.0, 50.0}));
  EXPECT_EQ(kids[3]["type"], "TextField");
  EXPECT_EQ(kids[3]["text"], "score 0");
  EXPECT_EQ(kids[3]["visible"], true);
  EXPECT_EQ(kids[3]["touchable"], true);
  std::filesystem::remove_all(dir);
}

TEST(ScriptDriver, TheHarnessFindsAndTapsObjectsByName) {
  Scene s;
  auto* right = s.h.find("right");
  ASSERT_EQ(right, s.right.get());
  // An unknown name gives null, so a result has to be checked before it is dereferenced for tapOn.
  EXPECT_EQ(s.h.find("nothing"), nullptr);
  s.h.tapOn(*right);
  EXPECT_EQ(s.rightTaps, 1);
  EXPECT_EQ(s.leftTaps, 0);
}

TEST(ScriptDriver, WaitAdvancesTimelinesExactly) {
  Scene s;
  ASSERT_TRUE(s.h.runScript("wait 1\n").ok);
  // The clock carries on between the two runs: after 1 + 1.5 = 2.5 s the 2 s tween is over.
  EXPECT_NEAR(s.marker->x(), 100, 1e-9);
  ASSERT_TRUE(s.h.runScript("wait 1.5\n").ok);  // past the end: stays at the target
  EXPECT_NEAR(s.marker->x(), 200, 1e-9);
}

TEST(ScriptDriver, SeedFixesTheSeedsOfTheDealsThatFollow) {
  testsupport::HeadlessHarness h(320, 480, 320);
  ASSERT_TRUE(h.runScript("seed 41\n").ok);
  EXPECT_EQ(platform::Clock::nextSeed(), 41);
  EXPECT_EQ(platform::Clock::nextSeed(), 42) << "each deal its own seed";
  const double first = platform::UniformRandom::current().next();
  ASSERT_TRUE(h.runScript("seed 41\n").ok);
  EXPECT_EQ(platform::UniformRandom::current().next(), first) << "the same choices again";
  platform::Clock::fixSeeds(std::nullopt);
  platform::UniformRandom::install(nullptr);
}

TEST(ScriptDriver, ABadLineFailsWithItsLineNumber) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"tap 1 2\nwiat 1\n", 2, "unknown command"},
      {"tap 1\n", 1, "takes 2 arguments"},
      {"wait -1\n", 1, "bad duration"},
      {"wait 0\n", 1, "bad duration"},
      {"wait 1e300\n", 1, "bad duration"},
      {"wait inf\n", 1, "bad duration"},
      {"wait nan\n", 1, "bad duration"},
      {"wait 601\n", 1, "at most 600"},
      {"waitText OK 1e9\n", 1, "bad duration"},
      {"wait 1\ntap x 2\n", 2, "bad coordinates"},
      {"key NoSuchKey\n", 1, "unknown key"},
      {"resize 0 10\n", 1, "bad size"},
      {"seed 0\n", 1, "bad seed"},
      {"seed 1.5\n", 1, "bad seed"},
      {"\n\nshot /nonexistent-dir/x.png\n", 3, "cannot write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    testsupport::HeadlessHarness h(320, 480, 320);
    auto r = h.runScript(c.script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line);
    EXPECT_NE(r.message.find("script:" + std::to_string(c.line) + ": "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
}

TEST(ScriptDriver, AScriptPathThatIsNoReadableFileIsRefused) {
  // The process id keeps parallel runs apart, which matters because mkfifo fails on a path that
  // already exists.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("poker-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  testsupport::HeadlessHarness h(320, 480, 320);
  // Opening a FIFO for reading blocks until a writer comes, a folder may open and only then fail
  // to be read, and the third path does not exist.
  for (const char* name : {"folder", "fifo", "missing"}) {
    SCOPED_TRACE(name);
    const std::string path = (dir / name).string();
    ScriptDriver driver(h.engine());
    // On another thread, so that a run that blocks on the FIFO fails instead of hanging.
    auto run = std::async(std::launch::async, [&] { return driver.runFile(path); });
    if (run.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
      ADD_FAILURE() << "blocked";
      // A writer that opens and closes the FIFO frees the blocked reader, which then sees the end
      // of the file; otherwise get() below would wait for ever. O_NONBLOCK makes this open fail at
      // once if no reader is there, hence the check of fd.
      const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    // Waits for the run to end before the loop body does, since the other thread uses driver and
    // path by reference.
    const auto r = run.get();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(path), std::string::npos) << r.message;
  }
  std::filesystem::remove_all(dir);
}

TEST(ScriptDriver, ResizeGivesTheStageANewSurface) {
  testsupport::HeadlessHarness h(320, 480, 320);
  int width = 0;
  h.stage().addEventListener(Event::RESIZE, [&](Event& e) { width = e.as<ResizeEvent>()->width(); });
  ASSERT_TRUE(h.runScript("resize 400 300\nwait 0.1\n").ok);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(h.engine().window().pixelWidth(), 400);
  // The height of 300 shows that drawing goes to a surface of the new size, not the old 480.
  auto shot = h.capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->h, 300);
}

TEST(ScriptDriver, AThrowingListenerOrHookDoesNotEndTheRun) {
  testsupport::HeadlessHarness h(320, 480, 320);
  h.stage().addEventListener(TouchEvent::TOUCH, [](Event&) { throw std::runtime_error("listener failed"); });
  int hookRuns = 0;
  h.engine().addFrameHook([&](double) -> bool {
    ++hookRuns;
    throw std::runtime_error("hook failed");
  });
  // The wait and the second tap come after the first throw and must still run; exceptions from
  // listeners and hooks do not count as script errors.
  auto r = h.runScript("tap 10 10\nwait 0.1\ntap 10 10\n");
  EXPECT_TRUE(r.ok) << r.message;
  // 0.1 s is 3 frames and the hook ran on each, so a hook that throws stays registered.
  EXPECT_EQ(hookRuns, 3);
}

namespace {
// Three labels saying "OK": one hidden, one under a transparent parent, and
// the front-most one on the right; a button under each counts its taps.
struct TextScene {
  testsupport::HeadlessHarness h{640, 960};
  int taps[3] = {0, 0, 0};
  std::shared_ptr<TextField> labels[3];
  std::shared_ptr<Sprite> faded = std::make_shared<Sprite>();

  TextScene() {
    // Label 0 is plain, label 1 sits under faded and label 2 is hidden after the loop, so at first
    // only label 0 counts as visible. The labels are 80 wide and 100 apart, so a tap on one cannot
    // hit another.
    for (int i = 0; i < 3; ++i) {
      auto button = std::make_shared<Sprite>();
      button->setPosition(100.0 * i, 100);
      labels[i] = std::make_shared<TextField>(80, 30, "OK", "MiguMix1PR", 12, 0xFFFFFF);
      button->addChild(labels[i]);
      // The listener is on the button, not the label: it hears the label's touches as they bubble
      // up. i is captured by value because the loop goes on changing it.
      button->addEventListener(TouchEvent::TOUCH, [this, i](Event& e) {
        if (e.as<TouchEvent>()->phase() == TouchPhase::ENDED) ++taps[i];
      });
      if (i == 1) {
        // Only the parent is transparent; the label's own alpha is untouched, so a search has to
        // look at the ancestors too.
        faded->setAlpha(0);
        faded->addChild(button);
        h.stage().addChild(faded);
      } else {
        h.stage().addChild(button);
      }
    }
    labels[2]->setVisible(false);
  }
};
}  // namespace

TEST(ScriptDriver, TapTextTapsTheFrontMostVisibleText) {
  TextScene s;
  ASSERT_TRUE(s.h.runScript("tapText OK\n").ok);
  EXPECT_EQ(s.taps[0], 1);  // the only one shown
  s.labels[2]->setVisible(true);
  s.faded->setAlpha(1);
  // The quotes only enclose the text and are not searched for.
  ASSERT_TRUE(s.h.runScript("tapText \"OK\"\n").ok);
  EXPECT_EQ(s.taps[2], 1);  // drawn last, so in front
  // Still the one tap from the first script, so the second tapped neither of the other labels.
  EXPECT_EQ(s.taps[0] + s.taps[1], 1);

  // Off the stage counts as not visible; the failing line is named.
  s.h.stage().removeChildren();
  // Takes the label out of its button and puts it straight on the stage. It is still visible and
  // opaque, but x 1000 lies past the right edge.
  s.h.stage().addChild(s.labels[0]);
  s.labels[0]->setPosition(1000, 0);
  auto r = s.h.runScript("wait 0.1\ntapText OK\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("no visible text \"OK\""), std::string::npos) << r.message;
}

TEST(ScriptDriver, TextsAreFoundInTheCurrentLanguage) {
  TextScene s;
  // The function translates a text from the script before it is looked up: はい becomes OK, anything
  // else stays as written.
  ScriptDriver driver(s.h.engine(), [](const std::string& id) { return id == "はい" ? "OK" : id; });
  bool quit = false;
  // execute returns nothing on success and an error otherwise. Both spellings reach label 0, hence
  // 2 taps; no label shows いいえ.
  EXPECT_EQ(driver.execute("tapText はい", quit), std::nullopt);
  EXPECT_EQ(driver.execute("tapText OK", quit), std::nullopt);
  EXPECT_EQ(s.taps[0], 2);
  EXPECT_NE(driver.execute("tapText いいえ", quit), std::nullopt);
}

// As with the English catalogue, the text of an id it does not hold is empty.
// An empty label lies in front of the first "OK".
TEST(ScriptDriver, TextsMatchOnlyWhatIsShownAsTheTextOrItsTranslation) {
  TextScene s;
  auto empty = std::make_shared<TextField>(80, 30, "", "MiguMix1PR", 12, 0xFFFFFF);
  empty->setPosition(0, 100);
  s.h.stage().addChild(empty);
  ScriptDriver driver(s.h.engine(), [](const std::string& id) { return id == "はい" ? std::string("OK") : ""; });
  struct Case {
    const char* line;
    bool ok;
  };
  const Case cases[] = {
      {"waitText はい 0", true},     // a message id: its translation is shown
      {"waitText OK 0", true},       // no id: shown as such
      {"waitText いいえ 0", false},  // no id, not shown: the empty label is no match
      {"waitText \"\" 0", false},    // an empty text matches nothing
      {"tapText \"\"", false},
  };
  for (const Case& c : cases) {
    bool quit = false;
    EXPECT_EQ(driver.execute(c.line, quit) == std::nullopt, c.ok) << c.line;
  }
  EXPECT_EQ(s.taps[0], 0);
  empty->setTouchable(false);
  bool quit = false;
  EXPECT_EQ(driver.execute("tapText OK", quit), std::nullopt);
  EXPECT_EQ(s.taps[0], 1) << "the label showing OK is tapped, not the empty one";
}

// tapText touches what a finger at the text's centre would: a picture laid
// over the text takes the touch, so after the settling time the line fails
// and nothing is tapped.
TEST(ScriptDriver, TapTextFailsWhenSomethingElseLiesOverTheText) {
  TextScene s;
  auto popup = std::make_shared<Quad>(200, 200, 0x303030);
  popup->setName("popup");
  popup->setPosition(20, 60);
  s.h.stage().addChild(popup);
  int popupTouches = 0;
  popup->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++popupTouches; });
  auto r = s.h.runScript("tapText OK\n");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("covered at its centre by Quad \"popup\""), std::string::npos) << r.message;
  EXPECT_EQ(popupTouches, 0);
  EXPECT_EQ(s.taps[0], 0);
  // One that stops taking touches within the settling time (a scene that
  // has come in) lets the finger through to the button.
  platform::Timers::current().after(500, [&] { popup->setTouchable(false); });
  const auto before = s.h.engine().frameCount();
  EXPECT_TRUE(s.h.runScript("tapText OK\n").ok);
  EXPECT_EQ(s.taps[0], 1);
  EXPECT_NEAR(static_cast<double>(s.h.engine().frameCount() - before), 15, 1);
}

TEST(ScriptDriver, WaitTextRunsFramesUntilTheTextShows) {
  TextScene s;
  s.labels[0]->setVisible(false);
  // Shown by a timer half a second in.
  platform::Timers::current().after(500, [&] { s.labels[0]->setVisible(true); });
  ASSERT_TRUE(s.h.runScript("waitText OK 2\n").ok);
  // 500 ms is 15 frames, with one frame either way allowed. The full 2 s would be 60, so the wait
  // must end once the text shows.
  EXPECT_NEAR(static_cast<double>(s.h.engine().frameCount()), 15, 1);

  s.labels[0]->setVisible(false);
  const auto before = s.h.engine().frameCount();
  // With no label visible the wait uses up its whole second, 30 frames, before it fails.
  auto r = s.h.runScript("waitText OK 1\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 1);
  EXPECT_NE(r.message.find("after 1 s"), std::string::npos) << r.message;
  EXPECT_EQ(s.h.engine().frameCount() - before, 30u);
  // The time limit has no default: leaving it out is an error.
  EXPECT_FALSE(s.h.runScript("waitText OK\n").ok);
}

// A line beyond the limit fails the script at its number and is not run,
// whatever it holds; the lines before it ran.
TEST(ScriptDriver, ALineOverTheLimitFailsTheScriptUnrun) {
  TextScene s;
  const auto before = s.h.engine().frameCount();
  const std::string huge = "wait 1" + std::string(ScriptDriver::MAX_LINE_BYTES, ' ');
  const auto r = s.h.runScript("wait 0.1\n" + huge + "\nwait 1\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("line too long: at most 1048576 bytes are taken"), std::string::npos) << r.message;
  EXPECT_EQ(s.h.engine().frameCount() - before, 3u);
}

// SIGTERM while waitText waits for a text that never shows: the script ends
// there as a signal ends it, not as a failure after the wait.
TEST(ScriptDriver, ASignalDuringWaitTextEndsTheScriptCleanly) {
  TextScene s;
  s.labels[0]->setVisible(false);
  platform::QuitSignals::install();
  platform::Timers::current().after(500, [] { std::raise(SIGTERM); });
  const auto r = s.h.runScript("waitText OK 5\nwait 1\n");
  const bool raised = platform::QuitSignals::raised();
  platform::QuitSignals::clear();
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  EXPECT_TRUE(raised);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.quit);
  EXPECT_TRUE(r.signaled);
  EXPECT_EQ(r.line, 1);
  EXPECT_NE(r.message.find(":1: the script was ended by a signal"), std::string::npos) << r.message;
  EXPECT_LT(s.h.engine().frameCount(), 30u);
}

TEST(ScriptDriver, KeysFollowTheBackKeyRuleOfRealKeys) {
  testsupport::HeadlessHarness h(320, 480, 320);
  std::vector<std::pair<platform::Key, bool>> got;
  h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
    got.emplace_back(e.as<KeyboardEvent>()->key(), e.as<KeyboardEvent>()->isBack());
  });
  struct Case {
    const char* name;
    platform::Key code;
    bool back;
  };
  using K = platform::Key;
  const Case cases[] = {
      {"enter", K::ENTER, false},    {"escape", K::ESCAPE, true},       {"backspace", K::BACKSPACE, true},
      {"up", K::UP, false},          {"down", K::DOWN, false},          {"tab", K::TAB, false},
      {"pageup", K::PAGE_UP, false}, {"pagedown", K::PAGE_DOWN, false}, {"back", K::BACK, true},
      {"Return", K::ENTER, false},   {"F5", K::OTHER, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    got.clear();
    h.key(c.name);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, c.code);
    EXPECT_EQ(got[0].second, c.back);
  }
  // With a console taking Escape it is a plain key, for scripts as for real presses.
  h.engine().pump().setEscapeIsBack(false);
  got.clear();
  h.key("escape");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].second);
}

TEST(ScriptDriver, TypeHandsTextOverInPiecesLikeSdl) {
  testsupport::HeadlessHarness h(320, 480, 320);
  std::vector<std::string> pieces;
  h.stage().addEventListener(TextInputEvent::TEXT_INPUT,
                             [&](Event& e) { pieces.push_back(e.as<TextInputEvent>()->text()); });
  // 40 bytes of three-byte characters, then ASCII: no piece splits a character.
  std::string text;
  // 14 x 3 = 42 bytes, more than one piece holds, so the text has to be split among the three-byte
  // characters.
  for (int i = 0; i < 14; ++i)
    text += "あ";
  // The leading and the double space must survive: the command may not trim or split its text at
  // blanks.
  text += " go  on";
  ASSERT_TRUE(h.runScript("type " + text + "\n").ok);
  std::string joined;
  for (const auto& p : pieces) {
    // SDL's text event has room for 32 bytes with the closing zero, which leaves 31: at most 10
    // three-byte characters, or 30 bytes.
    EXPECT_LT(p.size(), 32u);
    // A size that divides by 3 means no character was cut; only the last piece, with the 7 ASCII
    // bytes, may differ. It is told by its address, as another piece could hold the same text.
    EXPECT_EQ(p.size() % 3 == 0 || &p == &pieces.back(), true) << p;
    joined += p;
  }
  EXPECT_GT(pieces.size(), 1u);
  EXPECT_EQ(joined, text);
}

TEST(ScriptDriver, DumpNamesEachImagesTexture) {
  testsupport::HeadlessHarness h(320, 480, 320);
  const auto png = testsupport::makePng(8, 8, [](int, int) { return 0xFF00FF00u; });
  auto atlas = TextureAtlas::create(png, testsupport::atlasXml({{"chip", {0, 0, 4, 4}}}), 1);
  ASSERT_TRUE(atlas);
  h.stage().addChild(std::make_shared<Image>(atlas->getTexture("chip")));
  h.stage().addChild(std::make_shared<Image>(Texture::solid(4, 4, 0xFF0000)));
  const auto tree = h.dump();
  // The name of the atlas region; the children come in the order they were added.
  EXPECT_EQ(tree["children"][0]["texture"], "chip");
  EXPECT_EQ(tree["children"][1]["texture"], "");
}

// A window on SDL's dummy video driver: taps and keys go through SDL's event
// queue and the pump, waits run the real frame loop.
TEST(ScriptDriver, InAWindowInputTakesTheRealEventPath) {
  platform::WindowOptions o;
  o.width = 320;
  o.height = 480;
  o.renderer = platform::RendererChoice::SOFTWARE;
  std::string error;
  auto engine = DisplayEngine::create(o, &error);
  if (!engine) GTEST_SKIP() << error;
  ASSERT_FALSE(engine->headless());
  auto button = std::make_shared<Quad>(100, 50, 0xFF0000);
  auto label = std::make_shared<TextField>(100, 50, "Go", "MiguMix1PR", 12, 0xFFFFFF);
  label->setPosition(0, 100);
  engine->stage().addChild(button);
  engine->stage().addChild(label);
  int taps = 0, labelTaps = 0, backs = 0;
  button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (e.as<TouchEvent>()->phase() == TouchPhase::ENDED) ++taps;
  });
  label->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (e.as<TouchEvent>()->phase() == TouchPhase::ENDED) ++labelTaps;
  });
  engine->stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
    if (e.as<KeyboardEvent>()->isBack()) ++backs;
  });
  const auto frames = engine->frameCount();
  std::istringstream script("tap 50 25\ntapText Go\nkey escape\nwait 0.2\n");
  auto r = ScriptDriver(*engine).run(script);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(labelTaps, 1);
  EXPECT_EQ(backs, 1);
  // The wait ran the real loop (which sleeps once nothing is left to draw).
  EXPECT_GE(engine->frameCount() - frames, 1u);
}
