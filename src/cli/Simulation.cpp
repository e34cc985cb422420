/*
 * Plays whole games through the engine's command interface and adds up rounds, showdown hands and
 * final places. run() installs an in-memory record store and a seeded random source, starts each
 * game with its own seed and calls playRound() until the engine reports the end of the game. The
 * money is checked after each completed round, and the first failure stops the run with a message
 * that names the seeds. Game and round seeds come from one sequence, so the order of the
 * nextSeed() calls must stay fixed for a seed to give the same run again.
 */
#include "cli/Simulation.h"

#include <chrono>
#include <iomanip>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>

#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/JsonCmd.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace poker {

namespace {

// Bounds the betting and change commands of one round, so that an engine that never leaves those
// states ends in an error and not in an endless loop.
constexpr int MAX_COMMANDS_PER_ROUND = 10000;

// The engine answers in the same object: callers read result from it and, after a failure, the
// state and messages.
JsonCmd send(PokerGameEngine& engine, const char* name, const nlohmann::json& params = nullptr) {
  JsonCmd cmd = JsonCmd::create(name, params);
  engine.recvCmd(cmd);
  return cmd;
}

std::string describeFailure(const JsonCmd& cmd) {
  std::string out = "\"" + cmd.cmd + "\" failed in state " + cmd.engineState;
  for (const auto& message : cmd.messages)
    out += "\n  " + message;
  return out;
}

std::int64_t moneyOnTable(const PlayerManager& players) {
  std::int64_t sum = 0;
  for (const auto& p : players.getPlayers())
    sum += p->getGameScore();
  return sum;
}

}  // namespace

Simulation::Simulation(const Options& options) : mOptions(options) {
  // mSeed stays as it is for the reports, also when it was drawn at random, while mSeedState moves
  // on with each seed handed out.
  mSeed = options.seed ? static_cast<std::uint64_t>(*options.seed) : std::random_device{}();
  mSeedState = mSeed;
  // Indexed by seat, then by place; square because there are as many places as seats.
  mPlaces.assign(static_cast<std::size_t>(options.players),
                 std::vector<std::int64_t>(static_cast<std::size_t>(options.players), 0));
}

std::int32_t Simulation::nextSeed() {
  // splitmix64: a fixed, portable sequence for every --seed.
  while (true) {
    // The added constant is odd, so the state passes through all 2^64 values before it repeats.
    std::uint64_t z = (mSeedState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // 0 would make the engine take the clock instead.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(z));
    if (seed != 0) return seed;
  }
}

// Returns 2 for bad options, 1 when the engine or a check fails and 0 when all games were played.
int Simulation::run(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.players < 2 || options.players > PlayerManager::PLAYER_NUM_MAX) {
    err << "poker-cli: --players needs a number from 2 to " << PlayerManager::PLAYER_NUM_MAX << '\n';
    return 2;
  }
  if (options.games < 1) {
    err << "poker-cli: --simulate needs at least one game\n";
    return 2;
  }
  Simulation sim(options);
  // Order matters: the in-memory store goes in before the reloads, so that they read from it and
  // not from an earlier store, and the player count is set after Setting is reloaded, so that the
  // reload cannot replace it.
  platform::Records::install(std::make_shared<platform::MemoryRecords>());
  Rule::reload();
  Setting::reload();
  Score::reload();
  Extra::reload();
  Setting::i().set(Setting::PLAYER_NUM, options.players);
  // Derived from the run seed, but with some bits flipped, so that this generator does not start
  // from the same number as the seed sequence.
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(sim.mSeed ^ 0x5DEECE66DULL));

  PokerGameEngine engine;
  const auto started = std::chrono::steady_clock::now();
  JsonCmd init = send(engine, "init");
  if (!init.result) {
    err << "poker-cli: simulation: " << describeFailure(init) << '\n';
    return 1;
  }
  const std::int32_t roundsPerGame = Rule::i().get(Rule::ROUND_NUM);
  for (; sim.mGamesPlayed < options.games; ++sim.mGamesPlayed) {
    sim.mGameSeed = sim.nextSeed();
    // Cleared so that a failing new_game does not report the previous game's round seed.
    sim.mRoundSeed = 0;
    std::string failure;
    JsonCmd newGame = send(engine, "new_game", nlohmann::json::array({sim.mGameSeed}));
    if (!newGame.result) failure = describeFailure(newGame);
    // An empty failure text means success so far. With 10 rounds per game, rounds 0 to 9 are
    // played; arriving at 10 without STATE_GAME_END is an error.
    for (std::int32_t round = 0; failure.empty() && engine.getState() != PokerGameEngine::STATE_GAME_END; ++round) {
      if (round >= roundsPerGame) {
        failure = "the game did not end after " + std::to_string(roundsPerGame) + " rounds";
        break;
      }
      failure = sim.playRound(engine);
    }
    if (!failure.empty()) {
      // mGamesPlayed counts finished games only, hence the + 1 for the one that failed.
      err << "poker-cli: simulation failed in game " << sim.mGamesPlayed + 1 << ", round "
          << engine.getPlayerManager().getRoundCounter() << " (game seed " << sim.mGameSeed << ", round seed "
          << sim.mRoundSeed << ", run seed " << sim.mSeed << "): " << failure << '\n';
      return 1;
    }
    const auto rankIds = engine.getPlayerManager().getRankIds();
    for (std::size_t place = 0; place < rankIds.size(); ++place) {
      const auto seat = rankIds[place];
      // rankIds lists seats in order of place: {2, 0, 1} means seat 2 came first, so mPlaces[2][0]
      // goes up. Ids outside the table are passed over.
      if (seat >= 0 && seat < options.players && place < sim.mPlaces.size()) {
        ++sim.mPlaces[static_cast<std::size_t>(seat)][place];
      }
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  sim.printSummary(out, elapsed.count());
  return 0;
}

// Returns an empty text on success, else the reason. A round enters the totals only after its
// money check has passed.
std::string Simulation::playRound(PokerGameEngine& engine) {
  mRoundSeed = nextSeed();
  JsonCmd newRound = send(engine, "new_round", nlohmann::json::array({mRoundSeed}));
  if (!newRound.result) return describeFailure(newRound);
  // Taken before the ante is sent, so that checkMoney() can compare the whole round with it.
  const std::int64_t moneyBefore = moneyOnTable(engine.getPlayerManager());
  JsonCmd ante = send(engine, "ante");
  if (!ante.result) return describeFailure(ante);
  for (int step = 0;; ++step) {
    if (step >= MAX_COMMANDS_PER_ROUND) return "the round did not end";
    const std::string& state = engine.getState();
    const char* name = nullptr;
    if (state == PokerGameEngine::STATE_WAIT_BETTING) {
      name = "ba";
    } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
      name = "change";
    } else {
      // Any other state ends the loop; whether it is a proper end is decided below.
      break;
    }
    // No parameters: the seat whose turn it is plays its strategy's choice.
    JsonCmd move = send(engine, name);
    if (!move.result) return describeFailure(move);
  }
  const std::string& state = engine.getState();
  if (state != PokerGameEngine::STATE_ROUND_END && state != PokerGameEngine::STATE_GAME_END) {
    return "the round stopped in state " + state;
  }
  std::string money = checkMoney(engine, moneyBefore);
  if (!money.empty()) return money;
  ++mRounds;
  countRound(engine);
  return {};
}

