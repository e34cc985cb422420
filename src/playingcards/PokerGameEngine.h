#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "playingcards/json/JsonCmd.h"

namespace poker {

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

  PokerGameEngine();
  PokerGameEngine(const PokerGameEngine&) = delete;
  PokerGameEngine& operator=(const PokerGameEngine&) = delete;

  // The dispatcher: handles `jsonCmd` and returns it with result, engineState,
  // messages, prompts and recvData filled. A command arriving while another is
  // in progress (and not `immediate`) is refused as busy.
  JsonCmd& recvCmd(JsonCmd& jsonCmd);
  // The console's text entry: `params` split at single blanks, sent through
  // recvCmd, messages and prompts printed to the installed EngineConsole with
  // "[e] " and "[eP] ". Does nothing when no console is installed.
  void recvCmdStr(const std::string& command, const std::string& params);
  // Appends `message` to the envelope in progress (dropped between commands).
  void sendCmd(const std::string& message);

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

  [[nodiscard]] const std::string& getState() const { return mState; }
  [[nodiscard]] std::int32_t getGameSeed() const { return mGameSeed; }
  [[nodiscard]] std::int32_t getRoundSeed() const { return mRoundSeed; }
  [[nodiscard]] std::int32_t getGameCompleteNum() const { return mGameCompleteNum; }
  // FIXME: getCardManager() and getPlayerManager() hand out the deck and the
  // seats once CardManager and PlayerManager exist; the engine creates both.

 private:
  struct Entry {
    // Shared so that a running handler survives its entry being replaced.
    std::shared_ptr<const Handler> handler;
    bool prompt = false;
  };
  using Member = bool (PokerGameEngine::*)(JsonCmd&);
  void addHandler(const char* name, Member member, bool prompt);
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
  bool getScore(JsonCmd& cmd);
  bool setScore(JsonCmd& cmd);
  bool resetScore(JsonCmd& cmd);
  bool listScore(JsonCmd& cmd);

  std::int32_t mGameSeed = 0;
  std::int32_t mRoundSeed = 0;
  std::int32_t mGameCompleteNum = 0;
  std::string mState = STATE_NONE;
  // The envelope being handled; nullptr between commands.
  JsonCmd* mJsonObj = nullptr;
  // Command name -> handler; one entry per command the engine accepts.
  std::unordered_map<std::string, Entry> mHandlers;
};

}  // namespace poker
