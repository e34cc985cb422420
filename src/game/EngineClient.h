#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playingcards/json/JsonCmd.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/RecvDataNewGame.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"

namespace poker {

class PokerGameEngine;

// What the engine handed back for one command: the whole envelope (the
// table's animations read it) and the reply record read as the command's type.
template <class Data>
struct EngineReply {
  JsonCmd envelope;
  std::shared_ptr<Data> data;

  [[nodiscard]] bool ok() const { return envelope.result; }
  [[nodiscard]] const std::string& state() const { return envelope.engineState; }
};

// The one place the app speaks to an engine: every command envelope is built
// here from the engine's command names and store keys, and each reply comes
// back typed. Owns its engine unless handed one to share.
class EngineClient {
 public:
  struct Options {
    // Every message and prompt of a reply goes to the developer console (the option screens).
    bool echoToConsole = false;
  };

  EngineClient();
  explicit EngineClient(Options options);
  ~EngineClient();
  EngineClient(const EngineClient&) = delete;
  EngineClient& operator=(const EngineClient&) = delete;

  [[nodiscard]] PokerGameEngine& engine() const { return *mEngine; }
  // The engine state after the last command this client sent.
  [[nodiscard]] const std::string& state() const { return mState; }

  // The game's flow.
  JsonCmd init();
  EngineReply<RecvDataNewGame> newGame();
  EngineReply<RecvDataNewRound> newRound();
  EngineReply<RecvDataAnte> ante();
  EngineReply<RecvDataBettingAction> bet(int seat, const std::string& action);
  // `cards`: the card texts to give away joined by blanks, or a word the engine knows ("all", "auto pass").
  EngineReply<RecvDataChange> change(int seat, const std::string& cards);
  JsonCmd end();
  JsonCmd save();
  EngineReply<RecvDataLoad> load();
  // Prints the exchange table again to the console.
  JsonCmd reprintExchange();

  // The human's exchange choice.
  [[nodiscard]] bool canSelect(const std::string& card, const std::string& selection);
  // The cards that go with `card` (none: with the selection alone).
  [[nodiscard]] std::vector<std::string> selectableCards(const std::optional<std::string>& card,
                                                         const std::string& selection);
  // The selection put in the order of the suit to discard; nothing when refused.
  [[nodiscard]] std::optional<std::vector<std::string>> sortBySuit(const std::string& selection);

  // What the seat at its betting turn pays for each move and has staked in this betting round.
  struct TurnCosts {
    int call = 0;
    // A bet, and a raise on top of what is to be called.
    int raise = 0;
    int stake = 0;
  };
  [[nodiscard]] TurnCosts turnCosts(int seat) const;
  // The seat's hand as evaluated now: the category's name, "(joker)" added when it holds one.
  [[nodiscard]] std::string handName(int seat) const;
  // The showdown in two lines (the first winner's hand and why it beats the best
  // other hand) and the winner's cards that decide it; empty when no hand was shown.
  struct Showdown {
    std::string words;
    std::vector<std::string> decidingCards;
  };
  [[nodiscard]] Showdown showdown() const;
  // What the seat can know at its exchange: its cards' codes in hand order, how many
  // seats beside it are still in, and the jokers of the deck.
  struct DrawView {
    std::vector<std::string> cards;
    int opponents = 0;
    int jokers = 0;
  };
  [[nodiscard]] DrawView drawView(int seat) const;

  // The stores; a refused read gives 0.
  [[nodiscard]] int setting(std::string_view key);
  void setSetting(std::string_view key, int value);
  void resetSettings();
  [[nodiscard]] int extra(std::string_view key);
  void setExtra(std::string_view key, int value);
  // An option as the app plays it: reduceMotion follows the desktop's
  // preference, where it offers one, until the player has set it; every
  // other option is its stored value.
  [[nodiscard]] bool extraOn(std::string_view key);
  [[nodiscard]] int rule(std::string_view key);
  void setRule(std::string_view key, int value);
  void resetRules();
  // Nothing when the read is refused.
  [[nodiscard]] std::optional<double> score(std::string_view key);
  void resetScores();

  // A line of the developer console that is no console command of its own (printed
  // to the console; state() stays that of the client's own last command).
  void consoleLine(const std::string& command, const std::string& params);

 private:
  JsonCmd send(const char* command, const nlohmann::json& params = nullptr);
  // A store's value by key; nothing when the read is refused.
  template <class Record>
  std::optional<decltype(Record::value)> storeValue(const char* command, std::string_view key);
  template <class Data>
  EngineReply<Data> typed(const char* command, const nlohmann::json& params = nullptr) {
    EngineReply<Data> reply{send(command, params), nullptr};
    reply.data = Data::get(reply.envelope.recvData);
    return reply;
  }

  Options mOptions;
  std::unique_ptr<PokerGameEngine> mEngine;
  std::string mState;
};

}  // namespace poker
