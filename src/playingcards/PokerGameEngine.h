#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/Card.h"
#include "playingcards/history/HandHistory.h"
#include "playingcards/json/JsonCmd.h"

namespace poker {

class CardManager;
class PlayerManager;
struct RecvDataNewRound;
struct RecvDataSubGameInfo;

// One game of five-card draw poker, driven only by command envelopes. Every
// command is handled to the end inside recvCmd, which never throws.
class PokerGameEngine {
 public:
  static constexpr const char* STATE_NONE = "none";
  static constexpr const char* STATE_WAIT_INIT = "wait_init";
  static constexpr const char* STATE_WAIT_NEW_GAME = "wait_new_game";
  static constexpr const char* STATE_WAIT_NEW_ROUND = "wait_new_round";
  static constexpr const char* STATE_WAIT_ANTE = "wait_ante";
  static constexpr const char* STATE_WAIT_BETTING = "wait_betting";
  static constexpr const char* STATE_WAIT_CHANGE = "wait_change";
  static constexpr const char* STATE_ROUND_END = "round_end";
  static constexpr const char* STATE_GAME_END = "game_end";
  static constexpr const char* STATE_END = "end";

  // The record and field the saved game lives in.
  static constexpr const char* SAVE_RECORD = "Save";
  static constexpr const char* SAVE_FIELD = "save1";
  // The hand "eval" evaluates when it gets no cards.
  static constexpr const char* EVAL_DEFAULT_HAND = "h13 c13 s13 d01 s01";
  // Most exchanges one "gSkip" plays.
  static constexpr int GAME_SKIP_MAX = 100;

  PokerGameEngine();
  ~PokerGameEngine();
  PokerGameEngine(const PokerGameEngine&) = delete;
  PokerGameEngine& operator=(const PokerGameEngine&) = delete;

  // The dispatcher: handles `jsonCmd` and returns it with result, engineState,
  // messages, prompts and recvData filled. A command arriving while another is
  // in progress (and not `immediate`) is refused as busy.
  JsonCmd& recvCmd(JsonCmd& jsonCmd);
  // The longest command line and the most parameters a command takes; a
  // longer line or list is refused without being run.
  static constexpr std::size_t MAX_LINE_BYTES = 4096;
  static constexpr std::size_t MAX_PARAMS = 64;

  // One line of the console's text form: trailing blanks (and a CR) cut, the
  // first word the command, the rest its parameters split at single blanks
  // (two blanks give an empty parameter). Returns the handled envelope.
  JsonCmd recvLine(std::string_view line);
  // The answer to a line longer than MAX_LINE_BYTES, which is not run.
  [[nodiscard]] JsonCmd refuseLongLine() const;
  // The console's text entry: `params` split at single blanks, sent through
  // recvCmd, consoleLines printed to the installed EngineConsole. Does nothing
  // when no console is installed.
  void recvCmdStr(const std::string& command, const std::string& params);
  // What the console shows for a handled command: "[e] " and each message,
  // "[eP] " and each prompt; a command with neither shows "[e] OK" (and its
  // reply record as JSON when it has one) or "[e] NG,<command> failed".
  [[nodiscard]] static std::vector<std::string> consoleLines(const JsonCmd& cmd);
  // The reply to a change the record store did not write (with the store's
  // reason): the value holds in memory, for this run only.
  [[nodiscard]] static std::string notKeptMessage();
  // Appends `message` to the envelope in progress (dropped between commands).
  void sendCmd(std::string message);

  // True when the state is `validState`; otherwise false, and with `sendError`
  // the state message goes to the envelope in progress.
  bool checkValidCmd(std::string_view validState, bool sendError = true);
  // The state prompt for the current state, lines joined with "\n"; empty when the state has none.
  [[nodiscard]] std::string showPrompt() const;

