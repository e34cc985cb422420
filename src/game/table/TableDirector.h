#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/CardSets.h"
#include "game/view/ExchangeSelection.h"
#include "game/view/TableAids.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "playingcards/history/RoundLog.h"
#include "playingcards/json/JsonCmd.h"

namespace display {
class TouchEvent;
}

namespace poker {

class AnimationManager;
class BettingButtonManager;
class ButtonManager;
class CardViewManager;
class ChangeButtonManager;
class CoachView;
class EngineClient;
class GameSkipButtonManager;
class PlayerView;
class PlayerViewManager;
class PokerGameEngine;
class TableCoach;
class SideBands;
class TimeLineCustom;

// Plays the table: owns the engine (through its client) and the table's
// views, sends every command, turns each reply into one timeline of
// animation steps, plays the computer seats, opens the human's buttons, skips,
// pauses, saves and loads. The route of a move: a view raises an event, the
// director sends the command, the reply's timeline plays, and where it ends
// the director decides what comes next.
class TableDirector : private TableView, private ExchangeSelection::Host {
 public:
  // One state for the whole table.
  enum class State {
    // No game on the table: before the first load and after disposal.
    ENDED,
    // A reply's timeline (or a computer seat's pause) is playing.
    ANIMATING,
    // The human's buttons are open.
    WAITING_FOR_HUMAN,
    // The rest of the round is fast-forwarded after the human folded.
    SKIPPING,
    PAUSED,
  };

  // What the scene around the table hears of it.
  struct SceneHooks {
    // A round is about to be laid out / has its round label: the promotion line follows it.
    std::function<void()> roundStarting;
    std::function<void()> roundLaidOut;
    // The score screen was asked for from the game's result.
    std::function<void()> showScore;
  };

  static constexpr double SKIP_TIME_SCALE = 10000;
  static constexpr int SKIP_DELAY_MS = 50;
  // The computer seats' thinking pause, in seconds at speed 100.
  static constexpr double CPU_PAUSE = 0.5;

  // `stage.root`, `layer`, `area` and `buttonTemplate` are the scene's; the
  // director fills in the timelines and the human's input. Sends "init".
  TableDirector(TableStage stage, SceneHooks hooks);
  ~TableDirector() override;
  TableDirector(const TableDirector&) = delete;
  TableDirector& operator=(const TableDirector&) = delete;

  // Makes the card views on timers and, when they are done, loads the saved game.
  void start(std::function<void()> onReady = nullptr);

  // The game.
  bool load();
  // Only after the first load and before disposal.
  void save();
  void newGame();
  void onNextGame();
  void onNextRound();
  // The waiting seat's move: a betting action or the exchange (cards, "all", "auto", "auto pass").
  void move(const std::string& move);

  // Closes the human's buttons without a move.
  void closeHumanInput();
  void pause();
  void resume();
  // Back on screen: the settings again and the human's open turn shown anew.
  void show();
  void updateSetting();
  void recalcLayout();
  // A touch on the game layer or the background: resumes a pause, feeds the exchange selection.
  void touch(const display::TouchEvent& touch);
  // A developer console line that is no console command.
  void consoleLine(const std::string& command, const std::string& params);
  void dispose();

  [[nodiscard]] State state() const { return mState; }
  [[nodiscard]] HumanInput humanInput() const;
  [[nodiscard]] bool isSkipping() const;
  // The first load has run: from then on the table may save.
  [[nodiscard]] bool isLoaded() const { return mLoaded; }
  // The human has folded and may skip the rest of the round.
  [[nodiscard]] bool getHumanPlayerComplete() const;
  [[nodiscard]] const std::string& getEngineState() const;
  [[nodiscard]] PokerGameEngine& getGameEngine() const;
  [[nodiscard]] EngineClient& client() const { return *mClient; }

