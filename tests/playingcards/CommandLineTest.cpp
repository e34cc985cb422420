/*
 * Checks that a command line breaks into a command and its parameters at each single blank, so
 * that two blanks in a row give an empty parameter, and that joining the pieces restores the line.
 */
#include <gtest/gtest.h>

#include "playingcards/json/CommandLine.h"
#include "playingcards/json/JsonCmd.h"

using poker::CommandLine;

TEST(CommandLine, SplitsAtEverySingleBlank) {
  struct Case {
    std::string line;
    std::size_t skip;
    std::string command;
    std::vector<std::string> params;
  };
  // The skip counts leading pieces, not characters: ">  x" splits into ">", "" and "x", so
  // skipping one leaves an empty command and "x".
  const std::vector<Case> cases = {
      {"setR nR 5", 0, "setR", {"nR", "5"}},
      {"ba 0  bet", 0, "ba", {"0", "", "bet"}},
      {"", 0, "", {}},
      {"> he 1", 1, "he", {"1"}},
      {"> ", 1, "", {}},
      {">", 1, "", {}},
      {">  x", 1, "", {"x"}},
  };
  for (const auto& c : cases) {
    const CommandLine parsed = CommandLine::parse(c.line, c.skip);
    EXPECT_EQ(parsed.command, c.command) << '"' << c.line << '"';
    EXPECT_EQ(parsed.params, c.params) << '"' << c.line << '"';
    EXPECT_EQ(CommandLine::join(CommandLine::splitAtBlanks(c.line)), c.line) << "join undoes the split";
  }
  EXPECT_EQ(CommandLine::trimEnd("listR  \r"), "listR");
  // The engine's text entry reads parameters by the same rule.
  EXPECT_EQ(poker::JsonCmd::createFromText("ba", "0  bet").params, (nlohmann::json{"0", "", "bet"}));
}
