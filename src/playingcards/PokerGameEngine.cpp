/*
 * Receives commands as a text line or a JsonCmd, looks up the handler by name, runs it and returns
 * messages, prompts, result and engine state in the same JsonCmd. recvLine splits a line for
 * recvText, which checks its length and hands a JsonCmd to recvCmd, the dispatcher. One static
 * table supplies both the registered handlers and the command descriptions. While a command runs,
 * mJsonObj points at it, which is how sendCmd finds the reply and how a second command is
 * recognised as coming too early. Handlers check mState themselves; the dispatcher does not.
 */
#include "playingcards/PokerGameEngine.h"

// Construction, the command table and the dispatcher.

#include <algorithm>
#include <exception>

#include "Config.h"
#include "Translate.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/EngineConsole.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/json/CommandLine.h"
#include "playingcards/setting/StoreWriteBatch.h"

namespace poker {

namespace {

// Serves the refusal and error paths of recvCmd, where a failing push_back must not replace the
// reply with a new exception.
void appendNoThrow(std::vector<std::string>& list, const std::string& text) noexcept {
  try {
    list.push_back(text);
  } catch (...) {
    // Out of memory: the message is lost, the command still fails cleanly.
  }
}

}  // namespace

// PlayerManager keeps a reference to the CardManager, so mCardManager must be declared before
// mPlayerManager in the class: members are initialised in declaration order, whatever this list
// says, and destroyed in reverse.
PokerGameEngine::PokerGameEngine()
    : mCardManager(std::make_unique<CardManager>()), mPlayerManager(std::make_unique<PlayerManager>(*mCardManager)) {
  registerHandlers();
  mState = STATE_WAIT_INIT;
}

// Defined here because unique_ptr needs CardManager and PlayerManager as complete types to delete
// them.
PokerGameEngine::~PokerGameEngine() = default;

// Adds a command or replaces the one of that name. An empty handler switches the name off: the
// entry stays with a null pointer, which recvCmd answers like an unknown command and commandNames
// leaves out.
void PokerGameEngine::setHandler(const std::string& name, Handler handler, bool prompt) {
  Entry& entry = mHandlers[name];
  // A handler replaced while a command runs may be the one running: keep it
  // until the outermost command is over.
  if (mJsonObj && entry.handler) mRetiredHandlers.push_back(std::move(entry.handler));
  entry = Entry{handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr, prompt};
}

// The lambda holds `this`, so an entry made here is bound to the address of this engine object.
void PokerGameEngine::addHandler(std::string_view name, Member member, bool prompt) {
  setHandler(
      std::string(name), [this, member](JsonCmd& cmd) { return (this->*member)(cmd); }, prompt);
}

// The dispatcher's table: every command once, with what "help" says of it.
const std::vector<PokerGameEngine::CommandEntry>& PokerGameEngine::commandTable() {
  using E = PokerGameEngine;
  using C = PokerCMD;
  // Built once, on the first call. The texts of an entry are name, alias (empty for none),
  // parameters, states, description and example; then come the member to run and whether a prompt
  // follows the reply. The states text is description only: a handler has to enforce its states
  // itself, as recvInit does with checkValidCmd, so a change of states must be made in both
  // places.
  static const std::vector<CommandEntry> table = {
      {{C::RECV_INIT, "", "", "wait_init", "start the engine; it then waits for a new game", "init"},
       &E::recvInit,
       true},
      {{C::RECV_NEW_GAME, "", "[SEED]", "any state but wait_init",
        "start a game at the seats of setting playerNum; no seed or 0: one from the clock", "new_game 42"},
       &E::recvNewGame,
       true},
      {{C::RECV_NEW_ROUND, "", "[SEED]", "wait_new_round, round_end",
        "deal a round: the dealer, the shuffle (no seed or 0: one from the clock), five cards a seat", "new_round 7"},
       &E::recvNewRound,
       true},
      {{C::RECV_ANTE, "", "", "wait_ante", "every seat pays the ante into the pot", "ante"}, &E::recvAnte, true},
      {{C::RECV_BETTING_ACTION, "", "[SEAT ACTION [AMOUNT]]", "wait_betting",
        "the betting move of the seat at the turn: ACTION is fold, check, call, bet, raise or auto; AMOUNT a "
        "whole number for bet and raise (none or 0: the rule's bet); no parameter: the seat's strategy chooses",
        "ba 0 bet 20"},
       &E::recvBettingAction,
       true},
      {{C::RECV_CHANGE, C::RECV_CHANGE_SHORT, "[SEAT CARDS]", "wait_change",
        "the exchange of the seat at the turn: CARDS are cards of its hand (e.g. s01 h13), all, auto, pass, or "
        "nothing to keep all; no parameter: the seat's strategy chooses",
        "c 0 s01 h13"},
       &E::recvChange,
       true},
      {{C::RECV_GAME_SKIP, "", "", "wait_change", "play the rest of the game on auto (after a fold)", "gSkip"},
       &E::recvGameSkip,
       true},
      {{C::RECV_END, "", "", "any state", "end the engine", "end"}, &E::recvEnd, true},
      {{C::CAN_SELECT, "", "[CARD [SELECTION]]", "any state", "whether a card may be selected (always yes)", "cS s01"},
       &E::canSelect,
       false},
      {{C::CAN_EXECUTE, "", "CARDS", "wait_change", "whether the seat at the turn may exchange these cards",
        "cE s01 h13"},
       &E::canExecute,
       false},
      {{C::CAN_PASS, "", "", "wait_change", "whether the seat at the turn may keep all its cards", "cP"},
       &E::canPass,
       false},
      {{C::GET_SELECTABLE_CARDS, "", "CARD [SELECTION]", "wait_change",
        "the cards that go with CARD in an exchange of the seat at the turn", "gSc s01"},
       &E::getSelectableCards,
       false},
      {{C::GET_NEXT_PLAYER_RANK, "", "SEAT IS_NUMBER", "any state",
        "the place a seat would reach (IS_NUMBER true: as a number)", "gNPR 0 true"},
       &E::getNextPlayerRank,
       false},
      {{C::GET_PLAYERS_INFO, "", "[SEAT ...]", "any state", "the seats' names, money and cards (none: all seats)",
        "gpi 0 1"},
       &E::getPlayersInfo,
       false},
      {{C::SORT_SELECTED_CARDS_BY_DISCARD_SUIT, "", "CARDS", "wait_change",
        "cards of the seat at the turn, sorted by rank and suit", "sDs h13 s01"},
       &E::sortSelectedCardsBySuit,
       false},
      {{C::EVALUATE_POKER_HAND, C::EVALUATE_POKER_HAND_SHORT, "[CARDS]", "any state",
        "name the hand of five cards (none: a fixed test hand)", "eval s01 s13 s12 s11 s10"},
       &E::evaluatePokerHand,
       true},
      {{C::EXPLAIN_SHOWDOWN, "", "CARDS CARDS", "any state",
        "what decides between two hands: ten cards, the first five one hand, the rest the other",
        "showdown S01 S13 S12 S11 S10 H02 H03 D04 C05 S06"},
       &E::explainShowdown,
       false},
      {{C::RECV_SAVE, "", "", "any state", "save the game in progress", "save"}, &E::recvSave, true},
      {{C::RECV_LOAD, "", "", "any state", "resume the saved game", "load"}, &E::recvLoad, true},
      {{C::PRINT, "", "", "any state", "print the table: seats, money, bets and the pot", "print"}, &E::print, true},
      {{C::PRINT_HAND, "", "", "any state", "print every seat's hand", "hand"}, &E::printHand, true},
      {{C::PRINT_TE, "", "", "wait_change", "print the hand of the seat at the turn and its exchanges", "te"},
       &E::printTe,
       true},
      {{C::PRINT_RECREATE_TE, "", "", "wait_change", "work out the exchanges again and print them", "rte"},
       &E::printRecreateTe,
       true},
      {{C::GET_RULE, "", "KEY", "any state", "the value of a rule", "getR nR"}, &E::getRule, false},
      {{C::SET_RULE, "", "KEY VALUE", "any state", "change a rule (a whole number)", "setR nR 5"}, &E::setRule, false},
      {{C::RESET_RULE, "", "", "any state", "every rule back to its default", "resetR"}, &E::resetRule, false},
      {{C::LIST_RULE, "", "", "any state", "list the rules", "listR"}, &E::listRule, false},
      {{C::GET_SETTING, "", "KEY", "any state", "the value of a setting", "getS playerNum"}, &E::getSetting, false},
      {{C::SET_SETTING, "", "KEY VALUE", "any state", "change a setting", "setS playerNum 6"}, &E::setSetting, false},
      {{C::RESET_SETTING, "", "", "any state", "every setting back to its default", "resetS"}, &E::resetSetting, false},
      {{C::LIST_SETTING, "", "", "any state", "list the settings", "listS"}, &E::listSetting, false},
      {{C::GET_EXTRA, "", "KEY", "any state", "the value of an extra option (0 or 1)", "getX aidShowdown"},
       &E::getExtra,
       false},
      {{C::SET_EXTRA, "", "KEY VALUE", "any state", "switch an extra option on (1) or off (0)", "setX aidShowdown 1"},
       &E::setExtra,
       false},
      {{C::RESET_EXTRA, "", "", "any state", "every extra option back to off", "resetX"}, &E::resetExtra, false},
      {{C::LIST_EXTRA, "", "", "any state", "list the extra options", "listX"}, &E::listExtra, false},
      {{C::GET_SCORE, "", "KEY", "any state", "one of the statistics", "getSc gCompNum"}, &E::getScore, false},
      {{C::SET_SCORE, "", "KEY VALUE", "any state", "change one of the statistics", "setSc gCompNum 0"},
       &E::setScore,
       false},
      {{C::RESET_SCORE, "", "", "any state", "every statistic back to zero", "resetSc"}, &E::resetScore, false},
      {{C::LIST_SCORE, "", "", "any state", "list the statistics", "listSc"}, &E::listScore, false},
      {{C::GET_CARD_SUITS_ORDERS, "", "", "any state", "the order of the suits", "gcso"}, &E::getCardSuitOrders, false},
  };
  return table;
}

// An alias gets an entry of its own with the same member. Replacing the handler of one name later
// through setHandler therefore leaves the other name as it was.
void PokerGameEngine::registerHandlers() {
  for (const CommandEntry& entry : commandTable()) {
    addHandler(entry.info.name, entry.member, entry.prompt);
    if (!entry.info.alias.empty()) addHandler(entry.info.alias, entry.member, entry.prompt);
  }
}

// The static copy lives until the program ends, which is what lets commandInfo hand out pointers
// into it.
const std::vector<PokerGameEngine::CommandInfo>& PokerGameEngine::commandInfos() {
  static const std::vector<CommandInfo> infos = [] {
    std::vector<CommandInfo> list;
    for (const CommandEntry& entry : commandTable())
      list.push_back(entry.info);
    return list;
  }();
  return infos;
}

// Knows the commands of the static table only, not names added through setHandler; null for any
// other name. The alias test skips empty aliases, since an empty name would otherwise match the
// first command without one.
const PokerGameEngine::CommandInfo* PokerGameEngine::commandInfo(std::string_view name) {
  for (const CommandInfo& info : commandInfos()) {
    if (info.name == name || (!info.alias.empty() && info.alias == name)) return &info;
  }
  return nullptr;
}

// Lists what this engine can run at the moment, aliases included and switched-off names left out.
// Sorting makes the order independent of how mHandlers stores its entries.
std::vector<std::string> PokerGameEngine::commandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : mHandlers) {
    if (entry.handler) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The JsonCmd is request and reply in one. Only a command marked immediate may run inside another;
// it then has its own messages and result, and the outer command continues afterwards.
JsonCmd& PokerGameEngine::recvCmd(JsonCmd& jsonCmd) {
  // The busy message goes to the command already running, not to the refused one, which gets
  // nothing but result false.
  if (!jsonCmd.immediate && mJsonObj) {
    jsonCmd.result = false;
    appendNoThrow(mJsonObj->messages, _("コマンド処理中"));
    return jsonCmd;
  }
  // Remembered so that a nested command can give mJsonObj back to the outer one at the end; null
  // means this is the outermost command.
  JsonCmd* const previous = mJsonObj;
  mJsonObj = &jsonCmd;
  // Most commands log a few lines; one allocation instead of a growing vector.
  if (jsonCmd.messages.capacity() == 0) jsonCmd.messages.reserve(8);
  // Stays false for an unknown command and for too many parameters, as no handler sets it.
  bool result = false;
  {
    // Store writes made by the command go out once, before the reply returns.
    StoreWriteBatch batch;
    // The try block sits inside the scope of the batch, so close() below is reached after a caught
    // exception as well, and writes made before the throw are not left waiting.
    try {
      // Errors found before a handler runs are followed by a prompt too. The parameter limit comes
      // before the lookup, so it holds for unknown commands as well; exactly MAX_PARAMS parameters
      // still pass.
      bool withPrompt = true;
      if (jsonCmd.params.is_array() && jsonCmd.params.size() > MAX_PARAMS) {
        sendCmd(formatText("NG,too many parameters: at most {0} are taken", MAX_PARAMS));
      } else if (auto it = mHandlers.find(jsonCmd.cmd); it != mHandlers.end() && it->second.handler) {
        // Read before the call, because the handler may replace its own entry through setHandler
        // while it runs.
        withPrompt = it->second.prompt;
        // No shared copy on this path: setHandler keeps a replaced handler alive (mRetiredHandlers).
        const Handler& handler = *it->second.handler;
        result = handler(jsonCmd);
      } else {
        sendCmd(_("コマンドエラー！"));
      }
      // Comes after the handler, so the prompt is made from the state the command has left behind.
      if (withPrompt) {
        std::string prompt = showPrompt();
        if (!prompt.empty()) jsonCmd.prompts.push_back(std::move(prompt));
      }
    } catch (const std::exception& e) {
      // The result can already be true here, when the handler succeeded and showPrompt threw. The
      // reply data is dropped because it may be half filled.
      result = false;
      jsonCmd.recvData.reset();
      appendNoThrow(jsonCmd.messages, "internal error in command \"" + jsonCmd.cmd + "\": " + e.what());
    } catch (...) {
      result = false;
      jsonCmd.recvData.reset();
      appendNoThrow(jsonCmd.messages, "internal error in command \"" + jsonCmd.cmd + "\"");
    }
    // The command's own work stands (a round played on); the reply says what was not kept.
    if (!batch.close() && !previous) {
      // close() runs for nested commands too, being the left side of the test, but only the
      // outermost one reports the failure. If even this message cannot be added, the command's
      // result still stands.
      try {
        jsonCmd.messages.push_back(notKeptMessage());
      } catch (...) {
      }
    }
  }
  // Copying the state may need memory. An exception leaving from here would skip the reset of
  // mJsonObj below, and later commands would be refused as if this one were still running.
  try {
    jsonCmd.engineState = mState;
  } catch (...) {
    jsonCmd.engineState.clear();
  }
  jsonCmd.result = result;
  mJsonObj = previous;
  // Only when the outermost command is over can no replaced handler still be executing, so the
  // retired ones are released here and not by a nested command.
  if (!previous && !mRetiredHandlers.empty()) mRetiredHandlers.clear();
  return jsonCmd;
}

// The blank counts only when there are parameters: "new_game" with "42" makes 8 + 1 + 2 = 11
// bytes, "init" alone 4. The check comes before the JsonCmd is built, so a long text is never
// parsed.
JsonCmd PokerGameEngine::recvText(std::string command, std::string_view params) {
  // The line is command, a blank and the parameters.
  if (command.size() + params.size() + (params.empty() ? 0 : 1) > MAX_LINE_BYTES) return refuseLongLine();
  JsonCmd jsonCmd = JsonCmd::createFromText(std::move(command), std::string(params));
  recvCmd(jsonCmd);
  return jsonCmd;
}

// Builds the reply without entering recvCmd: no handler runs, no prompt is made, and the engine
// state is reported unchanged.
JsonCmd PokerGameEngine::refuseLongLine() const {
  JsonCmd refused;
  refused.messages.push_back(formatText("NG,line too long: at most {0} bytes are taken", MAX_LINE_BYTES));
  refused.engineState = mState;
  return refused;
}

JsonCmd PokerGameEngine::recvLine(std::string_view line) {
  // Trimmed first, so blanks at the end of a line do not count towards the limit.
  line = CommandLine::trimEnd(line);
  // A line too long is refused before it is split.
  if (line.size() > MAX_LINE_BYTES) return recvText(std::string(line), {});
  // The parameters are joined again because recvText takes them as one text; it checks the length
  // once more on that form.
  const CommandLine parsed = CommandLine::parse(line);
  return recvText(parsed.command, parsed.joinedParams());
}

void PokerGameEngine::recvCmdStr(const std::string& command, const std::string& params) {
  EngineConsole* console = EngineConsole::current();
  // Without a current console the command is not run at all, so its effects are missing as well as
  // its output.
  if (!console) return;
  for (const auto& line : consoleLines(recvText(command, params)))
    console->print(line);
}

// Messages come first, then prompts, each with its own prefix. Reply data is printed only for a
// successful command that produced neither.
std::vector<std::string> PokerGameEngine::consoleLines(const JsonCmd& cmd) {
  std::vector<std::string> lines;
  lines.reserve(cmd.messages.size() + cmd.prompts.size());
  for (const auto& message : cmd.messages)
    lines.push_back("[e] " + message);
  for (const auto& prompt : cmd.prompts)
    lines.push_back("[eP] " + prompt);
  // A command that has said something needs no closing line. Below this point it was silent, so a
  // failed "getR" becomes "[e] NG,getR failed" and a success without data a plain "[e] OK".
  if (!lines.empty()) return lines;
  if (!cmd.result) {
    lines.push_back("[e] NG," + cmd.cmd + " failed");
  } else if (cmd.recvData) {
    // Bad UTF-8 in a parameter comes back as replacement characters, never an error.
    lines.push_back("[e] OK " + cmd.recvData->to_json().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } else {
    lines.push_back("[e] OK");
  }
  return lines;
}

// Writes to the innermost running command; outside a command there is no reply to hold the message
// and it is dropped.
void PokerGameEngine::sendCmd(std::string message) {
  if (mJsonObj) mJsonObj->messages.push_back(std::move(message));
}

// Compares with a single state. With sendError false it is a silent test; otherwise the reply
// names the current state and the one required.
bool PokerGameEngine::checkValidCmd(std::string_view validState, bool sendError) {
  if (mState == validState) return true;
  if (sendError) {
    sendCmd(formatText("command error. state:{0} enable state:{1}", mState, validState));
  }
  return false;
}

// Leaves STATE_WAIT_INIT, the state set by the constructor. An init repeated in
// STATE_WAIT_NEW_GAME fails the check and changes nothing.
bool PokerGameEngine::recvInit(JsonCmd&) {
  if (!checkValidCmd(STATE_WAIT_INIT)) return false;
  sendCmd(formatText("{0} ver {1}", catalogueText(Config::APP_DISP_NAME), Config::APP_VERSION));
  mState = STATE_WAIT_NEW_GAME;
  return true;
}

// Has no state check, so it works before init and when repeated. The dispatcher keeps accepting
// commands afterwards; those that ask checkValidCmd for another state are refused by it.
bool PokerGameEngine::recvEnd(JsonCmd&) {
  mState = STATE_END;
  sendCmd(_("ENDメッセージを受け取りました。"));
  return true;
}

}  // namespace poker
