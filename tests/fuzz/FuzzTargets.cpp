#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/gettext/Parser.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace poker::fuzz {

namespace {

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", why.c_str());
  std::abort();
}

// Every input starts from the same world: empty records, the English
// catalogue, a clock at 0 and a fixed random stream, so a crash replays.
std::shared_ptr<platform::MemoryRecords> freshWorld() {
  static const bool once = [] {
    GetText::i().init("en");
    platform::Clock::install(std::make_shared<platform::ManualClock>());
    return true;
  }();
  (void)once;
  auto records = std::make_shared<platform::MemoryRecords>();
  platform::Records::install(records);
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(1));
  Rule::reload();
  Setting::reload();
  Score::reload();
  return records;
}

// The money at the table: the seats' money plus what the pot holds that is
// not yet paid out (after a showdown, the remainder of an uneven split).
std::int64_t tableMoney(const PokerGameEngine& engine) {
  const PlayerManager& players = engine.getPlayerManager();
  std::int64_t money = players.getBot();
  for (const auto& p : players.getPlayers())
    money += p->getGameScore();
  // Winners are named when the pot is paid out, and cleared with it.
  money -= static_cast<std::int64_t>(players.getWinnerScore()) *
           static_cast<std::int64_t>(players.getWinnerPlayerIds().size());
  return money;
}

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Sends each line of `text` as poker-cli does, checking that no command makes
// money appear or vanish. Only the commands that seat a table anew (new game,
// new round, load) set the amount.
void playLines(PokerGameEngine& engine, std::string_view text) {
  std::int64_t money = tableMoney(engine);
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const JsonCmd cmd = engine.recvLine(line);
    (void)PokerGameEngine::consoleLines(cmd);
    const std::int64_t now = tableMoney(engine);
    if (cmd.cmd == "new_game" || cmd.cmd == "new_round" || cmd.cmd == "load") {
      money = now;
    } else if (now != money) {
      fail("money went from " + std::to_string(money) + " to " + std::to_string(now) + " on '" + std::string(line) +
           "' in state " + engine.getState());
    }
  }
}

}  // namespace

int commandLines(const std::uint8_t* data, std::size_t size) {
  freshWorld();
  PokerGameEngine engine;
  playLines(engine, textOf(data, size));
  return 0;
}

int catalogue(const std::uint8_t* data, std::size_t size) {
  const auto outcome = Parser::parse(std::span<const std::uint8_t>(data, size));
  if (outcome.ok() == !outcome.error.empty()) fail("a catalogue parse gave both or neither of result and error");
  std::size_t bytes = 0;
  if (outcome.ok()) {
    for (const auto& [id, text] : outcome.result->translation)
      bytes += id.size() + text.size();
  }
  return bytes == static_cast<std::size_t>(-1) ? 1 : 0;
}

int record(const std::uint8_t* data, std::size_t size) {
  const auto value = platform::parseRecord(textOf(data, size));
  auto records = freshWorld();
  if (!value) return 0;
  if (!value->is_object()) fail("a record that is not an object was accepted");
  for (const char* name : {"Rule", "Setting", "Score"})
    records->write(name, *value);
  Rule::reload();
  Setting::reload();
  Score::reload();
  (void)Rule::i().printList();
  (void)Setting::i().printList();
  (void)Score::i().printList();
  Rule::i().set(Rule::ANTE, Rule::i().get(Rule::ANTE) + 1);
  Score::i().set(Score::TOTAL_SCORE, Score::i().get(Score::TOTAL_SCORE) + 1);
  (void)records->read("Rule").dump();
  return 0;
}

int savedGame(const std::uint8_t* data, std::size_t size) {
  const auto value = platform::parseRecord(textOf(data, size));
  auto records = freshWorld();
  if (!value) return 0;
  records->write(PokerGameEngine::SAVE_RECORD, *value);
  PokerGameEngine engine;
  playLines(engine, "init\nload\nprint\ngpi\n");
  // Plays on from whatever was loaded, as the seats' strategies choose.
  for (int step = 0; step < 40; ++step) {
    const std::string& state = engine.getState();
    std::string line;
    if (state == PokerGameEngine::STATE_WAIT_ANTE) {
      line = "ante";
    } else if (state == PokerGameEngine::STATE_WAIT_BETTING) {
      line = "ba";
    } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
      line = "change";
    } else if (state == PokerGameEngine::STATE_ROUND_END) {
      line = "new_round 7";
    } else {
      break;
    }
    playLines(engine, line);
  }
  playLines(engine, "save\nprint\n");
  return 0;
}

}  // namespace poker::fuzz