  // The views, for the scene and for tests.
  [[nodiscard]] PlayerViewManager& getPlayerViewManager() const { return *mSeats; }
  [[nodiscard]] CardViewManager& getCardViewManager() const { return *mCards; }
  [[nodiscard]] AnimationManager& getAnimationManager() const { return *mAnimations; }
  [[nodiscard]] BettingButtonManager& getBettingButtonManager() const { return *mBettingButtons; }
  [[nodiscard]] ChangeButtonManager& getChangeButtonManager() const { return *mChangeButtons; }
  [[nodiscard]] GameSkipButtonManager& getGameSkipButtonManager() const { return *mSkipButtons; }
  [[nodiscard]] SideBands& getSideBands() const { return *mBands; }
  [[nodiscard]] ExchangeSelection& getExchangeSelection() const { return *mSelection; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getUITimeline() const { return mUITimeline; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getMainTimeline() const { return mMainTimeline; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getAnimationTimeline() const;
  [[nodiscard]] const TableEvents& getEvents() const { return mEvents; }
  [[nodiscard]] TableCoach& getCoach() const { return *mCoach; }
  [[nodiscard]] CoachView& getCoachView() const { return *mCoachView; }

 private:
  // The cards' pictures come from the chosen set; the cards shown take them at once.
  void useCardSet(card_sets::Choice choice);
  [[nodiscard]] card_sets::Choice chosenCardSet() const;
  // The timelines a reply can start; each has its steps and what follows it.
  enum class Timeline { ROUND_START, PHASE_START, ANTE, BET, CHANGE, MOVE_END };

  // What moves the state; `change` is the one place it moves.
  enum class Change { RESET, PLAY, WAIT_FOR_HUMAN, SKIP, SKIP_OVER, PAUSE, RESUME, END };
  void change(Change what);
  // The state a pause holds, or the state itself.
  [[nodiscard]] State liveState() const { return mState == State::PAUSED ? mResumeTo : mState; }
  void play(Timeline timeline, const JsonCmd& reply);
  void played(Timeline timeline, const JsonCmd& reply);
  void newRound(const JsonCmd& reply);
  void nextTurn(const JsonCmd& reply);
  void turnOf(const JsonCmd& reply);
  void reset(bool endEngine = true);
  void rebuildTable(const JsonCmd& reply);
  void openHumanInput();
  bool autoPass();
  void offerSkip();
  void skip();
  void endSkip();
  void setTimeScales(double value);
  void showCurrentButtons();
  // The round label keeps off the human's buttons while they are shown.
  void placeButtonRow();
  // The human's own aids at their turn: the costs on the buttons and their stake.
  void showTurnAids(PlayerView& human);
  // The human's hand name above the fan, when that aid is on.
  void showOwnHand();
  // Fetches the showdown's words for the banner when the round has ended.
  void readShowdown();
  // A reply as its timeline starts (or the round's end), told in the side band's log.
  void logReply(const JsonCmd& reply, bool roundEnd);
  void wireEvents();

  // TableView
  [[nodiscard]] PlayerViewManager& seats() const override { return *mSeats; }
  [[nodiscard]] CardViewManager& cards() const override { return *mCards; }
  [[nodiscard]] const TableStage& stage() const override { return mStage; }
  [[nodiscard]] const TableEvents& events() const override { return mEvents; }
  [[nodiscard]] const TableAids& aids() const override { return mAids; }
  [[nodiscard]] const std::string& showdownWords() const override { return mShowdown.words; }
  [[nodiscard]] const std::vector<std::string>& showdownCards() const override { return mShowdown.decidingCards; }
  void moveShown() override { offerSkip(); }
  void showdown() override { endSkip(); }
  void gameOver() override;

  // ExchangeSelection::Host
  [[nodiscard]] bool canSelect(const std::string& card, const std::string& selection) override;
  [[nodiscard]] std::vector<std::string> selectableCards(const std::optional<std::string>& card,
                                                         const std::string& selection) override;
  [[nodiscard]] std::optional<std::vector<std::string>> sortBySuit(const std::string& selection) override;
  [[nodiscard]] bool quickSelect() const override;
  [[nodiscard]] bool isButtonArea(display::Point global) const override;

  // The card set the cards were last given.
  card_sets::Choice mCardSet;
  // The settings the table plays by, read from the store by updateSetting.
  struct Settings {
    bool autoPass = false;
    bool gameSkip = false;
    bool quickSelect = true;
  };

  TableStage mStage;
  SceneHooks mHooks;
  TableEvents mEvents;
  std::unique_ptr<EngineClient> mClient;
  std::shared_ptr<TimeLineCustom> mMainTimeline;
  std::shared_ptr<TimeLineCustom> mUITimeline;
  std::unique_ptr<CardViewManager> mCards;
  std::unique_ptr<PlayerViewManager> mSeats;
  std::unique_ptr<ExchangeSelection> mSelection;
  std::unique_ptr<BettingButtonManager> mBettingButtons;
  std::unique_ptr<ChangeButtonManager> mChangeButtons;
  std::unique_ptr<GameSkipButtonManager> mSkipButtons;
  std::unique_ptr<AnimationManager> mAnimations;
  std::unique_ptr<CoachView> mCoachView;
  std::unique_ptr<TableCoach> mCoach;
  std::unique_ptr<SideBands> mBands;
  RoundLog mLog;
  Settings mSettings;
  TableAids mAids;
  // Read from the engine when a round ends with that aid on.
  struct {
    std::string words;
    std::vector<std::string> decidingCards;
  } mShowdown;
  State mState = State::ENDED;
  // The state a pause returns to.
  State mResumeTo = State::ENDED;
  // The button set open while waiting for the human.
  HumanInput mInput = HumanInput::NONE;
  bool mLoaded = false;
  std::uint64_t mSkipTimer = 0;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poker