// Returns an empty text when the books balance. If three seats pay 40, 40 and 21, the pot is 101;
// two winners get 50 each and 1 is left over. The table must then hold 1 less than before, and the
// round scores 10, 10 and -21 must add up to -1.
std::string Simulation::checkMoney(const PokerGameEngine& engine, std::int64_t moneyBefore) const {
  const PlayerManager& players = engine.getPlayerManager();
  std::int64_t paid = 0;
  std::int64_t roundScores = 0;
  for (const auto& p : players.getPlayers()) {
    // Each slot holds the seat's total for that betting round, which is what it paid in it.
    for (const auto bet : p->getBets())
      paid += bet;
    roundScores += p->getRoundScore();
  }
  const std::int64_t pot = players.getBot();
  const auto winners = static_cast<std::int64_t>(players.getWinnerPlayerIds().size());
  const std::int64_t shares = winners * players.getWinnerScore();
  const std::int64_t remainder = pot - shares;
  std::ostringstream why;
  // Only the first mismatch is told. The test for no winner comes before the split test, which
  // would otherwise report 0 shares. A remainder as large as the number of winners is an error,
  // since each could have received one more.
  if (paid != pot) {
    why << "money paid " << paid << " differs from the pot " << pot;
  } else if (winners == 0) {
    why << "the pot " << pot << " has no winner";
  } else if (remainder < 0 || remainder >= winners) {
    why << "the pot " << pot << " does not split into " << winners << " shares of " << players.getWinnerScore();
  } else if (moneyOnTable(players) != moneyBefore - remainder) {
    why << "money on the table went from " << moneyBefore << " to " << moneyOnTable(players)
        << ", but the split left only " << remainder;
  } else if (roundScores != -remainder) {
    why << "round scores add up to " << roundScores << ", not " << -remainder;
  }
  return why.str();
}

void Simulation::countRound(const PokerGameEngine& engine) {
  const PlayerManager& players = engine.getPlayerManager();
  const auto inPlay = players.getPlayersNum() - players.getPlayerFoldCounter();
  // With fewer than two seats left the round was decided by folds, so no hand is counted.
  if (inPlay < 2) {
    ++mFoldWins;
    return;
  }
  for (const auto& p : players.getPlayers()) {
    if (p->isFold()) continue;
    const std::int32_t rank = p->getHandRank();
    // Each hand still in play counts, so one round can add several. The range test keeps the index
    // inside the array.
    if (rank >= 0 && rank < PokerHand::HAND_RANK_COUNT) ++mShowdownHands[static_cast<std::size_t>(rank)];
  }
}

void Simulation::printSummary(std::ostream& out, double seconds) const {
  out << "games: " << mGamesPlayed << '\n';
  out << "rounds: " << mRounds << '\n';
  out << "players: " << mOptions.players << '\n';
  out << "seed: " << mSeed << '\n';
  out << "wall time: " << std::fixed << std::setprecision(3) << seconds << " s\n";
  // The fixed format is still on, so precision 0 gives a whole number: 1500 rounds in 2.5 s print
  // as 600. An elapsed time of zero prints 0 instead of dividing by it.
  out << "rounds per second: " << std::setprecision(0) << (seconds > 0 ? mRounds / seconds : 0.0) << '\n';
  out << std::defaultfloat;
  out << "rounds won by folds: " << mFoldWins << '\n';
  out << "hands at showdown:\n";
  for (std::int32_t rank = PokerHand::HAND_RANK_HIGH_CARD; rank < PokerHand::HAND_RANK_COUNT; ++rank) {
    out << "  " << PokerHand::getHandRankName(rank) << ": " << mShowdownHands[static_cast<std::size_t>(rank)] << '\n';
  }
  out << "places (seat: games in 1st, 2nd, ... place):\n";
  // Seats count from 0 here. With three players, "seat 2: 5 3 2" means five games in first place,
  // three in second and two in third.
  for (std::size_t seat = 0; seat < mPlaces.size(); ++seat) {
    out << "  seat " << seat << ':';
    for (const auto count : mPlaces[seat])
      out << ' ' << count;
    out << '\n';
  }
}

}  // namespace poker
