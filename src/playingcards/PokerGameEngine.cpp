#include "playingcards/PokerGameEngine.h"

// Construction, the command table and the dispatcher.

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

void appendNoThrow(std::vector<std::string>& list, const std::string& text) noexcept {
  try {
    list.push_back(text);
  } catch (...) {
    // Out of memory: the message is lost, the command still fails cleanly.
  }
}

}  // namespace

PokerGameEngine::PokerGameEngine()
    : mCardManager(std::make_unique<CardManager>()), mPlayerManager(std::make_unique<PlayerManager>(*mCardManager)) {
  registerHandlers();
  mState = STATE_WAIT_INIT;
}

PokerGameEngine::~PokerGameEngine() = default;

void PokerGameEngine::setHandler(const std::string& name, Handler handler, bool prompt) {
  Entry& entry = mHandlers[name];
  // A handler replaced while a command runs may be the one running: keep it
  // until the outermost command is over.
  if (mJsonObj && entry.handler) mRetiredHandlers.push_back(std::move(entry.handler));
  entry = Entry{handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr, prompt};
}

void PokerGameEngine::addHandler(const char* name, Member member, bool prompt) {
  setHandler(
      name, [this, member](JsonCmd& cmd) { return (this->*member)(cmd); }, prompt);
}

void PokerGameEngine::registerHandlers() {
  addHandler(PokerCMD::RECV_INIT, &PokerGameEngine::recvInit, true);
  addHandler(PokerCMD::RECV_NEW_GAME, &PokerGameEngine::recvNewGame, true);
  addHandler(PokerCMD::RECV_NEW_ROUND, &PokerGameEngine::recvNewRound, true);
  addHandler(PokerCMD::RECV_ANTE, &PokerGameEngine::recvAnte, true);
  addHandler(PokerCMD::RECV_BETTING_ACTION, &PokerGameEngine::recvBettingAction, true);
  addHandler(PokerCMD::RECV_CHANGE, &PokerGameEngine::recvChange, true);
  addHandler(PokerCMD::RECV_CHANGE_SHORT, &PokerGameEngine::recvChange, true);
  addHandler(PokerCMD::RECV_GAME_SKIP, &PokerGameEngine::recvGameSkip, true);
  addHandler(PokerCMD::RECV_END, &PokerGameEngine::recvEnd, true);
  addHandler(PokerCMD::CAN_SELECT, &PokerGameEngine::canSelect, false);
  addHandler(PokerCMD::CAN_EXECUTE, &PokerGameEngine::canExecute, false);
  addHandler(PokerCMD::CAN_PASS, &PokerGameEngine::canPass, false);
  addHandler(PokerCMD::GET_SELECTABLE_CARDS, &PokerGameEngine::getSelectableCards, false);
  addHandler(PokerCMD::GET_NEXT_PLAYER_RANK, &PokerGameEngine::getNextPlayerRank, false);
  addHandler(PokerCMD::GET_PLAYERS_INFO, &PokerGameEngine::getPlayersInfo, false);
  addHandler(PokerCMD::SORT_SELECTED_CARDS_BY_DISCARD_SUIT, &PokerGameEngine::sortSelectedCardsBySuit, false);
  addHandler(PokerCMD::EVALUATE_POKER_HAND, &PokerGameEngine::evaluatePokerHand, true);
  addHandler(PokerCMD::EVALUATE_POKER_HAND_SHORT, &PokerGameEngine::evaluatePokerHand, true);
  addHandler(PokerCMD::RECV_SAVE, &PokerGameEngine::recvSave, true);
  addHandler(PokerCMD::RECV_LOAD, &PokerGameEngine::recvLoad, true);
  addHandler(PokerCMD::PRINT, &PokerGameEngine::print, true);
  addHandler(PokerCMD::PRINT_HAND, &PokerGameEngine::printHand, true);
  addHandler(PokerCMD::PRINT_TE, &PokerGameEngine::printTe, true);
  addHandler(PokerCMD::PRINT_RECREATE_TE, &PokerGameEngine::printRecreateTe, true);
  addHandler(PokerCMD::GET_RULE, &PokerGameEngine::getRule, false);
  addHandler(PokerCMD::SET_RULE, &PokerGameEngine::setRule, false);
  addHandler(PokerCMD::RESET_RULE, &PokerGameEngine::resetRule, false);
  addHandler(PokerCMD::LIST_RULE, &PokerGameEngine::listRule, false);
  addHandler(PokerCMD::GET_SETTING, &PokerGameEngine::getSetting, false);
  addHandler(PokerCMD::SET_SETTING, &PokerGameEngine::setSetting, false);
  addHandler(PokerCMD::RESET_SETTING, &PokerGameEngine::resetSetting, false);
  addHandler(PokerCMD::LIST_SETTING, &PokerGameEngine::listSetting, false);
  addHandler(PokerCMD::GET_SCORE, &PokerGameEngine::getScore, false);
  addHandler(PokerCMD::SET_SCORE, &PokerGameEngine::setScore, false);
  addHandler(PokerCMD::RESET_SCORE, &PokerGameEngine::resetScore, false);
  addHandler(PokerCMD::LIST_SCORE, &PokerGameEngine::listScore, false);
  addHandler(PokerCMD::GET_CARD_SUITS_ORDERS, &PokerGameEngine::getCardSuitOrders, false);
}

