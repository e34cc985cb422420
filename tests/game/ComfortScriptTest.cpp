// The readability options on the whole program, read from the dumps of a
// scripted round: the labels upright, the motion reduced with the same round.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/SeatScriptFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Shown {
  std::string holder, text;
  // The value the dump gives for the text's own node; nothing is added from its parents.
  double rotation;
};

// Every text shown, with the name of its nearest named holder.
void shownTexts(const json& node, std::vector<Shown>& out, const std::string& holder = "") {
  // Returning here leaves out everything below a hidden node as well. The tree must be an object,
  // because value throws on anything else; the tests assert that before they call this.
  if (!node.value("visible", true) || node.value("alpha", 1.0) <= 0) return;
  const std::string name = node.value("name", "");
  const std::string text = node.value("text", "");
  // Filed under the name handed down from above; the node's own name serves its children.
  if (!text.empty()) out.push_back({holder, text, node.value("rotation", 0.0)});
  for (const auto& child : node.value("children", json::array()))
    shownTexts(child, out, name.empty() ? holder : name);
}

class ComfortScriptTest : public SeatScriptFixture {
 protected:
  ComfortScriptTest() : SeatScriptFixture("comfort-en.script", "poker-comfort-") {}

  // After a failed command the trees stay null, so the callers' is_object assertions stop the
  // test.
  struct Run {
    json turn, showdown;
    std::string history;
  };

  // A fresh data folder with the option on (none for an empty one), the round played.
  Run play(const std::string& option) {
    // One folder for each option, so the two runs of a test share no settings, history or dumps.
    const fs::path data = dir / (option.empty() ? "plain" : option);
    fs::create_directories(data);
    std::ostringstream cli, game;
    // Both runs get the same seats and speed and have the history on, so a difference between them
    // comes from the option alone.
    cli << "printf 'setS playerNum " << GetParam() << "\\nsetS gSpeed 300\\nsetX history 1\\n"
        << (option.empty() ? "" : "setX " + option + " 1\\n") << "' | " << testsupport::quoted(binDir / "poker-cli")
        << " --data-dir " << testsupport::quoted(data);
    // Started inside the data folder, where the script's dumps are read from below.
    game << "cd " << testsupport::quoted(data) << " && " << testsupport::quoted(binDir / "poker")
         << " --headless --lang en --data-dir . --script " << testsupport::quoted(script);
    Run r;
    // The game is not started when storing the settings failed, as its round would be played on
    // the wrong ones.
    if (run(cli.str()) != 0 || run(game.str()) != 0) {
      ADD_FAILURE() << option << ": " << std::ifstream(dir / "out.txt").rdbuf();
      return r;
    }
    r.turn = json::parse(std::ifstream(data / "comfort-turn.json"), nullptr, false);
    r.showdown = json::parse(std::ifstream(data / "comfort-showdown.json"), nullptr, false);
    // Read back by a separate program once the game has ended, from what it stored in the folder.
    EXPECT_EQ(run(testsupport::quoted(binDir / "poker-cli") + " --history --data-dir " + testsupport::quoted(data),
                  &r.history),
              0);
    return r;
  }

  int run(const std::string& line, std::string* output = nullptr) const {
    return testsupport::runShell(dir, line, output);
  }
};

// The seat labels the placer moves, and the seats' name panels.
bool isSeatText(const Shown& s) {
  for (const char* holder : {"betView", "bettingActionView", "foldView", "handView", "playerInfo"}) {
    if (s.holder == holder) return true;
  }
  // Matches at the very start of the name, so a holder such as "player3" counts.
  return s.holder.rfind("player", 0) == 0;
}

TEST_P(ComfortScriptTest, UprightLabelsAreNotTurnedAtAnySeat) {
  const Run plain = play(""), upright = play("upright");
  for (const auto* r : {&plain, &upright}) {
    ASSERT_TRUE(r->turn.is_object());
    ASSERT_TRUE(r->showdown.is_object());
  }
  std::vector<Shown> turned, texts;
  shownTexts(plain.showdown, turned);
  // The plain run is the control: if no label were turned there, the upright check below would
  // pass without showing anything.
  EXPECT_TRUE(std::any_of(turned.begin(), turned.end(), [](const Shown& s) {
    return isSeatText(s) && s.rotation != 0;
  })) << "the plain table turns the other seats' labels";
  for (const json* tree : {&upright.turn, &upright.showdown})
    shownTexts(*tree, texts);
  // Counted so that dumps without any seat text cannot pass. The count covers both dumps; with 5
  // seats it must exceed 10.
  int seatTexts = 0;
  for (const auto& s : texts) {
    if (!isSeatText(s)) continue;
    ++seatTexts;
    EXPECT_EQ(s.rotation, 0) << s.holder << " '" << s.text << "'";
  }
  EXPECT_GT(seatTexts, 2 * GetParam()) << "every seat's name and money at the least";
}

TEST_P(ComfortScriptTest, ReducedMotionPlaysTheSameRoundWithShortMoves) {
  const Run plain = play(""), reduced = play("reduceMotion");
  ASSERT_TRUE(plain.showdown.is_object());
  ASSERT_TRUE(reduced.showdown.is_object());
  // The same deals, actions, exchanges and showdown, in the same order.
  EXPECT_FALSE(plain.history.empty());
  // Compared as whole text, so one different card or action, or a changed order, fails.
  EXPECT_EQ(reduced.history, plain.history);
  std::vector<Shown> plainEnd, reducedEnd;
  shownTexts(plain.showdown, plainEnd);
  shownTexts(reduced.showdown, reducedEnd);
  auto words = [](const std::vector<Shown>& in) {
    std::vector<std::string> out;
    for (const auto& s : in)
      out.push_back(s.holder + ": " + s.text);
    // Sorted because the two trees may list their nodes in a different order. Repeats are kept, so
    // a text shown twice must be there twice in both.
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(words(reducedEnd), words(plainEnd)) << "the showdown shows the same";

  // Every card, title and button move or fade short; the plain table's are longer.
  auto longest = [](const Run& r, const std::string& type, const std::string& name) {
    // Stays at -1 when no tween matches, which tells "none seen" from a move of 0 seconds.
    double most = -1;
    for (const json* tree : {&r.turn, &r.showdown}) {
      for (const auto& t : tree->value("tweens", json::array())) {
        // An empty name takes in every tween of the type.
        if (t.value("type", "") == type && (name.empty() || t.value("name", "") == name))
          most = std::max(most, t.value("seconds", 0.0));
      }
    }
    return most;
  };
  struct Moving {
    const char* type;
    const char* name;
  };
  for (const Moving& m : {Moving{"CardView", ""}, Moving{"TextField", "phaseTitle"}, Moving{"TextField", "roundTitle"},
                          Moving{"ButtonCustom", ""}}) {
    SCOPED_TRACE(std::string(m.type) + " " + m.name);
    // The plain run must go over the limit, or staying under it would say nothing about the
    // option.
    EXPECT_GT(longest(plain, m.type, m.name), 0.1);
    const double reducedMost = longest(reduced, m.type, m.name);
    // Without this a kind of move missing from the dumps would pass the limit with -1.
    EXPECT_GE(reducedMost, 0) << "it was seen";
    EXPECT_LE(reducedMost, 0.1);
  }
}

// Each seat count plays the round twice in each test, once plain and once with the option.
INSTANTIATE_TEST_SUITE_P(Seats, ComfortScriptTest, ::testing::Values(2, 5, 8));

}  // namespace
