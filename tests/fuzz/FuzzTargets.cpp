#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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

// Follows the money at the table from command to command: no command may
// make it appear or vanish. Only the commands that seat a table anew (new
// game, new round, load) set the amount.
class MoneyWatch {
 public:
  explicit MoneyWatch(const PokerGameEngine& engine) : mMoney(tableMoney(engine)) {}
  void after(const PokerGameEngine& engine, const JsonCmd& cmd, std::string_view line) {
    const std::int64_t now = tableMoney(engine);
    if (cmd.cmd == "new_game" || cmd.cmd == "new_round" || cmd.cmd == "load") {
      mMoney = now;
    } else if (now != mMoney) {
      fail("money went from " + std::to_string(mMoney) + " to " + std::to_string(now) + " on '" + std::string(line) +
           "' in state " + engine.getState());
    }
  }

 private:
  std::int64_t mMoney;
};

// Sends each line of `text` as poker-cli does, the money watched.
void playLines(PokerGameEngine& engine, std::string_view text) {
  MoneyWatch money(engine);
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const JsonCmd cmd = engine.recvLine(line);
    (void)PokerGameEngine::consoleLines(cmd);
    money.after(engine, cmd, line);
  }
}

// Every game the engine saves loads again, into a fresh engine, as the same
// game. A saved game equal to the one checked last (a refused command) was
// loaded already.
class SaveLoadCheck {
 public:
  explicit SaveLoadCheck(platform::Records& records) : mRecords(records) {}
  void after(PokerGameEngine& engine, std::string_view line) {
    engine.save();
    nlohmann::json saved = mRecords.read(PokerGameEngine::SAVE_RECORD);
    if (saved == mChecked) return;
    PokerGameEngine fresh;
    if (!fresh.load()) {
      fail("the game saved after '" + std::string(line) + "' in state " + engine.getState() +
           " does not load: " + saved.dump());
    }
    fresh.save();
    const nlohmann::json again = mRecords.read(PokerGameEngine::SAVE_RECORD);
    if (again != saved) {
      fail("the game saved after '" + std::string(line) + "' loads as another game:\n" + saved.dump() + "\n" +
           again.dump());
    }
    mChecked = std::move(saved);
  }

 private:
  platform::Records& mRecords;
  nlohmann::json mChecked;
};

// The input's bytes as a stream of choices, read round and round, so that a
// short input still plays many commands; 0 for an empty input.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}
  unsigned byte() {
    if (mSize == 0) return 0;
    const unsigned value = mData[mAt];
    mAt = (mAt + 1) % mSize;
    // Each round through the input reads it a little differently.
    if (mAt == 0) ++mRound;
    return (value + mRound * 101) & 0xff;
  }
  unsigned pick(unsigned count) { return byte() % count; }
  template <class List>
  const auto& of(const List& list) {
    return list[pick(static_cast<unsigned>(std::size(list)))];
  }

 private:
  const std::uint8_t* mData;
  std::size_t mSize;
  std::size_t mAt = 0;
  unsigned mRound = 0;
};

// Amounts as a player types them: ordinary, at the limits, beyond them, not numbers.
constexpr const char* AMOUNTS[] = {
    "0",         "1",         "50",        "100",        "999", "1000",        "1001",        "1500",  "5000", "99999",
    "150000000", "268435455", "268435456", "2147483647", "-1",  "-2147483648", "99999999999", "1e300", "4.5",  "x"};
constexpr const char* ACTIONS[] = {"fold", "check", "call", "bet", "raise", "auto", "bet", "raise"};
constexpr const char* COMMANDS[] = {"init",  "new_game", "new_round", "ante",   "ba",    "change", "c",      "gSkip",
                                    "end",   "cS",       "cE",        "cP",     "gSc",   "gNPR",   "gpi",    "sDs",
                                    "eval",  "e",        "save",      "load",   "print", "hand",   "te",     "rte",
                                    "getR",  "setR",     "resetR",    "listR",  "getS",  "setS",   "resetS", "listS",
                                    "getSc", "setSc",    "resetSc",   "listSc", "gcso"};
constexpr const char* RULES[] = {"gIm", "ante", "bet", "nRaise", "nBr", "nR", "nJoker", "raiseType", "raiseRate"};
constexpr const char* SMALL[] = {"-1", "0", "1", "2", "3", "5", "10", "-2"};