  // A command's handler: returns the command's result. `prompt`: the state
  // prompt is added after the command.
  using Handler = std::function<bool(JsonCmd&)>;
  // Adds or replaces the handler of the command `name` in this engine's
  // dispatch table (the way further commands plug in; tests use it too).
  void setHandler(const std::string& name, Handler handler, bool prompt);

  // What "help" tells of a command: its parameters, the states it is accepted
  // in, one line of what it does and an example line.
  struct CommandInfo {
    std::string_view name;
    // Another name of the same command ("c" for "change"); empty when none.
    std::string_view alias;
    std::string_view params;
    std::string_view states;
    std::string_view summary;
    std::string_view example;
  };
  // Every command the engine registers, in the order of its table.
  [[nodiscard]] static const std::vector<CommandInfo>& commandInfos();
  // The entry of `name` (a command or its alias); nullptr when there is none.
  [[nodiscard]] static const CommandInfo* commandInfo(std::string_view name);
  // The names this engine's dispatcher answers, sorted (handlers added by setHandler included).
  [[nodiscard]] std::vector<std::string> commandNames() const;

  [[nodiscard]] const std::string& getState() const { return mState; }
  // A length-first comparison with a state name (the handlers test the state often).
  [[nodiscard]] bool isState(std::string_view state) const { return mState == state; }
  [[nodiscard]] std::int32_t getGameSeed() const { return mGameSeed; }
  [[nodiscard]] std::int32_t getRoundSeed() const { return mRoundSeed; }
  [[nodiscard]] std::int32_t getGameCompleteNum() const { return mGameCompleteNum; }
  [[nodiscard]] CardManager& getCardManager() const { return *mCardManager; }
  [[nodiscard]] PlayerManager& getPlayerManager() const { return *mPlayerManager; }
  [[nodiscard]] const HandHistory& getHandHistory() const { return mHistory; }

  // Writes the whole game into field save1 of record "Save". A failed write is
  // reported in the messages (and fails the "save" command); the game itself is untouched.
  void save();
  // Restores the saved game. On any error in the record nothing of the game
  // in memory changes except what the "init" handler then does (in wait_init
  // it moves to wait_new_game), and the result is nothing. A record the load
  // had to change (a card it does not know left out) is kept aside, and the
  // reply says so. Entries it does not know are kept for the next save.
  std::optional<nlohmann::json> load();

  // The game info of the current state (the end-only fields in round_end and game_end).
  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> createGameInfo() const;
  // The round data of the current round; nothing when no round can be shown
  // (no dealer, fewer than two seats, no seat at the turn).
  [[nodiscard]] std::shared_ptr<RecvDataNewRound> createNewRoundData() const;

 private:
  struct Entry {
    // Shared so that a running handler survives its entry being replaced.
    std::shared_ptr<const Handler> handler;
    bool prompt = false;
  };
  using Member = bool (PokerGameEngine::*)(JsonCmd&);
  // The text form's command: refused unrun when command and parameters exceed MAX_LINE_BYTES.
  JsonCmd recvText(std::string command, std::string_view params);
  struct CommandEntry {
    CommandInfo info;
    Member member;
    bool prompt;
  };
  [[nodiscard]] static const std::vector<CommandEntry>& commandTable();
  void addHandler(std::string_view name, Member member, bool prompt);
  void registerHandlers();

