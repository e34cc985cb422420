// The table driven as a player does, by the English script in scripts/: the
// whole program from the menu to the first betting title and back again.
#include <gtest/gtest.h>

#include <unistd.h>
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

// Searches depth first, a node before its children, and gives the first match. The pointer leads
// into the tree passed in, so it is good only while that tree lives. Anything but a JSON object
// yields null.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children")) {
    if (const auto* found = findNode(child, name)) return found;
  }
  return nullptr;
}

// The human's cards in a dump: card string and the picture shown.
std::vector<std::string> humanCards(const fs::path& dump) {
  std::ifstream in(dump);
  // With exceptions off, a missing or broken dump parses to a discarded value, which is no object:
  // the seat is not found and the list comes back empty.
  const auto tree = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> out;
  const auto* seat = findNode(tree, "playerView0");
  if (!seat) return out;
  for (const auto& card : seat->value("children", nlohmann::json::array())) {
    if (card.value("type", "") != "CardView") continue;
    for (const auto& picture : card.value("children", nlohmann::json::array())) {
      // One entry for each visible picture, so a card showing two counts twice and a card showing
      // none is absent.
      if (picture.value("visible", false)) out.push_back(card.value("name", "") + "=" + picture.value("texture", ""));
    }
  }
  return out;
}

class TableScriptTest : public SeatScriptFixture {
 protected:
  TableScriptTest() : SeatScriptFixture("table-en.script", "poker-table-") {}
};

TEST_P(TableScriptTest, DealsToTheBettingTitleAndResumesTheSameTable) {
  std::ostringstream cli, game;
  cli << "printf 'setS playerNum " << GetParam() << "\\n' | '" << (binDir / "poker-cli").string() << "' --data-dir '"
      << dir.string() << "'";
  game << "'" << (binDir / "poker").string() << "' --headless --lang en --data-dir '" << dir.string() << "' --script '"
       << script.string() << "'";
  // The seat count has to be stored before the game starts, in the data folder both programs are
  // given.
  ASSERT_EQ(run(cli.str()), 0);
  ASSERT_EQ(run(game.str()), 0) << std::ifstream(dir / "out.txt").rdbuf();
  for (const char* file :
       {"table-dealt.png", "table-turn.png", "table-resumed.png", "table-dealt.json", "table-resumed.json"})
    ASSERT_TRUE(fs::exists(dir / file)) << file;
  const auto dealt = humanCards(dir / "table-dealt.json");
  ASSERT_EQ(dealt.size(), 5u) << "five cards, each showing one picture";
  // With a three-character name the "=" sits at index 3: "abc=abcMC" gives "abcMC" on both sides.
  for (const auto& card : dealt)
    EXPECT_EQ(card.substr(0, 3) + "MC", card.substr(4)) << "face up";
  // Compared in order, so the resumed hand must have the same cards, places and pictures.
  EXPECT_EQ(humanCards(dir / "table-resumed.json"), dealt);
  EXPECT_TRUE(fs::exists(dir / "Save.json"));
}

INSTANTIATE_TEST_SUITE_P(Seats, TableScriptTest, ::testing::Values(2, 4, 6, 8));

}  // namespace
