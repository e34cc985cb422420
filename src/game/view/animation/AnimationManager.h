#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "playingcards/json/JsonCmd.h"

namespace poker {

class AnimationBase;
class AnteActionAnimation;
class BettingActionAnimation;
class ChangeActionAnimation;
class DealAnimation;
class GameEndAnimation;
class RoundEndAnimation;
class RoundSkipAnimation;
class RoundStartAnimation;
class StartAnimation;
class TableView;
class TimeLineCustom;

// Runs one reply's timeline: a list of table animations one after another
// against the reply, then a continuation with that reply, one frame later
// through its end timeline. While a list runs, a further list is refused.
class AnimationManager {
 public:
  using Callback = std::function<void(const JsonCmd&)>;
  using List = std::vector<AnimationBase*>;

  // The table may be null where no animation reads it (tests of the sequencing).
  explicit AnimationManager(TableView* table);
  ~AnimationManager();
  AnimationManager(const AnimationManager&) = delete;
  AnimationManager& operator=(const AnimationManager&) = delete;

  // False, and nothing runs, while another list is running.
  bool execute(List animations, const JsonCmd& param, Callback callback);
  // The current step is done: start the next one, or place the continuation.
  void end();
  void reset();
  void pause();
  void resume();
  void completeForce();
  void timeScale(double value);
  // The titles, the next-round button and the result popup follow a resize.
  void recalcLayout();

  [[nodiscard]] TableView& table() const { return *mTable; }
  [[nodiscard]] const JsonCmd& param() const { return mParam; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& animationTimeline() const { return mAnimationTimeline; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& endTimeline() const { return mEndTimeline; }
  // A sequence is running (its list is present, possibly empty).
  [[nodiscard]] bool isRunning() const { return mAnimations.has_value(); }
  [[nodiscard]] bool isConpleteForcing() const { return mIsConpleteForcing; }
  [[nodiscard]] AnimationBase* currentAnimation() const { return mCurrentAnimation; }

  [[nodiscard]] RoundStartAnimation* roundStartAnimation() const { return mRoundStartAnimation.get(); }
  [[nodiscard]] DealAnimation* dealAnimation() const { return mDealAnimation.get(); }
  [[nodiscard]] StartAnimation* startAnimation() const { return mStartAnimation.get(); }
  [[nodiscard]] AnteActionAnimation* anteActionAnimation() const { return mAnteActionAnimation.get(); }
  [[nodiscard]] ChangeActionAnimation* changeActionAnimation() const { return mChangeActionAnimation.get(); }
  [[nodiscard]] BettingActionAnimation* bettingActionAnimation() const { return mBettingActionAnimation.get(); }
  [[nodiscard]] RoundEndAnimation* roundEndAnimation() const { return mRoundEndAnimation.get(); }
  [[nodiscard]] GameEndAnimation* gameEndAnimation() const { return mGameEndAnimation.get(); }
  [[nodiscard]] RoundSkipAnimation* roundSkipAnimation() const { return mRoundSkipAnimation.get(); }

 private:
  void doEnd(const JsonCmd& param, const Callback& callback);
  // Every step the manager holds.
  [[nodiscard]] List steps() const;

  TableView* mTable;
  std::optional<List> mAnimations;
  JsonCmd mParam;
  Callback mCallback;
  AnimationBase* mCurrentAnimation = nullptr;
  bool mIsConpleteForcing = false;
  std::shared_ptr<TimeLineCustom> mAnimationTimeline;
  std::shared_ptr<TimeLineCustom> mEndTimeline;

  std::unique_ptr<RoundStartAnimation> mRoundStartAnimation;
  std::unique_ptr<DealAnimation> mDealAnimation;
  std::unique_ptr<StartAnimation> mStartAnimation;
  std::unique_ptr<AnteActionAnimation> mAnteActionAnimation;
  std::unique_ptr<ChangeActionAnimation> mChangeActionAnimation;
  std::unique_ptr<BettingActionAnimation> mBettingActionAnimation;
  std::unique_ptr<RoundEndAnimation> mRoundEndAnimation;
  std::unique_ptr<GameEndAnimation> mGameEndAnimation;
  std::unique_ptr<RoundSkipAnimation> mRoundSkipAnimation;
};

}  // namespace poker