  bool recvInit(JsonCmd& cmd);
  bool recvEnd(JsonCmd& cmd);
  bool canSelect(JsonCmd& cmd);
  bool getCardSuitOrders(JsonCmd& cmd);
  bool getRule(JsonCmd& cmd);
  bool setRule(JsonCmd& cmd);
  bool resetRule(JsonCmd& cmd);
  bool listRule(JsonCmd& cmd);
  bool getSetting(JsonCmd& cmd);
  bool setSetting(JsonCmd& cmd);
  bool resetSetting(JsonCmd& cmd);
  bool listSetting(JsonCmd& cmd);
  bool getExtra(JsonCmd& cmd);
  bool setExtra(JsonCmd& cmd);
  bool resetExtra(JsonCmd& cmd);
  bool listExtra(JsonCmd& cmd);
  bool getScore(JsonCmd& cmd);
  bool setScore(JsonCmd& cmd);
  bool resetScore(JsonCmd& cmd);
  bool listScore(JsonCmd& cmd);
  bool recvNewGame(JsonCmd& cmd);
  bool recvNewRound(JsonCmd& cmd);
  bool recvAnte(JsonCmd& cmd);
  bool recvBettingAction(JsonCmd& cmd);
  bool recvChange(JsonCmd& cmd);
  bool recvGameSkip(JsonCmd& cmd);
  bool canExecute(JsonCmd& cmd);
  bool canPass(JsonCmd& cmd);
  bool getSelectableCards(JsonCmd& cmd);
  bool getNextPlayerRank(JsonCmd& cmd);
  bool getPlayersInfo(JsonCmd& cmd);
  bool sortSelectedCardsBySuit(JsonCmd& cmd);
  bool evaluatePokerHand(JsonCmd& cmd);
  // Two hands of five card strings: the showdown between them in words.
  bool explainShowdown(JsonCmd& cmd);
  bool recvSave(JsonCmd& cmd);
  bool recvLoad(JsonCmd& cmd);
  bool print(JsonCmd& cmd);
  bool printHand(JsonCmd& cmd);
  bool printTe(JsonCmd& cmd);
  bool printRecreateTe(JsonCmd& cmd);

  // The seed parameter, or the clock when there is none, or 0, or no number.
  [[nodiscard]] static std::int32_t readSeed(const JsonCmd& cmd);
  // False (with a message) when "playerNum" would leave fewer than two seats.
  bool checkSeats();
  // Whether a rule value is one a game can hold ("gIm", "ante", "bet"; other keys always are).
  [[nodiscard]] static bool isMoneyRule(std::string_view key, std::int64_t value);
  // False (with the parameter message) when a money rule is beyond what a game can hold.
  bool checkMoneyRules();
  // After a successful "ba" or "change": next seat, next phase or round end.
  void endLoop(JsonCmd& cmd);
  void doRoundEnd();
  // The current seat's cards named by the single parameter; nothing unless
  // exactly one non-empty parameter names held cards (or "pass").
  [[nodiscard]] std::optional<CardList> findCurrentCards(const std::string& text) const;
  [[nodiscard]] std::string printTable() const;
  // The "te"/"rte" printout; false outside wait_change.
  bool printTeText();
  [[nodiscard]] std::string showPlayingPrompt() const;
  [[nodiscard]] nlohmann::json saveTree() const;
  // Restores every field from the tree; false at the first error.
  bool loadTree(const nlohmann::json& tree);
  // No card in two places; in a round, two seats, a dealer and a seat at the turn.
  [[nodiscard]] bool isPlayable() const;

  std::int32_t mGameSeed = 0;
  std::int32_t mRoundSeed = 0;
  std::int32_t mGameCompleteNum = 0;
  std::string mState = STATE_NONE;
  std::unique_ptr<CardManager> mCardManager;
  std::unique_ptr<PlayerManager> mPlayerManager;
  // Records the rounds and games while the "history" option is on.
  HandHistory mHistory;
  // Whether the last save reached the record store.
  bool mSaveWritten = false;
  // The saved game as last loaded or written, entries this program does not know included; null before either.
  nlohmann::json mSavedTree;
  // The envelope being handled; nullptr between commands.
  JsonCmd* mJsonObj = nullptr;
  // Command name -> handler; one entry per command the engine accepts.
  std::unordered_map<std::string, Entry> mHandlers;
  // Handlers replaced during the command in progress, released when it ends.
  std::vector<std::shared_ptr<const Handler>> mRetiredHandlers;
};

}  // namespace poker
