/*
 * Checks the record that takes one command to the engine and brings the reply back: how parameters
 * enter it from JSON or from text, how they are read out as integers, reals or texts, and how the
 * record is written as JSON. Each table row builds its own command, so rows don't influence each
 * other. The readers give an empty optional or an empty text, not an exception, when a parameter
 * is missing or of the wrong kind.
 */
#include "playingcards/json/JsonCmd.h"

#include <gtest/gtest.h>

#include "playingcards/json/recvData/RecvDataGetRule.h"

namespace poker {
namespace {

using nlohmann::json;

TEST(JsonCmdTest, CreateTakesParametersOnlyFromArraysAndNonEmptyTexts) {
  struct Case {
    const char* what;
    json params;
    json expected;
  };
  // A lone text becomes one parameter and is not split: "S01 S02" stays whole here, while
  // createFromText would make two of it. Other kinds are dropped, so params is an array whatever
  // came in.
  const Case cases[] = {
      {"array of one text", json::array({"nR"}), json::array({"nR"})},
      {"array of mixed values", json::array({0, "bet", 100}), json::array({0, "bet", 100})},
      {"inner array stays one element", json::array({json::array({1, 2})}), json::array({json::array({1, 2})})},
      {"empty array", json::array(), json::array()},
      {"non-empty text", "S01 S02", json::array({"S01 S02"})},
      {"empty text", "", json::array()},
      {"number", 5, json::array()},
      {"null", nullptr, json::array()},
      {"object", json{{"a", 1}}, json::array()},
      {"boolean", true, json::array()},
  };
  for (const auto& c : cases) {
    const JsonCmd cmd = JsonCmd::create("getR", c.params);
    EXPECT_EQ(cmd.cmd, "getR") << c.what;
    EXPECT_EQ(cmd.params, c.expected) << c.what;
    EXPECT_TRUE(cmd.params.is_array()) << c.what;
  }
  EXPECT_EQ(JsonCmd::create("new_game").params, json::array());
}

TEST(JsonCmdTest, CreateStartsWithAnEmptyReply) {
  const JsonCmd cmd = JsonCmd::create("init");
  EXPECT_FALSE(cmd.immediate);
  EXPECT_FALSE(cmd.result);
  EXPECT_TRUE(cmd.engineState.empty());
  EXPECT_EQ(cmd.recvData, nullptr);
  EXPECT_TRUE(cmd.messages.empty());
  EXPECT_TRUE(cmd.prompts.empty());
}

TEST(JsonCmdTest, TextParametersSplitAtEverySingleBlank) {
  struct Case {
    const char* text;
    json expected;
  };
  // Each blank adds a piece, so " " gives two empty texts; the empty text alone gives none.
  const Case cases[] = {
      {"", json::array()},
      {"nR", json::array({"nR"})},
      {"nR 5", json::array({"nR", "5"})},
      {"0 bet 100", json::array({"0", "bet", "100"})},
      {"a  b", json::array({"a", "", "b"})},
      {" a", json::array({"", "a"})},
      {"a ", json::array({"a", ""})},
      {" ", json::array({"", ""})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JsonCmd::createFromText("x", c.text).params, c.expected) << '"' << c.text << '"';
}

TEST(JsonCmdTest, IntegerParametersReadNumbersAndDecimalTextsSafely) {
  struct Case {
    json value;
    std::optional<std::int32_t> expected;
  };
  // Numbers must be whole and fit 32 bits: 5.0 reads as 5, 5.5 is refused. Texts may carry a sign
  // and outer blanks. 2147483648, one above the largest value, is refused and not wrapped, and
  // true is not read as 1.
  const Case cases[] = {
      {5, 5},
      {-7, -7},
      {"5", 5},
      {"-12", -12},
      {"+3", 3},
      {" 42 ", 42},
      {5.0, 5},
      {2147483647, 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
      {json(9223372036854775807LL), std::nullopt},
      {json(18446744073709551615ULL), std::nullopt},
      {1e300, std::nullopt},
      {5.5, std::nullopt},
      {"5.5", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {json::array({1}), std::nullopt},
  };
  for (const auto& c : cases) {
    const JsonCmd cmd = JsonCmd::create("setR", json::array({"nR", c.value}));
    EXPECT_EQ(cmd.paramInt(1), c.expected) << c.value.dump();
  }
  EXPECT_EQ(JsonCmd::create("setR").paramInt(0), std::nullopt);
}

TEST(JsonCmdTest, RealParametersReadFiniteNumbersOnly) {
  struct Case {
    json value;
    std::optional<double> expected;
  };
  // Texts naming nan or inf, and 1e999, which is too large for a double, give no value, so callers
  // can calculate with what they get.
  const Case cases[] = {
      {25, 25.0},          {"25", 25.0},          {"2.5", 2.5},          {"1e3", 1000.0},
      {-0.5, -0.5},        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt},
      {"x", std::nullopt}, {"", std::nullopt},    {false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonCmd::create("setSc", json::array({c.value})).paramReal(0), c.expected) << c.value.dump();
  }
}

TEST(JsonCmdTest, ParameterTextWritesNumbersOut) {
  const JsonCmd cmd = JsonCmd::create("getR", json::array({"nR", 12, true, nullptr}));
  EXPECT_EQ(cmd.paramText(0), "nR");
  EXPECT_EQ(cmd.paramText(1), "12");
  EXPECT_EQ(cmd.paramText(2), "true");
  // Null and a missing index read alike, so a caller can't tell them apart by the text.
  EXPECT_EQ(cmd.paramText(3), "");
  EXPECT_EQ(cmd.paramText(9), "");
}

TEST(JsonCmdTest, ToJsonCarriesTheReplyRecord) {
  JsonCmd cmd = JsonCmd::create("getR", json::array({"nR"}));
  json out = cmd.to_json();
  // An unset reply and an empty engine state are written as null; the keys stay in the record.
  EXPECT_TRUE(out["recvData"].is_null());
  EXPECT_TRUE(out["engineState"].is_null());

  auto reply = std::make_shared<RecvDataGetRule>();
  reply->value = 10;
  cmd.recvData = reply;
  cmd.engineState = "wait_init";
  cmd.result = true;
  cmd.messages = {"Get Rule: nR:10"};
  out = cmd.to_json();
  EXPECT_EQ(out["recvData"], json({{"value", 10}}));
  EXPECT_EQ(out["engineState"], "wait_init");
  EXPECT_EQ(out["result"], true);
  EXPECT_EQ(out["messages"], json::array({"Get Rule: nR:10"}));
  EXPECT_EQ(out["params"], json::array({"nR"}));
}

}  // namespace
}  // namespace poker
