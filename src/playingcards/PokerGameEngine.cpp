#include "playingcards/PokerGameEngine.h"

#include <array>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "Config.h"
#include "Translate.h"
#include "playingcards/Card.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/EngineConsole.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/setting/StoreWriteBatch.h"

namespace poker {

namespace {

// Score values are whole numbers a double holds exactly.
constexpr double kMaxWholeReal = 9007199254740992.0;  // 2^53

void appendNoThrow(std::vector<std::string>& list, const std::string& text) noexcept {
  try {
    list.push_back(text);
  } catch (...) {
    // Out of memory: the message is lost, the command still fails cleanly.
  }
}

template <class Store, class Reply>
bool getFromStore(JsonCmd& cmd, PokerGameEngine& engine, Store& store, const char* prefix) {
  if (cmd.paramCount() != 1) return false;
  const std::string key = cmd.paramText(0);
  auto reply = std::make_shared<Reply>();
  reply->value = store.get(key);
  cmd.recvData = std::move(reply);
  engine.sendCmd(prefix + store.print(key));
  return true;
}

template <class Store, class Value>
bool setInStore(JsonCmd& cmd, PokerGameEngine& engine, Store& store, const std::optional<Value>& value,
                const char* successId, const char* failId) {
  const std::string key = cmd.paramText(0);
  if (!value) {
    engine.sendCmd(_("パラメータ異常"));
    return false;
  }
  if (!store.set(key, *value)) {
    engine.sendCmd(_(failId) + key);
    return false;
  }
  engine.sendCmd(_(successId) + store.print(key));
  return true;
}

}  // namespace

PokerGameEngine::PokerGameEngine() {
  // FIXME: creates the CardManager and the PlayerManager here once they exist.
  registerHandlers();
  mState = STATE_WAIT_INIT;
}

void PokerGameEngine::setHandler(const std::string& name, Handler handler, bool prompt) {
  mHandlers[name] = Entry{handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr, prompt};
}

void PokerGameEngine::addHandler(const char* name, Member member, bool prompt) {
  setHandler(
      name, [this, member](JsonCmd& cmd) { return (this->*member)(cmd); }, prompt);
}

void PokerGameEngine::registerHandlers() {
  // The game-flow handlers ("new_game" ... "rte") join this table; until then
  // their names get the unrecognised-command reply.
  addHandler(PokerCMD::RECV_INIT, &PokerGameEngine::recvInit, true);
  addHandler(PokerCMD::RECV_END, &PokerGameEngine::recvEnd, true);
  addHandler(PokerCMD::CAN_SELECT, &PokerGameEngine::canSelect, false);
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
  bool result = false;
  {
    // Store writes made by the command go out once, before the reply returns.
    StoreWriteBatch batch;
    try {
      bool withPrompt = true;
      if (auto it = mHandlers.find(jsonCmd.cmd); it != mHandlers.end() && it->second.handler) {
        withPrompt = it->second.prompt;
        const std::shared_ptr<const Handler> handler = it->second.handler;
        result = (*handler)(jsonCmd);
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
  }
  try {
    jsonCmd.engineState = mState;
  } catch (...) {
    jsonCmd.engineState.clear();
  }
  jsonCmd.result = result;
  mJsonObj = previous;
  return jsonCmd;
}

void PokerGameEngine::recvCmdStr(const std::string& command, const std::string& params) {
  EngineConsole* console = EngineConsole::current();
  if (!console) return;
  JsonCmd jsonCmd = JsonCmd::createFromText(command, params);
  recvCmd(jsonCmd);
  for (const auto& message : jsonCmd.messages)
    console->print("[e] " + message);
  for (const auto& prompt : jsonCmd.prompts)
    console->print("[eP] " + prompt);
}

void PokerGameEngine::sendCmd(const std::string& message) {
  if (mJsonObj) mJsonObj->messages.push_back(message);
}

bool PokerGameEngine::checkValidCmd(std::string_view validState, bool sendError) {
  if (mState == validState) return true;
  if (sendError) {
    const std::array<std::string, 2> args = {mState, std::string(validState)};
    sendCmd(formatText("command error. state:{0} enable state:{1}", args));
  }
  return false;
}

std::string PokerGameEngine::showPrompt() const {
  if (mState == STATE_WAIT_NEW_GAME) return _("ゲーム開始待ち");
  if (mState == STATE_WAIT_NEW_ROUND) return _("ラウンド開始待ち");
  if (mState == STATE_GAME_END) return _("ゲーム終了");
  // FIXME: the prompts of wait_betting, wait_change and round_end are built
  // from the seats, with the game-flow handlers.
  return {};
}

bool PokerGameEngine::recvInit(JsonCmd&) {
  if (!checkValidCmd(STATE_WAIT_INIT)) return false;
  const std::array<std::string, 2> args = {_(Config::APP_DISP_NAME), Config::APP_VERSION};
  sendCmd(formatText("{0} ver {1}", args));
  mState = STATE_WAIT_NEW_GAME;
  return true;
}

bool PokerGameEngine::recvEnd(JsonCmd&) {
  mState = STATE_END;
  sendCmd(_("ENDメッセージを受け取りました。"));
  return true;
}

bool PokerGameEngine::canSelect(JsonCmd& cmd) {
  auto reply = std::make_shared<RecvDataCanSelect>();
  reply->canSelect = true;
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getCardSuitOrders(JsonCmd& cmd) {
  static constexpr std::string_view kSuitLetters = "SHDC";
  auto reply = std::make_shared<RecvDataGetCardSuitOrders>();
  reply->suits = {0, 1, 2, 3};
  std::string letters;
  for (std::int32_t suit : reply->suits)
    letters += kSuitLetters[static_cast<std::size_t>(suit)];
  cmd.recvData = std::move(reply);
  sendCmd("Get Card Suit Order: " + letters);
  return true;
}

bool PokerGameEngine::getRule(JsonCmd& cmd) {
  return getFromStore<Rule, RecvDataGetRule>(cmd, *this, Rule::i(), "Get Rule: ");
}

bool PokerGameEngine::setRule(JsonCmd& cmd) {
  if (cmd.paramCount() != 2) {
    sendCmd(_("パラメータ異常"));
    return false;
  }
  return setInStore(cmd, *this, Rule::i(), cmd.paramInt(1), "ルール設定成功！\n", "設定失敗。ルールがありません:");
}

bool PokerGameEngine::resetRule(JsonCmd&) {
  return Rule::i().resetRule();
}

bool PokerGameEngine::listRule(JsonCmd&) {
  sendCmd(Rule::i().printList());
  return true;
}

bool PokerGameEngine::getSetting(JsonCmd& cmd) {
  return getFromStore<Setting, RecvDataGetSetting>(cmd, *this, Setting::i(), "Get Setting: ");
}

bool PokerGameEngine::setSetting(JsonCmd& cmd) {
  if (cmd.paramCount() != 2) {
    sendCmd(_("パラメータ異常"));
    return false;
  }
  return setInStore(cmd, *this, Setting::i(), cmd.paramInt(1), "設定成功！\n", "設定失敗。Keyがありません:");
}

bool PokerGameEngine::resetSetting(JsonCmd&) {
  return Setting::i().resetSetting();
}

bool PokerGameEngine::listSetting(JsonCmd&) {
  sendCmd(Setting::i().printList());
  return true;
}

bool PokerGameEngine::getScore(JsonCmd& cmd) {
  return getFromStore<Score, RecvDataGetScore>(cmd, *this, Score::i(), "Get Score: ");
}

bool PokerGameEngine::setScore(JsonCmd& cmd) {
  if (cmd.paramCount() != 2) {
    sendCmd(_("パラメータ異常"));
    return false;
  }
  // Statistics hold whole numbers only; anything else is a bad parameter.
  std::optional<double> value = cmd.paramReal(1);
  if (value && (*value != std::trunc(*value) || std::fabs(*value) > kMaxWholeReal)) value.reset();
  return setInStore(cmd, *this, Score::i(), value, "設定成功！\n", "設定失敗。Keyがありません:");
}

bool PokerGameEngine::resetScore(JsonCmd&) {
  return Score::i().resetScore();
}

bool PokerGameEngine::listScore(JsonCmd&) {
  sendCmd(Score::i().printList());
  return true;
}

}  // namespace poker
