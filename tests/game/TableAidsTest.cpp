// The table aids that act on a tap: the fold question and the sorted fan.
#include <algorithm>

#include "common/TimeLineCustom.h"
#include "game/TableSceneFixture.h"
#include "game/view/ExchangeSelection.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "playingcards/Card.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/util/Common.h"
#include "widgets/Popup.h"

namespace {

using poker::BettingButtonManager;
using poker::Extra;

// Each aid is switched through Extra before the table opens; the checks then read the buttons, the
// card views and the engine behind them.
class TableAidsTest : public TableSceneFixture {
 protected:
  static void setAid(const char* key, int value) { Extra::i().set(key, value); }
  // The betting set opened as the game info says, at the human's turn.
  BettingButtonManager& openBetting(int lastBettedPlayerId, bool canCheck) {
    auto& set = table()->director().getBettingButtonManager();
    set.hide();
    harness->wait(0.5);
    // The info goes straight to the button set, so a test picks the situation without playing up
    // to it; the engine's own betting state is left as it is. The set is hidden first and each
    // move gets half a second to finish, so that taps land on buttons at rest.
    auto info = std::make_shared<poker::RecvDataSubGameInfo>();
    info->lastBettedPlayerId = lastBettedPlayerId;
    info->canCheckAction = canCheck;
    set.setGameInfo(info);
    set.show();
    harness->wait(0.5);
    return set;
  }
  // A two-seat game saved at the human's betting turn after it put money in
  // and the other seat raised; the human's stake in that betting round, or 0.
  static int saveAfterARaise() {
    // Plays on an engine of its own, apart from the table's, and leaves the result as a save for
    // the table to open. A result of 0 means that a command was refused, an unexpected state came
    // up or the limit of 50 turns ran out; the caller checks for it.
    poker::PokerGameEngine engine;
    auto send = [&](const std::string& cmd, const nlohmann::json& params = nullptr) {
      return sendTo(engine, cmd, params);
    };
    send("init");
    send("new_game");
    send("new_round");
    send("ante");
    const auto& players = engine.getPlayerManager();
    for (int guard = 0; guard < 50; ++guard) {
      const int turn = players.getCurrentPlayer() ? players.getCurrentPlayer()->getId() : -1;
      if (engine.getState() == poker::PokerGameEngine::STATE_WAIT_CHANGE) {
        if (!send("change", nlohmann::json::array({turn, "auto pass"})).result) return 0;
        continue;
      }
      if (engine.getState() != poker::PokerGameEngine::STATE_WAIT_BETTING) return 0;
      const int stake = players.getHumanPlayer()->getCurrentBet();
      // A turn with nothing staked is not enough: the human must have paid in first, so play goes
      // on until the turn returns with a stake above 0.
      if (turn == 0 && stake > 0) return send("save").result ? stake : 0;
      bool moved = false;
      // Tries the strongest action first. Once one is accepted, the || skips the send, so a turn
      // makes one move: if raise is refused, bet is tried, then call.
      for (const char* action : {"raise", "bet", "call"})
        moved = moved || send("ba", nlohmann::json::array({turn, action})).result;
      if (!moved) return 0;
    }
    return 0;
  }
  [[nodiscard]] bool humanFolded() const {
    const auto* human = table()->director().getGameEngine().getPlayerManager().getHumanPlayer();
    // No human player reads as not folded.
    return human && human->isFold();
  }
};

TEST_F(TableAidsTest, FoldAsksFirstOnlyWhileACheckIsFreeAndOnlyWithTheAidOn) {
  setAid(Extra::AID_CONFIRM_FOLD, 1);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));

  // Cancel keeps the turn open and sends nothing.
  auto& set = openBetting(-1, true);
  harness->tapOn(*set.button(BettingButtonManager::FOLD));
  // Holding the pointer lets the popup be checked after the set has dropped it.
  auto question = set.foldQuestion();
  ASSERT_TRUE(question);
  EXPECT_TRUE(question->isShownOnTop());
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::BETTING);
  ASSERT_TRUE(question->cancelButton());
  harness->tapOn(*question->cancelButton());
  EXPECT_FALSE(set.foldQuestion());
  EXPECT_FALSE(question->isShownOnTop());
  EXPECT_FALSE(humanFolded());
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::BETTING);

  // After a bet the check is not free: no question.
  openBetting(1, false);
  harness->tapOn(*set.button(BettingButtonManager::FOLD));
  EXPECT_FALSE(set.foldQuestion());
  EXPECT_TRUE(humanFolded());
}

