#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/SaveField.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <set>
#include <unordered_map>

#include "Config.h"
#include "Translate.h"
#include "common/Common.h"
#include "common/Rand.h"
#include "common/gettext/CatalogueText.h"
#include "common/gettext/GetText.h"
#include "platform/core/Clock.h"
#include "platform/core/Records.h"
#include "playingcards/Card.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/EngineConsole.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerHand.h"
#include "playingcards/json/JsonRead.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataCanExecute.h"
#include "playingcards/json/recvData/RecvDataCanPass.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataGameSkip.h"
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"
#include "playingcards/json/recvData/RecvDataGetNextPlayerRank.h"
#include "playingcards/json/recvData/RecvDataGetPlayersInfo.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/RecvDataNewGame.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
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

// One placeholder argument of a prompt line as a view: texts pass through
// without a copy, numbers are written into the argument's own buffer.
class PromptArg {
 public:
  PromptArg(std::string_view text) : mView(text) {}
  PromptArg(const std::string& text) : mView(text) {}
  PromptArg(const char* text) : mView(text ? std::string_view(text) : std::string_view()) {}
  // Whole numbers as std::to_string writes them, flags as "true" and "false".
  template <class T>
  requires std::is_integral_v<T> PromptArg(T number) {
    if constexpr (std::is_same_v<T, bool>) {
      mView = number ? "true" : "false";
    } else {
      const auto end = std::to_chars(mDigits.data(), mDigits.data() + mDigits.size(), number).ptr;
      mView = std::string_view(mDigits.data(), static_cast<std::size_t>(end - mDigits.data()));
    }
  }
  PromptArg(const PromptArg&) = delete;
  PromptArg& operator=(const PromptArg&) = delete;
  [[nodiscard]] std::string_view view() const { return mView; }

 private:
  std::array<char, 24> mDigits{};
  std::string_view mView;
};

// text with its placeholders filled by args, added to the end of out.
template <class... A>
void appendArgs(std::string& out, std::string_view text, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    out += text;
  } else {
    const PromptArg parts[] = {PromptArg(args)...};
    std::array<std::string_view, sizeof...(A)> views;
    for (std::size_t i = 0; i < views.size(); ++i)
      views[i] = parts[i].view();
    appendFormatText(out, text, std::span<const std::string_view>(views));
  }
}

// A prompt line from a text looked up once per catalogue: the prompts are
// built after every move and repeat the same few texts.
template <class... A>
void addLine(std::string& out, const CatalogueText& id, const A&... args) {
  if (!out.empty()) out += '\n';
  appendArgs(out, id.text(), args...);
}

// The catalogue text of id as a view (no copy), and with its placeholders filled.
std::string_view tr(std::string_view id) {
  return GetText::i().text(id);
}
template <class... A>
std::string tr(std::string_view id, const A&... args) {
  const std::string_view text = tr(id);
  std::string out;
  out.reserve(text.size() + 16);
  appendArgs(out, text, args...);
  return out;
}
// A prompt line: the catalogue text of id, its placeholders filled, after a line break unless first.
template <class... A>
void addLine(std::string& out, std::string_view id, const A&... args) {
  if (!out.empty()) out += '\n';
  appendArgs(out, tr(id), args...);
}

// The texts of the prompts of the playing states.
const CatalogueText kPromptBettingRound("ベッティングラウンド: {0}回目");
const CatalogueText kPromptTurn("{0}(id:{1})の順番");
const CatalogueText kPromptFoldCheckBet("フォールド、チェック、ベットしてください");
const CatalogueText kPromptFoldCallRaise("フォールド、コール、レイズしてください");
const CatalogueText kPromptFoldCall("フォールド、コールしてください");
const CatalogueText kPromptChangeRound("交換ラウンド");
const CatalogueText kPromptEnterChange("交換するカードを入力してください");
// The message of every move that passes the turn on.
const CatalogueText kNextTurn("次の順番.");

std::vector<std::string> cardStrings(const CardList& cards) {
  std::vector<std::string> out;
  out.reserve(cards.size());
  for (const auto& card : cards)
    out.push_back(card->print());
  return out;
}

