/*
 * Runs the get, set, reset and list commands for four stores, Rule, Setting, Extra and Score,
 * through shared templates. A setter first reads its value and, where the store has limits,
 * empties the optional if the value breaks them. setInStore then reports an empty value as a bad
 * parameter, changes the store, writes its record and sends the result. When the write fails the
 * command returns false, but the changed value stays in memory for the rest of the run.
 */
#include "playingcards/PokerGameEngine.h"

// The commands that read, change, reset and list the rules, settings, extra options and statistics.

#include <cmath>

#include "Translate.h"
#include "platform/core/Records.h"
#include "playingcards/json/recvData/RecvDataGetExtra.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/setting/StoreWriteBatch.h"

namespace poker {

namespace {

// Score values are whole numbers a double holds exactly.
constexpr double kMaxWholeReal = 9007199254740992.0;  // 2^53

// Reply cannot be deduced from the arguments, so callers name both types. The value goes out
// twice, as data in the reply and as the store's printed line behind the prefix.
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

// After a store change: false, with notKept(), when its record was not written.
template <class Store>
bool kept(PokerGameEngine& engine, Store& store) {
  if (StoreWriteBatch::writeNow(store)) return true;
  engine.sendCmd(PokerGameEngine::notKeptMessage());
  return false;
}

// Store and Value are deduced from the arguments: Value is double for Score and a 32-bit integer
// for the other stores. The two ids are untranslated message ids, looked up here when a message is
// sent.
template <class Store, class Value>
bool setInStore(JsonCmd& cmd, PokerGameEngine& engine, Store& store, const std::optional<Value>& value,
                const char* successId, const char* failId) {
  // A store change takes exactly a key and a value.
  if (cmd.paramCount() != 2 || !value) {
    engine.sendCmd(_("パラメータ異常"));
    return false;
  }
  const std::string key = cmd.paramText(0);
  // A refused set ends the command before anything is written, and the key is added to the message
  // so the player can see which one failed.
  if (!store.set(key, *value)) {
    engine.sendCmd(_(failId) + key);
    return false;
  }
  // kept has already sent the failure message, so nothing more is sent here. The success line must
  // wait for this check, or it would announce a change that was not saved.
  if (!kept(engine, store)) return false;
  engine.sendCmd(_(successId) + store.print(key));
  return true;
}

}  // namespace

// Reads the record store's last error, so it belongs directly after the failed write, before
// another write can replace the reason. An empty reason gets a general text so that {0} is not
// left blank.
std::string PokerGameEngine::notKeptMessage() {
  std::string why = platform::Records::current().lastWriteError();
  if (why.empty()) why = "the record store refused the write";
  return _("NG,変更を保存できません。この実行の間だけ有効です: {0}", why);
}

bool PokerGameEngine::getRule(JsonCmd& cmd) {
  return getFromStore<Rule, RecvDataGetRule>(cmd, *this, Rule::i(), "Get Rule: ");
}

bool PokerGameEngine::setRule(JsonCmd& cmd) {
  std::optional<std::int32_t> value = cmd.paramInt(1);
  // A value that isMoneyRule turns down is emptied here, so it ends as a bad parameter in
  // setInStore and does not reach the store.
  if (value && !isMoneyRule(cmd.paramText(0), *value)) value.reset();
  return setInStore(cmd, *this, Rule::i(), value, "ルール設定成功！\n", "設定失敗。ルールがありません:");
}

// The reset takes effect in memory first and is then written. The result tells whether the write
// succeeded, and the other three resets work the same way.
bool PokerGameEngine::resetRule(JsonCmd&) {
  Rule::i().resetRule();
  return kept(*this, Rule::i());
}

bool PokerGameEngine::listRule(JsonCmd&) {
  sendCmd(Rule::i().printList());
  return true;
}

bool PokerGameEngine::getSetting(JsonCmd& cmd) {
  return getFromStore<Setting, RecvDataGetSetting>(cmd, *this, Setting::i(), "Get Setting: ");
}

bool PokerGameEngine::setSetting(JsonCmd& cmd) {
  return setInStore(cmd, *this, Setting::i(), cmd.paramInt(1), "設定成功！\n", "設定失敗。Keyがありません:");
}

bool PokerGameEngine::resetSetting(JsonCmd&) {
  Setting::i().resetSetting();
  return kept(*this, Setting::i());
}

bool PokerGameEngine::listSetting(JsonCmd&) {
  sendCmd(Setting::i().printList());
  return true;
}

bool PokerGameEngine::getExtra(JsonCmd& cmd) {
  return getFromStore<Extra, RecvDataGetExtra>(cmd, *this, Extra::i(), "Get Extra: ");
}

bool PokerGameEngine::setExtra(JsonCmd& cmd) {
  std::optional<std::int32_t> value = cmd.paramInt(1);
  // A value the option does not accept is emptied, which also keeps the option from being marked
  // as chosen: value_or(-1) then gives -1 and fails the test for zero or more. An accepted 0
  // passes it.
  if (value && !Extra::i().accepts(cmd.paramText(0), *value)) value.reset();
  // Setting an option to the value it has is still the player's choice.
  if (cmd.paramCount() == 2 && value.value_or(-1) >= 0) Extra::i().markChosen(cmd.paramText(0));
  return setInStore(cmd, *this, Extra::i(), value, "設定成功！\n", "設定失敗。Keyがありません:");
}

bool PokerGameEngine::resetExtra(JsonCmd&) {
  Extra::i().resetExtra();
  return kept(*this, Extra::i());
}

bool PokerGameEngine::listExtra(JsonCmd&) {
  sendCmd(Extra::i().printList());
  return true;
}

bool PokerGameEngine::getScore(JsonCmd& cmd) {
  return getFromStore<Score, RecvDataGetScore>(cmd, *this, Score::i(), "Get Score: ");
}

bool PokerGameEngine::setScore(JsonCmd& cmd) {
  // Statistics hold whole numbers only; anything else is a bad parameter.
  std::optional<double> value = cmd.paramReal(1);
  // 2.5 differs from its truncated 2 and is dropped, while 2^53 itself is still accepted.
  // Not-a-number fails the first test because it is unequal to itself, and infinity fails the
  // second.
  if (value && (*value != std::trunc(*value) || std::fabs(*value) > kMaxWholeReal)) value.reset();
  return setInStore(cmd, *this, Score::i(), value, "設定成功！\n", "設定失敗。Keyがありません:");
}

bool PokerGameEngine::resetScore(JsonCmd&) {
  Score::i().resetScore();
  return kept(*this, Score::i());
}

bool PokerGameEngine::listScore(JsonCmd&) {
  sendCmd(Score::i().printList());
  return true;
}

}  // namespace poker
