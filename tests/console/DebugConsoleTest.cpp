/*
 * Drives the debug console with text and key events and checks its command line, printed output,
 * history and scrolling. Typed text goes into the line, Enter completes the first word to a
 * registered command, and the command then runs through its processors; an unknown word goes to a
 * callback or is answered with a message. Most tests use a console without an engine, while the
 * overlay tests at the end include drawing it over a stage in a headless window. The table printer
 * behind the help text has a test of its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/DebugConsole.h"
#include "console/PT.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"
#include "support/HeadlessHarness.h"
#include "support/TestDoubles.h"

using poker::DebugConsole;
using poker::PT;

namespace {

const std::string BANNER = "> Console v 1.0. Type help for info.";

// A help row as PT fills it: each column is as wide as its longest entry plus 4, so
// "copy2clipboard" gives 14 + 4 = 18 and the pcat description 48 + 4 = 52.
std::string row(const std::string& a, const std::string& b) {
  return PT::pad(a, 18) + PT::pad(b, 52);
}

// An active console of 640 x 1136 units, driven as a keyboard would.
class DebugConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { console.activate(); }

  // Text and keys arrive as separate events, as from a real keyboard: this one inserts characters,
  // while press() acts on special keys and shortcuts.
  void type(const std::string& text) { console.onTextInput(text); }
  void press(platform::Key code, bool ctrl = false) { console.onKeyDown(code, ctrl); }
  void enter(const std::string& text) {
    type(text);
    press(DebugConsole::KEY_ENTER);
  }
  // Splits the output at its newlines and keeps blank lines. Text after the last newline would be
  // left out, which loses nothing as long as each printed line ends with one.
  [[nodiscard]] std::vector<std::string> lines() const {
    std::vector<std::string> out;
    const std::string all = console.getOutput();
    std::size_t start = 0;
    for (std::size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
      out.push_back(all.substr(start, nl - start));
    return out;
  }
  // Compares whole lines, so the echo of a command that merely contains the text does not count.
  [[nodiscard]] bool printed(const std::string& line) const {
    const auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  // There is no engine here, so nothing is drawn; the final true turns debug mode on, without
  // which activate() has no effect.
  DebugConsole console{nullptr, 640, 1136, true};
};

// Writes each call down as one string with a bar before each parameter, so an empty parameter
// shows up as two bars in a row: "deal|1||2".
struct Recorder final : poker::DebugConsoleProcessor {
  std::vector<std::string> calls;
  void processCommand(const std::string& command, const std::vector<std::string>& params) override {
    std::string call = command;
    for (const auto& p : params)
      call += "|" + p;
    calls.push_back(call);
  }
};

}  // namespace

TEST_F(DebugConsoleTest, StartsWithTheBannerAndTheFiveBuiltIns) {
  EXPECT_EQ(console.getOutput(), BANNER + "\n");
  EXPECT_EQ(console.commandList(), (std::vector<std::string>{"help", "clear", "pcat", "color", "copy2clipboard"}));
  EXPECT_EQ(console.commandLine(), "> ");
  // The key category starts out disabled; otherwise each key press would add a line to the output
  // these tests compare.
  EXPECT_FALSE(console.isPrintCategoryEnabled("keyboard"));
  press(platform::Key::A);
  EXPECT_EQ(console.getOutput(), BANNER + "\n") << "key events are muted";
}

TEST_F(DebugConsoleTest, APrefixAndEnterRunsTheCompletedCommandAndStoresIt) {
  // "he" is completed before it runs, and the echo shows the full name with the blank that
  // completion adds. The history stores the name without that blank.
  enter("he");
  const std::string rule(70, '-');
  const std::vector<std::string> expected = {
      BANNER,
      "> help ",
      rule,
      row("command", "description"),
      rule,
      row("help", "Console help info."),
      row("clear", "Clear console output."),
      row("pcat", "Print category [info/enable/disable] [category]."),
      row("color", "Generate a random color."),
      row("copy2clipboard", "Copy console output to clipboard."),
      rule,
      "",
  };
  EXPECT_EQ(lines(), expected);
  EXPECT_EQ(console.commandLine(), "> ");
  press(DebugConsole::KEY_UP);
  EXPECT_EQ(console.commandLine(), "> help");
}

TEST_F(DebugConsoleTest, AnUnknownWordIsAnsweredOrHandedToTheCallback) {
  // With no callback set, the console answers for itself and names just the first word, not its
  // parameter.
  enter("zork 1");
  EXPECT_EQ(lines().back(), "> \"zork\"\tcommand is not registered. Type help for more info.");

  std::vector<std::string> received;
  // The callback gets the parameters as one unsplit string, so the two blanks between a and b
  // reach it as typed.
  console.notCommandCallback = [&](const std::string& command, const std::string& params) {
    received.push_back(command + "/" + params);
  };
  enter("zork a  b");
  EXPECT_EQ(received, std::vector<std::string>{"zork/a  b"}) << "two blanks keep the empty parameter";
  EXPECT_EQ(lines().back(), "> zork a  b");
  // A prefix of a console command is still completed, never handed on.
  enter("cle");
  EXPECT_EQ(received.size(), 1u);
  // clear takes its own echo away with the rest and prints the banner again.
  EXPECT_EQ(lines(), (std::vector<std::string>{BANNER}));
  press(DebugConsole::KEY_UP);
  EXPECT_EQ(console.commandLine(), "> clear");
  press(DebugConsole::KEY_UP);
  EXPECT_EQ(console.commandLine(), "> zork a  b");
}

TEST_F(DebugConsoleTest, TheTableCallbackDrivesAnEngineWhoseRepliesPrintWithPrefixes) {
  poker::GetText::i().init("ja");
  // This console hides the fixture's. It has to be installed because the engine is not given a
  // console: its replies reach the installed one.
  auto console = std::make_shared<DebugConsole>(nullptr, 640, 1136, true);
  DebugConsole::install(console);
  poker::PokerGameEngine engine;
  console->notCommandCallback = [&](const std::string& command, const std::string& params) {
    engine.recvCmdStr(command, params);
  };
  console->activate();
  console->onTextInput("init");
  console->onKeyDown(DebugConsole::KEY_ENTER);
  const std::string out = console->getOutput();
  // Uninstalled before the checks, so that output from later tests does not end up in this
  // console. The text has already been copied.
  DebugConsole::install(nullptr);
  EXPECT_NE(out.find("> init \n[e] ポーカー ver 1.0\n[eP] ゲーム開始待ち\n"), std::string::npos) << out;
  EXPECT_EQ(engine.getState(), "wait_new_game");
}

TEST_F(DebugConsoleTest, BackspaceNeverEatsThePrompt) {
  press(DebugConsole::KEY_BACKSPACE);
  EXPECT_EQ(console.commandLine(), "> ");
  // "é" is two bytes in UTF-8, so removing a single byte would leave half a character behind.
  type("aé");
  press(DebugConsole::KEY_BACKSPACE);
  EXPECT_EQ(console.commandLine(), "> a") << "a whole character goes";
  press(DebugConsole::KEY_BACKSPACE);
  // One press more than there are characters, to show that the prompt stays.
  press(DebugConsole::KEY_BACKSPACE);
  EXPECT_EQ(console.commandLine(), "> ");
  press(DebugConsole::KEY_ENTER);
  EXPECT_EQ(lines().back(), ">") << "an empty line prints the bare prompt";
}

TEST_F(DebugConsoleTest, PasteAndTheJapaneseUnderscoreKeyTypeIntoTheLine) {
  // The CR and LF together become one blank, the tab another, and the control character is
  // dropped, so pasted text cannot run a command by its line break.
  console.paste("setR\r\nnR\t5\x01");
  EXPECT_EQ(console.commandLine(), "> setR nR 5") << "pasted into one line";
  press(DebugConsole::KEY_BACKSPACE);
  // With Shift the key itself inserts the underscore, and the text event that follows must be
  // swallowed, or the line would end in two.
  console.onKeyDown(DebugConsole::KEY_JP_UNDERSCORE, false, true);
  type("_");  // the same key's text event
  EXPECT_EQ(console.commandLine(), "> setR nR _");
  console.onKeyDown(DebugConsole::KEY_JP_UNDERSCORE);
  EXPECT_EQ(console.commandLine(), "> setR nR _") << "without Shift it types nothing itself";
}

TEST_F(DebugConsoleTest, HistoryStopsAtItsEnds) {
  press(DebugConsole::KEY_UP);
  press(DebugConsole::KEY_DOWN);
  EXPECT_EQ(console.commandLine(), "> ") << "no history: nothing moves";
  enter("pcat info");
  enter("color");
  // Two commands are stored and Up is pressed three times: color, then pcat info, then no further.
  press(DebugConsole::KEY_UP);
  press(DebugConsole::KEY_UP);
  press(DebugConsole::KEY_UP);
  EXPECT_EQ(console.commandLine(), "> pcat info") << "Up stays on the first entry";
  press(DebugConsole::KEY_DOWN);
  EXPECT_EQ(console.commandLine(), "> color");
  press(DebugConsole::KEY_DOWN);
  EXPECT_EQ(console.commandLine(), "> ") << "past the last entry the line is empty";
  press(DebugConsole::KEY_DOWN);
  EXPECT_EQ(console.commandLine(), "> ");
  press(DebugConsole::KEY_UP);
  EXPECT_EQ(console.commandLine(), "> color");
}

TEST_F(DebugConsoleTest, PrintCategories) {
  // Each pcat echo is printed before the command acts and the answer after it. Disabling therefore
  // hides its own answer, while enabling shows its answer but has already lost its echo.
  enter("pcat disable default");
  console.println("hidden");
  EXPECT_FALSE(printed("hidden"));
  EXPECT_FALSE(printed("Print category default disabled.")) << "the answer is itself in the muted category";
  enter("pcat enable default");
  console.println("shown");
  EXPECT_TRUE(printed("Print category default enabled."));
  EXPECT_TRUE(printed("shown"));
  EXPECT_FALSE(printed("> pcat enable default ")) << "the echo came while muted";

  enter("pcat disable net");
  enter("pcat info");
  // Both names appear because keyboard is disabled from the start.
  EXPECT_EQ(lines().back(), "Disabled categories: keyboard,net");
  for (const char* bad : {"pcat", "pcat enable", "pcat show default"}) {
    enter(bad);
    EXPECT_EQ(lines().back(), "Usage: pcat [info/enable/disable] [category]") << bad;
  }
  console.error("boom");
  EXPECT_EQ(lines().back(), "> Error: boom");
  // Errors have a category of their own, so muting it silences error() while ordinary lines still
  // print.
  console.disablePrintCategory("error");
  console.error("quiet");
  EXPECT_EQ(lines().back(), "> Error: boom");
}

TEST(DebugConsoleNoDebugMode, NeverShows) {
  int told = 0;
  DebugConsole console(nullptr, 640, 1136, false, [&](bool) { ++told; });
  platform::InputEvent escape;
  escape.type = platform::InputEvent::Type::KEY_DOWN;
  escape.key = platform::Key::ESCAPE;
  // False means that the console did not take the event, so it remains for the rest of the
  // program.
  EXPECT_FALSE(console.takeInput(escape)) << "Escape stays the back key";
  console.activate();
  console.onKeyDown(DebugConsole::KEY_ESCAPE);
  console.onTextInput("help");
  console.onKeyDown(DebugConsole::KEY_ENTER);
  EXPECT_FALSE(console.isActivated());
  EXPECT_EQ(console.overlayObject(), nullptr);
  EXPECT_EQ(console.commandLine(), "> ");
  EXPECT_EQ(told, 0);
}

TEST(DebugConsoleActivation, EscapeTogglesAndTellsTheCallback) {
  std::vector<bool> told;
  DebugConsole console(nullptr, 640, 1136, true, [&](bool on) { told.push_back(on); });
  EXPECT_EQ(console.overlayObject(), nullptr);
  console.onTextInput("help");
  EXPECT_EQ(console.commandLine(), "> ") << "an inactive console types nothing";
  console.onKeyDown(DebugConsole::KEY_ESCAPE);
  EXPECT_TRUE(console.isActivated());
  EXPECT_NE(console.overlayObject(), nullptr);
  // Activating an active console, like deactivating an inactive one below, is no change and must
  // not call back; hence two entries after four calls.
  console.activate();
  console.onKeyDown(DebugConsole::KEY_ESCAPE);
  console.deactivate();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST(PT, HelpColumnsAndFilling) {
  PT table({"command", "description"});
  table.addRow({"copy2clipboard", "Print category [info/enable/disable] [category]."});
  EXPECT_EQ(table.columnWidths(), (std::vector<std::size_t>{18, 52}));
  EXPECT_EQ(table.totalWidth(), 70u);
  EXPECT_EQ(PT::pad("abc", 2), "abc") << "filling never shortens";
  EXPECT_EQ(PT::pad("é", 3), "é  ") << "widths count characters";

  PT named({"a"}, "commands");
  named.addRow({"x"});
  // Column 5 wide; the title "--- commands ---" (16) widens the table.
  EXPECT_EQ(named.totalWidth(), 16u);
  // The parts in order: title, headings, rule, rows, closing rule. Rules are as wide as the whole
  // table, but cells are filled only to their column, so "x" gets four blanks, not fifteen.
  EXPECT_EQ(named.toString(),
            "--- commands ---\n"
            "a    \n"
            "----------------\n"
            "x    \n"
            "----------------\n");
  PT odd({"abcdefghijklmnopqrst"}, "t");  // total 24, title 9: runs of floor(12 - 4.5) = 7
  EXPECT_EQ(odd.toString().substr(0, 24), "-------" + std::string("--- t ---") + "-------\n");
}

TEST_F(DebugConsoleTest, SpaceCompletesTheCommandWord) {
  struct Case {
    std::string typed;
    std::string line;
  };
  // Completion acts on the first word when a blank follows it: "he 1 " has become help by its
  // first blank, and the later one changes nothing. Names that match no command stay as typed.
  const std::vector<Case> cases = {
      {"he ", "> help "}, {"he 1 ", "> help 1 "}, {"setR nR 5", "> setR nR 5"}, {"pcat  x", "> pcat  x"}, {" ", ">  "},
  };
  for (const auto& c : cases) {
    type(c.typed);
    EXPECT_EQ(console.commandLine(), c.line) << "typed \"" << c.typed << "\"";
    // Enter empties the line for the next case.
    press(DebugConsole::KEY_ENTER);
  }
  // The Space key acts itself; the text event of the same key is not typed again.
  type("he");
  // The key completes the word and adds the blank, so the text event that follows would add a
  // second one if it were not ignored.
  press(DebugConsole::KEY_SPACE);
  type(" ");
  EXPECT_EQ(console.commandLine(), "> help ");
}

TEST_F(DebugConsoleTest, CompletionHintShowsOnlyTheMissingLettersOfTheCommandWord) {
  struct Case {
    std::string typed;
    bool shown;
    std::string hint;
  };
  // A hint needs an unfinished first word that some command begins with. A complete name, a blank
  // after the word, an unknown start and an empty line show none.
  const std::vector<Case> cases = {
      {"he", true, "lp"}, {"copy", true, "2clipboard"}, {"help", false, ""}, {"he 1", false, ""}, {"zz", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    type(c.typed);
    EXPECT_EQ(console.hintVisible(), c.shown) << c.typed;
    EXPECT_EQ(console.hintText(), c.hint) << c.typed;
    press(DebugConsole::KEY_ENTER);
  }
  // clear, color and copy2clipboard all begin with c, and clear was registered first.
  EXPECT_EQ(console.findAutoCompletion("c"), "clear") << "several names: the first registered";
  // Without a match the word comes back unchanged.
  EXPECT_EQ(console.findAutoCompletion("zz"), "zz");
  EXPECT_EQ(console.findAutoCompletion(""), "");
}

TEST_F(DebugConsoleTest, ProcessorsRegisterInOrderAndLeaveWithTheirLastProcessor) {
  Recorder a, b;
  console.registerProcessor("deal", a, "Deal.");
  console.registerProcessor("deal", b);
  EXPECT_EQ(console.description("deal"), "Deal.") << "an empty description keeps the stored one";
  // Registering b again adds a second entry rather than replacing the first, so each deal now
  // calls b twice and a once.
  console.registerProcessor("deal", b, "Deal cards.");
  EXPECT_EQ(console.description("deal"), "Deal cards.");
  enter("deal 1  2");
  EXPECT_EQ(a.calls, std::vector<std::string>{"deal|1||2"});
  EXPECT_EQ(b.calls, (std::vector<std::string>{"deal|1||2", "deal|1||2"}));

  console.triggerCommand("de", {"x"});
  EXPECT_EQ(a.calls.back(), "deal|x") << "triggered like a typed line, completion included";

  // This removes one of b's two entries, and the next line removes a. One b is left, so deal stays
  // listed until the third call takes that too, along with the description.
  console.unRegisterProcessor("deal", b);
  console.unRegisterProcessor("deal", a);
  EXPECT_EQ(console.commandList().back(), "deal");
  console.unRegisterProcessor("deal", b);
  EXPECT_EQ(console.commandList().back(), "copy2clipboard");
  EXPECT_EQ(console.description("deal"), "");
}

TEST_F(DebugConsoleTest, ClearAndColor) {
  testsupport::Installed<platform::UniformRandom, testsupport::ScriptedRandom> random(
      std::make_shared<testsupport::ScriptedRandom>(std::vector<double>{0.5}));
  enter("color");
  // The scripted 0.5 is multiplied by 0xFFFFFF: 16777215 x 0.5 = 8388607.5, printed unrounded.
  EXPECT_EQ(lines().back(), "8388607.5: Lorem ipsum dolor sit amet, consectetur adipisicing elit, (...)");
  // The true is Ctrl. The shortcut clears the output as the clear command does, but leaves the
  // command line alone.
  press(DebugConsole::KEY_L, true);
  EXPECT_EQ(lines(), std::vector<std::string>{BANNER});
  type("x");
  EXPECT_EQ(console.commandLine(), "> x") << "Ctrl+L keeps the line";
}

TEST_F(DebugConsoleTest, OutputIsEmptiedAtTenThousandUnits) {
  int printedLines = 0;
  // Output is allowed to reach the limit: the line that crosses it is still kept, and the next one
  // printed empties everything first, the banner included.
  while (console.outputTextHeight() < DebugConsole::MAX_OUTPUT_HEIGHT) {
    console.println("line " + std::to_string(printedLines++));
    // Keeps the loop from running for ever if the text height stays at zero.
    ASSERT_LT(printedLines, 5000) << "lines have no height: fonts missing?";
  }
  EXPECT_NE(console.getOutput().find("line 0\n"), std::string::npos);
  console.println("after");
  EXPECT_EQ(console.getOutput(), "after\n");
  EXPECT_LT(console.outputTextHeight(), 100);
  // The last line sits just above the command line.
  EXPECT_DOUBLE_EQ(console.outputY(), 1136 - 25 - console.outputTextHeight());
}

TEST_F(DebugConsoleTest, WheelAndPageKeysScrollWithinTheOutput) {
  console.onWheel(5);
  EXPECT_DOUBLE_EQ(console.outputY(), 1136 - 25 - console.outputTextHeight()) << "short output does not scroll";
  for (int i = 0; i < 200; ++i)
    console.println("line " + std::to_string(i));
  const double bottom = 1136 - 25 - console.outputTextHeight();
  // The text must be taller than its area, or the clamped positions below could not be told apart.
  ASSERT_LT(bottom, 0);
  EXPECT_DOUBLE_EQ(console.outputY(), bottom);
  EXPECT_EQ(console.visibleLines().back(), "line 199");
  press(DebugConsole::KEY_PAGE_UP);
  // outputY is the top of the text, so scrolling back raises it: a page is 50 units, up to 0 at
  // the first line and down to the bottom position.
  EXPECT_DOUBLE_EQ(console.outputY(), bottom + 50);
  console.onWheel(-10);
  EXPECT_DOUBLE_EQ(console.outputY(), bottom) << "not below the bottom-aligned position";
  console.onWheel(100000);
  EXPECT_DOUBLE_EQ(console.outputY(), 0) << "not above the first line";
  EXPECT_EQ(console.visibleLines().front(), BANNER);
  press(DebugConsole::KEY_PAGE_DOWN);
  EXPECT_DOUBLE_EQ(console.outputY(), -50);
}

// On a display surface: drawn over the stage, taking the keyboard while active.
TEST(DebugConsoleOverlay, TakesTheKeyboardWhileActiveAndDrawsOverTheStage) {
  testsupport::HeadlessHarness h(640, 1136, 320);
  int stageKeys = 0;
  // Counts the keys that the console lets through to the stage.
  h.stage().addEventListener(display::KeyboardEvent::KEY_DOWN, [&](display::Event&) { ++stageKeys; });
  auto console = std::make_shared<DebugConsole>(&h.engine(), 640, 1136, true);
  console->fitTo(0, 0, 640, 1136);
  h.stage().setColor(0xFFFFFF);

  // The first key comes while the console is closed and is counted; Escape opens the console and
  // is not.
  ASSERT_TRUE(h.runScript("key a\nkey escape\n").ok);
  EXPECT_EQ(stageKeys, 1) << "Escape reaches only the console";
  EXPECT_TRUE(console->isActivated());
  // The key events for a and Backspace differ in effect: a key alone types nothing, since letters
  // come as text, so Backspace removes the x and leaves listR.
  ASSERT_TRUE(h.runScript("type listRx\nkey a\nkey backspace\nkey return\n").ok);
  EXPECT_EQ(stageKeys, 1);
  EXPECT_EQ(console->visibleLines().back(), "> \"listR\"\tcommand is not registered. Type help for more info.");

  auto picture = h.capture();
  const SDL_Color c = testsupport::HeadlessHarness::pixel(picture.get(), 320, 500);
  // A black layer of alpha 0.7 leaves 30 % of the white: 255 x 0.3 = 76.5, with some room for
  // rounding.
  EXPECT_NEAR(c.r, 255 * 0.3, 3) << "white under black at alpha 0.7";
  EXPECT_EQ(c.a, 255) << "a picture on an opaque ground stays opaque";
  const auto dump = h.dump();
  ASSERT_TRUE(dump.contains("overlay"));
  EXPECT_EQ(dump["overlay"]["lines"].back(), "> ");

  ASSERT_TRUE(h.runScript("key escape\nkey a\n").ok);
  EXPECT_EQ(stageKeys, 2);
  EXPECT_FALSE(h.dump().contains("overlay"));
  console.reset();
  // Destroying the console takes it off the engine, so no dangling overlay is left there.
  EXPECT_EQ(h.engine().overlay(), nullptr);
}

TEST(DebugConsoleOverlay, WideScreensScaleTheConsoleUp) {
  DebugConsole console(nullptr, 1, 1, true);
  console.fitTo(0, 0, 1536, 2048);
  // The scale is the width over 640 units: 1536 / 640 = 2.4. At 480 it would be 0.75, but it is
  // held at 1, so the console becomes 480 units wide instead.
  EXPECT_DOUBLE_EQ(DebugConsole::unitScale(1536), 2.4);
  EXPECT_DOUBLE_EQ(console.width(), 640);
  EXPECT_NEAR(console.height(), 2048 / 2.4, 1e-9);
  console.fitTo(0, 0, 480, 800);
  EXPECT_DOUBLE_EQ(console.width(), 480) << "never below one pixel a unit";
}

// A line far wider than the renderer's largest texture is drawn by its end
// only, so the caret's surroundings stay on screen; the prompt scrolls away.
TEST(DebugConsoleOverlay, ALineWiderThanTheLargestTextureShowsItsEnd) {
  struct Case {
    int width, height, maxTexture;
  };
  // The cases cover scale 1, scale 2.4, and a texture limit narrower than the window.
  for (const Case c : {Case{640, 1136, 16384}, Case{1536, 2048, 16384}, Case{1536, 2048, 1000}}) {
    SCOPED_TRACE(std::to_string(c.width) + " px wide, textures up to " + std::to_string(c.maxTexture) + " px");
    testsupport::HeadlessHarness h(c.width, c.height, 320);
    DebugConsole console(&h.engine(), c.width, c.height, true);
    console.fitTo(0, 0, c.width, c.height);
    console.setMaxTextureSize(c.maxTexture, c.maxTexture);
    console.activate();
    std::string typed;
    // The words are numbered, so the drawn part matches only one place in the line.
    for (int i = 0; typed.size() < 3990; ++i)
      typed.append(1, 'w').append(std::to_string(i)).append(1, ' ');
    typed += "the-end";
    console.paste(typed);
    // The editor keeps the whole text; only the drawing is shortened.
    ASSERT_EQ(console.lineEditor().typed(), typed);

    const std::string& drawn = console.drawnCommandLine();
    const std::string& line = console.commandLine();
    ASSERT_GE(drawn.size(), 20u);
    ASSERT_LE(drawn.size(), line.size());
    EXPECT_EQ(line.substr(line.size() - drawn.size()), drawn) << "the line's end is drawn";
    EXPECT_LE(console.drawnCommandLinePixels(), c.maxTexture);
    const double consolePixels = console.width() * DebugConsole::unitScale(c.width);
    // A limit of 1000 cannot fill 1536 pixels, so the width is checked only where the texture
    // could span the console.
    if (c.maxTexture > consolePixels) {
      EXPECT_GE(console.drawnCommandLinePixels(), consolePixels * 0.95) << "the whole console's width is drawn";
    }

    // Text-coloured pixels just before the caret on the input row.
    auto picture = h.capture();
    // The middle of the input row, converted from console units to pixels and counted from the
    // bottom edge.
    const int row = c.height - static_cast<int>(DebugConsole::INPUT_HEIGHT / 2 * DebugConsole::unitScale(c.width));
    int lit = 0;
    for (int x = c.width - 200; x < c.width - 20; ++x) {
      for (int y = row - 8; y <= row + 8; ++y) {
        const SDL_Color p = testsupport::HeadlessHarness::pixel(picture.get(), x, y);
        // Strong red and green with little blue picks out the yellowish text and skips the dark
        // ground; the loose bounds allow for smoothed edges.
        if (p.r > 160 && p.g > 160 && p.b < 100) ++lit;
      }
    }
    EXPECT_GT(lit, 20) << "the end of the line is on screen";
  }
}

// An output line whose wrapped picture would be taller than the renderer
// takes is shown in pieces that fit, nothing of it lost.
TEST(DebugConsoleOverlay, AnOutputLineTallerThanTheLargestTextureIsShownInPieces) {
  DebugConsole console(nullptr, 1, 1, true);
  console.fitTo(0, 0, 1536, 2048);
  console.setMaxTextureSize(4000, 4000);
  std::string text;
  // Numbered words make a loss or a repetition visible when the whole text is compared below.
  for (int i = 0; text.size() < 30000; ++i)
    text.append("word").append(std::to_string(i)).append(1, ' ');
  console.println(text);
  const auto heights = console.outputLinePixels();
  // More than one piece proves that the line was really split; a single low picture would pass the
  // height check without testing anything.
  ASSERT_GT(heights.size(), 1u);
  for (const double h : heights)
    EXPECT_LE(h, 4000);
  EXPECT_TRUE(console.getOutput().ends_with("\n" + text + "\n")) << "the output keeps the line whole";
}