std::string joinNumbers(const std::vector<std::int32_t>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ' ';
    Common::appendNumber(out, numbers[i]);
  }
  return out;
}

// A flag parameter: a boolean, a non-zero number, or the text "true" or a non-zero integer.
bool readFlag(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string() && value.get_ref<const std::string&>() == "true") return true;
  const auto number = JsonRead::toReal(value);
  return number && *number != 0.0;
}

bool isStateName(const std::string& state) {
  return Common::checkValidState(state, PokerGameEngine::STATE_WAIT_INIT, PokerGameEngine::STATE_WAIT_NEW_GAME,
                                 PokerGameEngine::STATE_WAIT_NEW_ROUND, PokerGameEngine::STATE_WAIT_ANTE,
                                 PokerGameEngine::STATE_WAIT_BETTING, PokerGameEngine::STATE_WAIT_CHANGE,
                                 PokerGameEngine::STATE_ROUND_END, PokerGameEngine::STATE_GAME_END,
                                 PokerGameEngine::STATE_END);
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
      if (auto it = mHandlers.find(jsonCmd.cmd); it != mHandlers.end() && it->second.handler) {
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

void PokerGameEngine::recvCmdStr(const std::string& command, const std::string& params) {
  if (!EngineConsole::current()) return;
  JsonCmd jsonCmd = JsonCmd::createFromText(command, params);
  recvCmd(jsonCmd);
  EngineConsole::printReply(jsonCmd);
}

void PokerGameEngine::sendCmd(std::string message) {
  if (mJsonObj) mJsonObj->messages.push_back(std::move(message));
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
  if (isState(STATE_WAIT_NEW_GAME)) return _("ゲーム開始待ち");
  if (isState(STATE_WAIT_NEW_ROUND)) return _("ラウンド開始待ち");
  if (isState(STATE_GAME_END)) return _("ゲーム終了");
  return showPlayingPrompt();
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

std::int32_t PokerGameEngine::readSeed(const JsonCmd& cmd) {
  if (const auto seed = cmd.paramInt(0); seed && *seed != 0) return *seed;
  // Wraps to 32 bits, as the seed is a signed 32-bit value.
  return static_cast<std::int32_t>(platform::Clock::current().millis());
}

bool PokerGameEngine::checkSeats() {
  const std::int32_t wanted = Setting::i().get(Setting::PLAYER_NUM);
  // createPlayers keeps the table as it is for a count below 2.
  if (wanted >= 2 || mPlayerManager->getPlayersNum() >= 2) return true;
  const std::array<std::string, 1> args = {std::to_string(wanted)};
  sendCmd(formatText("NG,a game needs at least 2 seats (setting playerNum is {0})", args));
  return false;
}

bool PokerGameEngine::recvNewGame(JsonCmd& cmd) {
  if (isState(STATE_WAIT_INIT)) {
    sendCmd(_("Initしてください"));
    return false;
  }
  mGameSeed = readSeed(cmd);
  Rand::srand(mGameSeed);
  mPlayerManager->createPlayers(Setting::i().get(Setting::PLAYER_NUM));
  sendCmd(tr("プレイヤー作成完了! game seed:{0}", mGameSeed));
  mPlayerManager->resetGame();
  mCardManager->resetGame();
  mState = STATE_WAIT_NEW_ROUND;
  auto reply = std::make_shared<RecvDataNewGame>();
  reply->gameSeed = mGameSeed;
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::recvNewRound(JsonCmd& cmd) {
  if (!isState(STATE_ROUND_END) && !checkValidCmd(STATE_WAIT_NEW_ROUND)) return false;
  if (!checkSeats()) return false;
  mState = STATE_WAIT_NEW_ROUND;
  PlayerManager& players = *mPlayerManager;
  players.createPlayers(Setting::i().get(Setting::PLAYER_NUM));
  sendCmd(tr("プレイヤー作成完了! game seed:{0}", mGameSeed));
  mCardManager->resetRound();
  players.resetRound();
  players.incrementRoundCounter();
  sendCmd(tr("ラウンド:{0} スタート", players.getRoundCounter()));
  players.updateDealerPlayer();
  const Player* dealer = players.getDealerPlayer();
  if (dealer == nullptr) {
    sendCmd("NG,no dealer could be chosen");
    return false;
  }
  sendCmd(tr("ディーラー決定！ id:{0}", dealer->getId()));
  mRoundSeed = readSeed(cmd);
  Rand::srand(mRoundSeed);
  mCardManager->initStockCards(Rule::i().get(Rule::JOKER_NUM));
  mCardManager->dealToPlayerAll();
  players.doCalcHand();
  sendCmd(tr("カード配り完了！ round seed:{0}", mRoundSeed));
  players.startAnteRound();
  sendCmd(tr("アンティ開始！ round seed:{0}", mRoundSeed));
  mState = STATE_WAIT_ANTE;
  cmd.recvData = createNewRoundData();
  sendCmd(printTable());
  return true;
}

bool PokerGameEngine::recvAnte(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_ANTE)) return false;
  PlayerManager& players = *mPlayerManager;
  players.doAnte();
  const std::int32_t ante = Rule::i().get(Rule::ANTE);
  sendCmd(tr("アンティ完了！ ante:{0} bot:{1}", ante, players.getBot()));
  if (Rule::i().get(Rule::BETTING_ROUND_NUM) == Rule::BETTING_ROUND_NUM_ONE_AFTER_CHANGE) {
    players.startChangeRound();
    mState = STATE_WAIT_CHANGE;
  } else {
    players.startBettingRound();
    mState = STATE_WAIT_BETTING;
  }
  auto reply = std::make_shared<RecvDataAnte>();
  reply->anteScore = ante;
  reply->gameInfo = createGameInfo();
  reply->gameInfo->gameScoreList = players.getScoreList(false);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::recvBettingAction(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_BETTING)) return false;
  if (!mPlayerManager->doBettingAction(cmd)) return false;
  endLoop(cmd);
  return true;
}

bool PokerGameEngine::recvChange(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE)) return false;
  if (!mPlayerManager->doChange(cmd)) return false;
  endLoop(cmd);
  return true;
}