// A command the engine takes in its current state, as a player or the table sends it.
std::string validLine(const PokerGameEngine& engine, Choices& in) {
  const std::string& state = engine.getState();
  const PlayerManager& players = engine.getPlayerManager();
  std::string seed;
  if (in.pick(4) != 0) {
    seed += ' ';
    seed += std::to_string(in.byte() * 131 + 1);
  }
  if (state == PokerGameEngine::STATE_WAIT_INIT || state == PokerGameEngine::STATE_NONE) return "init";
  if (state == PokerGameEngine::STATE_WAIT_NEW_GAME || state == PokerGameEngine::STATE_GAME_END) {
    return "new_game" + seed;
  }
  if (state == PokerGameEngine::STATE_WAIT_NEW_ROUND || state == PokerGameEngine::STATE_ROUND_END) {
    return "new_round" + seed;
  }
  if (state == PokerGameEngine::STATE_WAIT_ANTE) return "ante";
  const std::string turn = std::to_string(players.getTurnId());
  if (state == PokerGameEngine::STATE_WAIT_BETTING) {
    if (in.pick(3) == 0) return "ba";
    std::string line = "ba " + turn + " " + in.of(ACTIONS);
    if (in.pick(3) != 0) {
      line += ' ';
      line += in.of(AMOUNTS);
    }
    return line;
  }
  if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
    const Player* current = players.getCurrentPlayer();
    switch (in.pick(6)) {
      case 0:
        return "gSkip";
      case 1:
        return "change " + turn + " all";
      case 2:
        return "change " + turn + " pass";
      case 3:
        if (current && !current->getCards().empty()) {
          const auto& cards = current->getCards();
          return "change " + turn + " " + cards[in.pick(static_cast<unsigned>(cards.size()))]->print();
        }
        return "change";
      default:
        return "change";
    }
  }
  return "init";
}

// Something a console user types besides play: rules, settings, queries, save and load.
std::string otherLine(Choices& in) {
  switch (in.pick(8)) {
    case 0:
      return std::string("setR ") + (in.pick(2) ? "gIm" : "ante") + " " + in.of(AMOUNTS);
    case 1:
      return std::string("setR ") + in.of(RULES) + " " + (in.pick(2) ? in.of(SMALL) : in.of(AMOUNTS));
    case 2:
      return "setS playerNum " + std::to_string(in.pick(10));
    case 3:
      return in.pick(2) ? "save" : "load";
    case 4:
      return std::string("setR bet ") + in.of(AMOUNTS);
    default:
      return in.of(COMMANDS);
  }
}

// A valid line spoilt the way typing spoils it.
std::string mutated(std::string line, Choices& in) {
  switch (in.pick(7)) {
    case 0:
      if (!line.empty()) line.erase(in.pick(static_cast<unsigned>(line.size())), 1);
      break;
    case 1:
      if (const auto blank = line.find(' '); blank != std::string::npos) line.insert(blank, 1, ' ');
      break;
    case 2:
      line.resize(in.pick(static_cast<unsigned>(line.size()) + 1));
      break;
    case 3:
      line += ' ';
      line += in.of(AMOUNTS);
      break;
    case 4:
      line += in.pick(2) ? "\r" : "   ";
      break;
    case 5:
      if (const auto blank = line.rfind(' '); blank != std::string::npos) {
        line = line.substr(0, blank + 1) + in.of(AMOUNTS);
      }
      break;
    default:
      line = std::string(in.of(COMMANDS)) + line.substr(std::min(line.find(' '), line.size()));
      break;
  }
  return line;
}

std::string garbage(Choices& in) {
  std::string line(in.pick(24), '\0');
  for (char& c : line) {
    c = static_cast<char>(in.byte());
    if (c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::uint64_t& gamePlayLines() {
  static std::uint64_t lines = 0;
  return lines;
}

int gamePlay(const std::uint8_t* data, std::size_t size) {
  auto records = freshWorld();
  Choices in(data, size);
  PokerGameEngine engine;
  MoneyWatch money(engine);
  SaveLoadCheck saveLoad(*records);
  const std::size_t lines = std::min<std::size_t>(GAME_PLAY_MAX_LINES, 64 + 2 * size);
  for (std::size_t step = 0; step < lines; ++step) {
    const unsigned kind = in.pick(100);
    std::string line;
    if (kind < 78) {
      line = validLine(engine, in);
    } else if (kind < 88) {
      line = otherLine(in);
    } else if (kind < 96) {
      line = mutated(validLine(engine, in), in);
    } else {
      line = garbage(in);
    }
    const JsonCmd cmd = engine.recvLine(line);
    (void)PokerGameEngine::consoleLines(cmd);
    ++gamePlayLines();
    money.after(engine, cmd, line);
    saveLoad.after(engine, line);
  }
  return 0;
}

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