JsonCmd& PokerGameEngine::recvCmd(JsonCmd& jsonCmd) {
  if (!jsonCmd.immediate && mJsonObj) {
    jsonCmd.result = false;
    appendNoThrow(mJsonObj->messages, _("コマンド処理中"));
    return jsonCmd;
  }
  JsonCmd* const previous = mJsonObj;
  mJsonObj = &jsonCmd;
  // Most commands log a few lines; one allocation instead of a growing vector.
  if (jsonCmd.messages.capacity() == 0) jsonCmd.messages.reserve(8);
  bool result = false;
  {
    // Store writes made by the command go out once, before the reply returns.
    StoreWriteBatch batch;
    try {
      bool withPrompt = true;
      if (jsonCmd.params.is_array() && jsonCmd.params.size() > MAX_PARAMS) {
        sendCmd(formatText("NG,too many parameters: at most {0} are taken", MAX_PARAMS));
      } else if (auto it = mHandlers.find(jsonCmd.cmd); it != mHandlers.end() && it->second.handler) {
        withPrompt = it->second.prompt;
        // No shared copy on this path: setHandler keeps a replaced handler alive (mRetiredHandlers).
        const Handler& handler = *it->second.handler;
        result = handler(jsonCmd);
      } else {
        sendCmd(_("コマンドエラー！"));
      }
      if (withPrompt) {
        std::string prompt = showPrompt();
        if (!prompt.empty()) jsonCmd.prompts.push_back(std::move(prompt));
      }
    } catch (const std::exception& e) {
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
      try {
        jsonCmd.messages.push_back(notKeptMessage());
      } catch (...) {
      }
    }
  }
  try {
    jsonCmd.engineState = mState;
  } catch (...) {
    jsonCmd.engineState.clear();
  }
  jsonCmd.result = result;
  mJsonObj = previous;
  if (!previous && !mRetiredHandlers.empty()) mRetiredHandlers.clear();
  return jsonCmd;
}

JsonCmd PokerGameEngine::recvText(std::string command, std::string_view params) {
  // The line is command, a blank and the parameters.
  if (command.size() + params.size() + (params.empty() ? 0 : 1) > MAX_LINE_BYTES) return refuseLongLine();
  JsonCmd jsonCmd = JsonCmd::createFromText(std::move(command), std::string(params));
  recvCmd(jsonCmd);
  return jsonCmd;
}

JsonCmd PokerGameEngine::refuseLongLine() const {
  JsonCmd refused;
  refused.messages.push_back(formatText("NG,line too long: at most {0} bytes are taken", MAX_LINE_BYTES));
  refused.engineState = mState;
  return refused;
}

JsonCmd PokerGameEngine::recvLine(std::string_view line) {
  line = CommandLine::trimEnd(line);
  // A line too long is refused before it is split.
  if (line.size() > MAX_LINE_BYTES) return recvText(std::string(line), {});
  const CommandLine parsed = CommandLine::parse(line);
  return recvText(parsed.command, parsed.joinedParams());
}

void PokerGameEngine::recvCmdStr(const std::string& command, const std::string& params) {
  EngineConsole* console = EngineConsole::current();
  if (!console) return;
  for (const auto& line : consoleLines(recvText(command, params)))
    console->print(line);
}

std::vector<std::string> PokerGameEngine::consoleLines(const JsonCmd& cmd) {
  std::vector<std::string> lines;
  lines.reserve(cmd.messages.size() + cmd.prompts.size());
  for (const auto& message : cmd.messages)
    lines.push_back("[e] " + message);
  for (const auto& prompt : cmd.prompts)
    lines.push_back("[eP] " + prompt);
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

void PokerGameEngine::sendCmd(std::string message) {
  if (mJsonObj) mJsonObj->messages.push_back(std::move(message));
}

bool PokerGameEngine::checkValidCmd(std::string_view validState, bool sendError) {
  if (mState == validState) return true;
  if (sendError) {
    sendCmd(formatText("command error. state:{0} enable state:{1}", mState, validState));
  }
  return false;
}

bool PokerGameEngine::recvInit(JsonCmd&) {
  if (!checkValidCmd(STATE_WAIT_INIT)) return false;
  sendCmd(formatText("{0} ver {1}", catalogueText(Config::APP_DISP_NAME), Config::APP_VERSION));
  mState = STATE_WAIT_NEW_GAME;
  return true;
}

bool PokerGameEngine::recvEnd(JsonCmd&) {
  mState = STATE_END;
  sendCmd(_("ENDメッセージを受け取りました。"));
  return true;
}

}  // namespace poker