void PokerGameEngine::endLoop(JsonCmd& cmd) {
  PlayerManager& players = *mPlayerManager;
  const std::int64_t bettingRounds = Rule::i().get(Rule::BETTING_ROUND_NUM);
  if (players.nextTurn() != nullptr) {
    sendCmd(std::string(kNextTurn.text()));
  } else if (isState(STATE_WAIT_BETTING)) {
    if (!players.isFoldOver() && players.getBettingRoundCounter() < bettingRounds) {
      players.startChangeRound();
      mState = STATE_WAIT_CHANGE;
    } else {
      doRoundEnd();
    }
  } else if (players.getBettingRoundCounter() < std::llabs(bettingRounds)) {
    players.startBettingRound();
    mState = STATE_WAIT_BETTING;
  } else {
    doRoundEnd();
  }
  std::shared_ptr<RecvDataSubGameInfo> info = createGameInfo();
  if (auto* bet = dynamic_cast<RecvDataBettingAction*>(cmd.recvData.get())) {
    bet->gameInfo = std::move(info);
  } else if (auto* change = dynamic_cast<RecvDataChange*>(cmd.recvData.get())) {
    change->gameInfo = std::move(info);
  }
}

void PokerGameEngine::doRoundEnd() {
  PlayerManager& players = *mPlayerManager;
  players.doRoundEnd();
  players.updateRoundScore();
  if (Rule::i().get(Rule::ROUND_NUM) <= players.getRoundCounter()) {
    mState = STATE_GAME_END;
    players.updateRank();
    players.updateGameScore();
  } else {
    mState = STATE_ROUND_END;
  }
  sendCmd(printTable());
}

bool PokerGameEngine::recvGameSkip(JsonCmd& cmd) {
  const bool immediate = cmd.immediate;
  nlohmann::json params = std::move(cmd.params);
  cmd.immediate = true;
  cmd.params = nlohmann::json::array();
  bool result = false;
  for (int i = 0; i < GAME_SKIP_MAX && isState(STATE_WAIT_CHANGE); ++i) {
    cmd.cmd = PokerCMD::RECV_CHANGE;
    recvCmd(cmd);
    if (isState(STATE_GAME_END)) {
      auto reply = std::make_shared<RecvDataGameSkip>();
      if (cmd.recvData) reply->gameInfo = cmd.recvData->getGameInfo();
      cmd.recvData = std::move(reply);
      result = true;
      break;
    }
    // A refused exchange would be refused again: stop rather than repeat it.
    if (!cmd.result) break;
  }
  cmd.immediate = immediate;
  cmd.params = std::move(params);
  return result;
}

