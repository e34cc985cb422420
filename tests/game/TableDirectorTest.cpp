/*
 * Checks that the director's single state follows a table through the deal, a human turn, a pause,
 * a skip and the showdown, and that a disposed table no longer saves. Each test enters a table
 * through the fixture, acts on the scene or the director, and reads state() and humanInput() at
 * once or after stepping frames.
 */
#include "game/table/TableDirector.h"

#include "game/GameScene.h"
#include "game/TableFixture.h"
#include "playingcards/PokerGameEngine.h"

namespace {

using poker::HumanInput;
using poker::PokerGameEngine;
using State = poker::TableDirector::State;

class TableDirectorTest : public TableFixture {};

TEST_F(TableDirectorTest, OneStateFollowsTheTableThroughATurnAPauseASkipAndTheShowdown) {
  // Stored before the table is entered; the fold further down relies on it to lead into SKIPPING.
  storeSettings({{"skipG", 1}});
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  auto& director = scene->director();
  scene->onNew(false);
  EXPECT_EQ(director.state(), State::ANIMATING) << "the deal";
  ASSERT_TRUE(runUntil([&] { return director.state() == State::WAITING_FOR_HUMAN; }));
  EXPECT_EQ(director.humanInput(), HumanInput::BETTING);

  scene->pause();
  EXPECT_EQ(director.state(), State::PAUSED);
  EXPECT_EQ(director.humanInput(), HumanInput::BETTING) << "a pause keeps the turn open";
  scene->pause();
  scene->resume();
  EXPECT_EQ(director.state(), State::WAITING_FOR_HUMAN) << "one resume ends any number of pauses";

  director.move("fold");
  EXPECT_EQ(director.state(), State::ANIMATING) << "the move closes the buttons at once";
  EXPECT_EQ(director.humanInput(), HumanInput::NONE);
  ASSERT_TRUE(runUntil([&] { return director.state() == State::SKIPPING; }, 1));
  scene->pause();
  EXPECT_TRUE(director.isSkipping()) << "a pause holds the skip";
  scene->resume();
  ASSERT_TRUE(runUntil([&] { return director.getEngineState() == PokerGameEngine::STATE_ROUND_END; }, 3));
  EXPECT_TRUE(runUntil([&] { return director.state() == State::ANIMATING; }, 3)) << "the showdown ends the skip";
}

TEST_F(TableDirectorTest, ADisposedTableHasEndedAndSavesNothing) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  auto& director = scene->director();
  scene->dispose();
  EXPECT_EQ(director.state(), State::ENDED);
  EXPECT_EQ(director.humanInput(), HumanInput::NONE);
  // The record is emptied first, so a save field found afterwards could have come from this save()
  // alone.
  platform::Records::current().write(PokerGameEngine::SAVE_RECORD, nlohmann::json::object());
  director.save();
  EXPECT_FALSE(platform::Records::current().read(PokerGameEngine::SAVE_RECORD).contains(PokerGameEngine::SAVE_FIELD));
}

}  // namespace
