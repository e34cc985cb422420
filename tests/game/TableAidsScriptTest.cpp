// The table aids on the whole program, read from the dumps of a scripted round.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/SeatScriptFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readDump(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

const json* findNode(const json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.value("name", "") == name) return &node;
  const auto children = node.find("children");
  if (children == node.end()) return nullptr;
  // By reference: the node found must outlive this call.
  for (const auto& child : *children) {
    if (const auto* found = findNode(child, name)) return found;
  }
  return nullptr;
}

struct Text {
  std::string name, text;
  double x, y, w, h;
  [[nodiscard]] bool overlaps(const Text& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// Every text shown (its node and every ancestor visible with some alpha); `under` names the nearest named holder.
void shownTexts(const json& node, std::vector<Text>& out, const std::string& holder = "") {
  if (!node.value("visible", true) || node.value("alpha", 1.0) <= 0) return;
  const std::string name = node.value("name", "");
  const std::string here = name.empty() ? holder : name;
  const std::string text = node.value("text", "");
  if (!text.empty()) {
    const auto& b = node.at("bounds");
    out.push_back({holder, text, b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()});
  }
  for (const auto& child : node.value("children", json::array()))
    shownTexts(child, out, here);
}

std::vector<Text> shownTexts(const json& tree) {
  std::vector<Text> out;
  shownTexts(tree, out);
  return out;
}

// The human's cards from left to right.
std::vector<std::string> humanCardsLeftToRight(const json& tree) {
  std::vector<std::pair<double, std::string>> cards;
  if (const auto* seat = findNode(tree, "playerView0")) {
    for (const auto& card : seat->value("children", json::array())) {
      if (card.value("type", "") == "CardView")
        cards.emplace_back(card.at("bounds")[0].get<double>(), card.value("name", ""));
    }
  }
  std::sort(cards.begin(), cards.end());
  std::vector<std::string> out;
  for (const auto& [x, name] : cards)
    out.push_back(name);
  return out;
}

int rankOf(const std::string& card) {
  if (card.size() < 3 || card[0] == 'J') return 0;
  const int n = std::stoi(card.substr(1));
  return n == 1 ? 14 : n;
}

class TableAidsScriptTest : public SeatScriptFixture {
 protected:
  TableAidsScriptTest() : SeatScriptFixture("aids-en.script", "poker-aids-") {}
};

TEST_P(TableAidsScriptTest, EveryAidShowsInTheDumps) {
  std::ostringstream cli, game;
  cli << "printf 'setS playerNum " << GetParam()
      << "\\nsetR nR 2\\nsetR nBr -1\\nsetR nRaise 0\\nsetX aidAmounts 1\\nsetX aidHandName 1\\nsetX aidDraws 1\\n"
         "setX aidShowdown 1\\nsetX aidConfirmFold 1\\nsetX aidSort 1\\n' | '"
      << (binDir / "poker-cli").string() << "' --data-dir '" << dir.string() << "'";
  game << "'" << (binDir / "poker").string() << "' --headless --lang en --data-dir '" << dir.string() << "' --script '"
       << script.string() << "'";
  ASSERT_EQ(run(cli.str()), 0);
  ASSERT_EQ(run(game.str()), 0) << std::ifstream(dir / "out.txt").rdbuf();
  for (const char* file :
       {"aids-exchange.json", "aids-sorted.json", "aids-turn.json", "aids-showdown.json", "aids-showdown-wide.json"})
    ASSERT_TRUE(readDump(dir / file).is_object()) << file;

  const json exchange = readDump(dir / "aids-exchange.json");
  const auto texts = shownTexts(exchange);
  auto shown = [](const std::vector<Text>& in, const std::string& holder) {
    std::vector<std::string> out;
    for (const auto& t : in)
      if (t.name == holder) out.push_back(t.text);
    return out;
  };
  const auto ownHand = shown(texts, "ownHandView");
  ASSERT_EQ(ownHand.size(), 1u) << "the own hand's name above the fan";
  EXPECT_FALSE(ownHand.front().empty());
  EXPECT_EQ(shown(texts, "sortButton"), std::vector<std::string>{"Sort"});

  const auto dealt = humanCardsLeftToRight(exchange);
  const auto sorted = humanCardsLeftToRight(readDump(dir / "aids-sorted.json"));
  ASSERT_EQ(sorted.size(), 5u);
  EXPECT_TRUE(std::is_permutation(dealt.begin(), dealt.end(), sorted.begin()));
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return rankOf(a) > rankOf(b);
  })) << ::testing::PrintToString(sorted);

  // The human's turn: its own "Stood pat", a cost under the word of Call or Bet.
  const auto turn = shownTexts(readDump(dir / "aids-turn.json"));
  // (A computer seat that folds at two seats ends the round before it: "Fold" is then its label.)
  bool stoodPat = false, costShown = false, humanTurn = false;
  for (const auto& t : turn) {
    stoodPat |= t.text == "Stood pat";
    costShown |= t.text.rfind("Call\n", 0) == 0 || t.text.rfind("Bet\n", 0) == 0;
    humanTurn |= t.text == "Fold" && t.name != "foldView";
  }
  if (humanTurn) {
    EXPECT_TRUE(stoodPat);
    EXPECT_TRUE(costShown);
  }

  // The showdown: a banner of at most two lines on the screen, covering no other text,
  // whenever a second hand was shown; placed again when the window turns landscape.
  for (const char* file : {"aids-showdown.json", "aids-showdown-wide.json"}) {
    SCOPED_TRACE(file);
    const json showdown = readDump(dir / file);
    const auto end = shownTexts(showdown);
    int folded = 0;
    for (const auto& t : end)
      folded += t.name == "foldView";
    const auto banner = std::find_if(end.begin(), end.end(), [](const Text& t) { return t.name == "showdownBanner"; });
    if (GetParam() - folded < 2) {
      EXPECT_EQ(banner, end.end());
      continue;
    }
    ASSERT_NE(banner, end.end());
    EXPECT_LE(std::count(banner->text.begin(), banner->text.end(), '\n'), 1) << banner->text;
    EXPECT_NE(banner->text.find("beats"), std::string::npos) << banner->text;
    EXPECT_GE(banner->x, 0);
    EXPECT_LE(banner->x + banner->w, 320);
    for (const auto& t : end) {
      if (&t == &*banner) continue;
      EXPECT_FALSE(banner->overlaps(t)) << t.name << " '" << t.text << "' under the banner";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, TableAidsScriptTest, ::testing::Values(2, 4, 8));

// Puts `cards` into the hand of seat `seat` of a saved game, each taken from
// wherever it is (the stock, the used pile, another hand) in exchange for the
// card it replaces, so every card stays in one place.
bool giveHand(json& tree, std::size_t seat, const std::vector<std::string>& cards) {
  std::vector<json*> piles{&tree["mCardManager"]["mStockCards"], &tree["mCardManager"]["mUsedCards"]};
  for (auto& player : tree["mPlayerManager"]["mPlayers"])
    piles.push_back(&player["mCards"]);
  json& hand = tree["mPlayerManager"]["mPlayers"][seat]["mCards"];
  for (std::size_t i = 0; i < cards.size(); ++i) {
    bool found = false;
    for (json* pile : piles) {
      for (auto& card : *pile) {
        if (card != cards[i]) continue;
        std::swap(card, hand[i]);
        found = true;
        break;
      }
      if (found) break;
    }
    if (!found) return false;
  }
  return true;
}

class JokerShowdownScriptTest : public SeatScriptFixture {
 protected:
  JokerShowdownScriptTest() : SeatScriptFixture("joker-showdown-en.script", "poker-joker-") {}
};

// The banner names what the joker stands for, and says exactly what poker-cli's
// "showdown" says of the same two hands.
TEST_P(JokerShowdownScriptTest, BannerNamesTheJokerInPokerClisWords) {
  const std::string cli = "'" + (binDir / "poker-cli").string() + "' --lang en --data-dir '" + dir.string() + "'";
  // The second round of a game, saved at the human's turn after the other seat checked.
  ASSERT_EQ(run("printf 'setS playerNum 2\nsetR nBr -1\nsetR nRaise 0\nsetR nJoker 1\nsetX aidShowdown 1\n"
                "init\nnew_game 5\nnew_round 7\nante\nc 0 pass\nc 1 pass\nba 0 check\nba 1 check\n"
                "new_round 8\nante\nc 1 pass\nc 0 pass\nba 1 check\nsave\n' | " +
                cli),
            0)
      << std::ifstream(dir / "out.txt").rdbuf();
  json save = readDump(dir / "Save.json");
  ASSERT_TRUE(save.is_object());
  json& tree = save["save1"];
  ASSERT_EQ(tree.value("mState", ""), "wait_betting");
  ASSERT_EQ(tree["mPlayerManager"].value("mTurnId", -1), 0);
  const std::vector<std::string> winner{"J01", "S13", "H13", "D05", "C02"};
  const std::vector<std::string> loser{"S12", "H12", "D09", "C04", "S03"};
  ASSERT_TRUE(giveHand(tree, 0, winner));
  ASSERT_TRUE(giveHand(tree, 1, loser));
  std::ofstream(dir / "Save.json") << save.dump();

  ASSERT_EQ(run("'" + (binDir / "poker").string() + "' --headless --lang en --data-dir '" + dir.string() +
                "' --script '" + script.string() + "'"),
            0)
      << std::ifstream(dir / "out.txt").rdbuf();
  const json shown = readDump(dir / "joker-showdown.json");
  const json* banner = findNode(shown, "showdownBannerText");
  ASSERT_TRUE(banner);
  const std::string text = banner->value("text", "");
  EXPECT_NE(text.find("Joker as K"), std::string::npos) << text;

  std::string out;
  std::string hands;
  for (const auto& card : winner)
    hands += " " + card;
  for (const auto& card : loser)
    hands += " " + card;
  ASSERT_EQ(testsupport::runShell(dir, "printf 'showdown" + hands + "\n' | " + cli, &out), 0) << out;
  const std::string prefix = "[e] ";
  ASSERT_EQ(out.rfind(prefix, 0), 0u) << out;
  while (!out.empty() && out.back() == '\n')
    out.pop_back();
  EXPECT_EQ(text, out.substr(prefix.size()));
}

INSTANTIATE_TEST_SUITE_P(Seats, JokerShowdownScriptTest, ::testing::Values(2));

}  // namespace