std::optional<CardList> PokerGameEngine::findCurrentCards(const std::string& text) const {
  const Player* current = mPlayerManager->getCurrentPlayer();
  if (current == nullptr || text.empty()) return std::nullopt;
  return CardManager::findCardsFromString(text, current->getCards());
}

bool PokerGameEngine::canExecute(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE, false) || cmd.paramCount() != 1) return false;
  auto cards = findCurrentCards(cmd.paramText(0));
  if (!cards) return false;
  CardManager::sortCards(*cards);
  auto reply = std::make_shared<RecvDataCanExecute>();
  reply->canExecute = CardManager::matchCardsFromDiscardableCardsLists(&*cards).has_value();
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::canPass(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE, false)) return false;
  auto reply = std::make_shared<RecvDataCanPass>();
  reply->canPass = CardManager::matchCardsFromDiscardableCardsLists(&Card::getPathCards()).has_value();
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getSelectableCards(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE) || cmd.paramCount() == 0) return false;
  const std::string first = cmd.paramText(0);
  std::string text;
  if (cmd.paramCount() == 2) {
    text = cmd.paramText(1);
    if (!first.empty()) {
      if (!text.empty()) text += ' ';
      text += first;
    }
  } else {
    text = first;
  }
  const auto cards = findCurrentCards(text);
  if (!cards) return false;
  auto reply = std::make_shared<RecvDataGetSelectableCards>();
  reply->cards = cardStrings(*cards);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getNextPlayerRank(JsonCmd& cmd) {
  if (cmd.paramCount() != 2) return false;
  const auto id = cmd.paramInt(0);
  if (!id || *id < 0) return false;
  auto reply = std::make_shared<RecvDataGetNextPlayerRank>();
  reply->rank = mPlayerManager->getNextPlayerRank(mPlayerManager->getPlayerById(*id), readFlag(cmd.param(1)));
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getPlayersInfo(JsonCmd& cmd) {
  auto reply = std::make_shared<RecvDataGetPlayersInfo>();
  reply->players = mPlayerManager->getPlayersInf(cmd.params);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::sortSelectedCardsBySuit(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE) || cmd.paramCount() != 1) return false;
  auto cards = findCurrentCards(cmd.paramText(0));
  if (!cards) return false;
  CardManager::sortCards(*cards);
  auto reply = std::make_shared<RecvDataSortSelectedCardsBySuit>();
  reply->cards = cardStrings(*cards);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::evaluatePokerHand(JsonCmd& cmd) {
  std::string text;
  for (std::size_t i = 0; i < cmd.paramCount(); ++i) {
    if (i > 0) text += ' ';
    text += cmd.paramText(i);
  }
  if (text.empty()) text = EVAL_DEFAULT_HAND;
  PokerHand hand;
  hand.calcByCardsStr(text);
  sendCmd(hand.printPokerHand());
  return true;
}

bool PokerGameEngine::recvSave(JsonCmd&) {
  save();
  return mSaveWritten;
}

bool PokerGameEngine::recvLoad(JsonCmd& cmd) {
  if (!load()) return false;
  auto roundData = createNewRoundData();
  if (!roundData) return false;
  auto reply = std::make_shared<RecvDataLoad>();
  reply->roundData = std::move(roundData);
  cmd.recvData = std::move(reply);
  return true;
}

std::string PokerGameEngine::printTable() const {
  std::string out(tr("場札の情報\n"));
  out += mCardManager->print();
  return out;
}

bool PokerGameEngine::print(JsonCmd&) {
  sendCmd(printTable());
  return false;
}

bool PokerGameEngine::printHand(JsonCmd&) {
  sendCmd(_("ハンド情報\n") + mPlayerManager->printHands());
  return false;
}

bool PokerGameEngine::printTeText() {
  if (!checkValidCmd(STATE_WAIT_CHANGE)) return false;
  const Player* current = mPlayerManager->getCurrentPlayer();
  if (current == nullptr) return false;
  sendCmd(current->getName() + ": " + _("持っているカード\n") + CardManager::printCards(current->getCards()) + "\n");
  return true;
}

bool PokerGameEngine::printTe(JsonCmd&) {
  printTeText();
  return false;
}

bool PokerGameEngine::printRecreateTe(JsonCmd&) {
  return printTeText();
}

std::shared_ptr<RecvDataSubGameInfo> PokerGameEngine::createGameInfo() const {
  const PlayerManager& players = *mPlayerManager;
  auto info = std::make_shared<RecvDataSubGameInfo>();
  info->isPokerRoundStart = players.getIsRoundStart();
  info->bettingRoundCounter = players.getBettingRoundCounter();
  info->lastBettedPlayerId = players.getLastBettedPlayerId();
  info->canCheckAction = players.canCheckAction();
  info->canRaiseAction = players.canRaiseAction();
  info->bot = players.getBot();
  const Player* current = players.getCurrentPlayer();
  info->turnId = current ? current->getId() : players.getTurnId();
  const bool gameEnd = isState(STATE_GAME_END);
  if (!gameEnd && !isState(STATE_ROUND_END)) return info;
  info->winnerListIds = players.getWinnerPlayerIds();
  info->roundScoreList = players.getScoreList(true);
  info->gameScoreList = players.getScoreList(false);
  info->winnerScore = players.getWinnerScore();
  if (gameEnd) {
    info->rankIds = players.getRankIds();
    info->gameScoreListByRank = players.getGameScoreByRank();
  }
  info->handNameList = players.getHandNames();
  info->hilightCardsList = players.getHilightCardsList();
  if (const Player* human = players.getHumanPlayer()) info->totalScore = human->getGameScore();
  const Score& score = Score::i();
  info->totalScoreBest = score.get(Score::MAX_GAME_SCORE);
  info->isTotalScoreUpdating = score.get(Score::IS_GAME_SCORE_UPDATING) != 0;
  info->currentFirstRenzokuNum = static_cast<std::int32_t>(score.get(Score::CURRENT_FIRST_RENZOKU_NUM));
  return info;
}

std::shared_ptr<RecvDataNewRound> PokerGameEngine::createNewRoundData() const {
  const PlayerManager& players = *mPlayerManager;
  const Player* dealer = players.getDealerPlayer();
  if (dealer == nullptr || players.getPlayersNum() < 2) return nullptr;
  auto data = std::make_shared<RecvDataNewRound>();
  data->gameCompleteNum = mGameCompleteNum;
  data->roundSeed = mRoundSeed;
  data->jokerNum = mCardManager->getJokerNum();
  data->roundNum = players.getRoundCounter();
  data->totalRoundNum = Rule::i().get(Rule::ROUND_NUM);
  data->dealerId = dealer->getId();
  data->players = players.getPlayersInf();
  data->gameInfo = createGameInfo();
  return data;
}

std::string PokerGameEngine::showPlayingPrompt() const {
  const PlayerManager& players = *mPlayerManager;
  const Player* current = players.getCurrentPlayer();
  std::string out;
  out.reserve(160);
  if (isState(STATE_WAIT_BETTING)) {
    addLine(out, kPromptBettingRound, players.getBettingRoundCounter());
    if (current) addLine(out, kPromptTurn, current->getName(), current->getId());
    if (players.canCheckAction()) {
      addLine(out, kPromptFoldCheckBet);
    } else if (players.canRaiseAction()) {
      addLine(out, kPromptFoldCallRaise);
    } else {
      addLine(out, kPromptFoldCall);
    }
  } else if (isState(STATE_WAIT_CHANGE)) {
    addLine(out, kPromptChangeRound);
    if (current) {
      addLine(out, kPromptTurn, current->getName(), current->getId());
      if (current->isHuman()) addLine(out, kPromptEnterChange);
    }
  } else if (isState(STATE_ROUND_END)) {
    addLine(out, "ラウンド終了");
    addLine(out, "勝者: ");
    for (const std::int32_t id : players.getWinnerPlayerIds()) {
      const Player* winner = players.getPlayerById(id);
      const std::string texts[] = {std::to_string(id), winner ? winner->getName() : std::string()};
      appendFormatText(out, tr("id:{0} {1} "), texts);
    }
    out += "winner score: ";
    out += std::to_string(players.getWinnerScore());
    addLine(out, "ラウンドスコア: {0}", joinNumbers(players.getScoreList(true)));
    addLine(out, "ゲームスコア: {0}", joinNumbers(players.getScoreList(false)));
  }
  return out;
}

nlohmann::json PokerGameEngine::saveTree() const {
  return {{"mState", mState},
          {"mGameSeed", mGameSeed},
          {"mRoundSeed", mRoundSeed},
          {"mGameCompleteNum", mGameCompleteNum},
          {"mCardManager", mCardManager->save()},
          {"mPlayerManager", mPlayerManager->save()},
          {"Card", Card::save()}};
}

void PokerGameEngine::save() {
  platform::Records& records = platform::Records::current();
  nlohmann::json record = records.read(SAVE_RECORD);
  if (!record.is_object()) record = nlohmann::json::object();
  record[SAVE_FIELD] = saveTree();
  mSaveWritten = records.write(SAVE_RECORD, record);
  if (!mSaveWritten) sendCmd("NG,the saved game could not be written");
}

bool PokerGameEngine::loadTree(const nlohmann::json& tree) {
  if (!tree.is_object()) return false;
  const auto state = tree.find("mState");
  if (state == tree.end() || !state->is_string() || !isStateName(state->get_ref<const std::string&>())) return false;
  mState = state->get<std::string>();
  if (!SaveField::readInt(tree, "mGameSeed", mGameSeed) || !SaveField::readInt(tree, "mRoundSeed", mRoundSeed) ||
      !SaveField::readInt(tree, "mGameCompleteNum", mGameCompleteNum)) {
    return false;
  }
  const auto players = tree.find("mPlayerManager");
  if (players == tree.end() || !mPlayerManager->load(*players)) return false;
  const auto card = tree.find("Card");
  if (card == tree.end() || !card->is_object()) return false;
  Card::load(*card);
  const auto cards = tree.find("mCardManager");
  if (cards == tree.end() || !mCardManager->load(*cards)) return false;
  return isPlayable();
}

bool PokerGameEngine::isPlayable() const {
  const PlayerManager& players = *mPlayerManager;
  // Every card is in one place at most: a record that says otherwise is corrupt.
  std::set<const Card*> seen;
  const auto unique = [&seen](const CardList& cards) {
    for (const auto& card : cards) {
      if (!seen.insert(card.get()).second) return false;
    }
    return true;
  };
  if (!unique(mCardManager->getStockCards()) || !unique(mCardManager->getUsedCards())) return false;
  for (const auto& player : players.getPlayers()) {
    if (!unique(player->getCards())) return false;
  }
  const bool inRound = Common::checkValidState(mState, STATE_WAIT_ANTE, STATE_WAIT_BETTING, STATE_WAIT_CHANGE,
                                               STATE_ROUND_END, STATE_GAME_END);
  if (!inRound) return true;
  if (players.getPlayersNum() < 2 || players.getDealerPlayer() == nullptr) return false;
  const bool acting = Common::checkValidState(mState, STATE_WAIT_BETTING, STATE_WAIT_CHANGE);
  return !acting || players.getCurrentPlayer() != nullptr;
}

std::optional<nlohmann::json> PokerGameEngine::load() {
  // A record that cannot be used must not leave a half-restored game behind.
  const nlohmann::json before = saveTree();
  const nlohmann::json record = platform::Records::current().read(SAVE_RECORD);
  const auto tree = record.is_object() ? record.find(SAVE_FIELD) : record.end();
  bool loaded = false;
  try {
    loaded = record.is_object() && tree != record.end() && loadTree(*tree);
  } catch (const std::exception&) {
    loaded = false;
  }
  if (loaded) return *tree;
  loadTree(before);
  JsonCmd none;
  recvInit(none);
  return std::nullopt;
}

}  // namespace poker