TEST_F(TableAidsTest, FoldQuestionOkFoldsAndTheAidOffFoldsAtOnce) {
  for (const int aid : {1, 0}) {
    SCOPED_TRACE(aid);
    setAid(Extra::AID_CONFIRM_FOLD, aid);
    auto scene = openTable();
    ASSERT_TRUE(scene);
    // The first pass ends with a folded human, so each pass begins a new game.
    scene->director().newGame();
    ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
    auto& set = openBetting(-1, true);
    harness->tapOn(*set.button(BettingButtonManager::FOLD));
    if (aid) {
      ASSERT_TRUE(set.foldQuestion());
      EXPECT_FALSE(humanFolded());
      harness->tapOn(*set.foldQuestion()->okButton());
      EXPECT_FALSE(set.foldQuestion());
    }
    EXPECT_FALSE(set.foldQuestion());
    EXPECT_TRUE(humanFolded());
  }
}

TEST_F(TableAidsTest, SortMovesTheCardViewsIntoRankOrderAndLeavesTheEnginesHand) {
  setAid(Extra::AID_SORT, 1);
  // Puts the exchange ahead of the betting, so the human's exchange turn is reached without a bet.
  setRule(poker::Rule::BETTING_ROUND_NUM, poker::Rule::BETTING_ROUND_NUM_ONE_AFTER_CHANGE);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
  auto& bar = scene->director().getChangeButtonManager();
  ASSERT_TRUE(bar.sortButton());
  EXPECT_TRUE(shown(bar.sortButton().get()));

  // A reference to the live hand, while the strings below are a copy; comparing them at the end
  // shows whether the sort touched the engine.
  const auto& engineHand = scene->director().getGameEngine().getPlayerManager().getHumanPlayer()->getCards();
  const auto before = poker::Card::getCardStringArray(engineHand);
  // A raised card stays raised where the sort puts it.
  tapHumanCard(0);
  runUntil([] { return !table()->director().getAnimationTimeline()->hasPending(); }, 2);
  // The view itself is kept, not its index, because the sort changes its place in the list.
  const auto raised = human()->getCards()[0];
  harness->tapOn(*bar.sortButton());
  runUntil([] { return !table()->director().getAnimationTimeline()->hasPending(); }, 2);

  const auto& views = human()->getCards();
  ASSERT_EQ(views.size(), 5u);
  auto rank = [](const poker::CardView& v) {
    // The ace counts as 14 and the joker as 0: "H01" gives 1 and so 14, "S13" gives 13, and a
    // joker goes to the right end.
    const int n = v.mCardStr[0] == 'J' ? 0 : std::stoi(v.mCardStr.substr(1));
    return n == 1 ? 14 : n;
  };
  for (std::size_t i = 1; i < views.size(); ++i) {
    // Equal ranks may stand in either order, but the positions must rise strictly.
    EXPECT_GE(rank(*views[i - 1]), rank(*views[i])) << views[i - 1]->mCardStr << " before " << views[i]->mCardStr;
    EXPECT_LT(views[i - 1]->x(), views[i]->x()) << "moved along the fan";
  }
  EXPECT_TRUE(isRaised(*raised));
  EXPECT_EQ(poker::Card::getCardStringArray(engineHand), before);
}

TEST_F(TableAidsTest, TheHumansStakeStaysInSightAtTheirTurnOnlyWithTheAidOn) {
  for (const int aid : {1, 0}) {
    SCOPED_TRACE(aid);
    freshStart();
    setSetting(poker::Setting::PLAYER_NUM, 2);
    setRule(poker::Rule::RAISE_NUM, 3);
    setAid(Extra::AID_AMOUNTS, aid);
    // The seat count and the raise limit are set before this engine plays, and the save is written
    // before the table opens and goes on from it.
    const int stake = saveAfterARaise();
    ASSERT_GT(stake, 0);
    auto scene = openTable();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
    auto& bet = human()->getBetView();
    // Without the aid the turn hides the seat's bet, as the plain table does.
    ASSERT_EQ(shown(&bet), aid == 1);
    if (!aid) continue;
    EXPECT_EQ(bet.text()->text(), poker::Common::getCommaNumber(stake));
    // All bounds are asked for against nullptr, so the rectangles share one coordinate space and
    // can be compared.
    const auto at = bet.text()->getBounds(nullptr);
    EXPECT_FALSE(at.intersects(human()->getPlayerInfoView().getBounds(nullptr))) << "beside the name panel";
    auto& buttons = scene->director().getBettingButtonManager();
    for (const auto i : {BettingButtonManager::FOLD, BettingButtonManager::CALL, BettingButtonManager::RAISE}) {
      if (!shown(buttons.button(i).get())) continue;
      EXPECT_FALSE(at.intersects(buttons.button(i)->getBounds(nullptr))) << i;
    }
  }
}

}  // namespace
