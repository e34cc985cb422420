#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "playingcards/json/JsonCmd.h"

namespace poker {

class AnimationManager;
class TableView;

class TimeLineCustom;

// One step of a table animation sequence. The manager runs a list of them in
// order; each reads the sequence's reply, ends at once when the reply is not
// its kind, and otherwise plays a root timeline that ends it when complete.
class AnimationBase {
 public:
  explicit AnimationBase(AnimationManager& manager);
  virtual ~AnimationBase();
  AnimationBase(const AnimationBase&) = delete;
  AnimationBase& operator=(const AnimationBase&) = delete;

  virtual void reset() {}
  virtual void execute() {}
  // The screen has changed size: what the step shows follows it.
  virtual void recalcLayout() {}
  // Tells the manager this step is done; overrides clean up first.
  virtual void end();

 protected:
  // A new root with a 0.02 s spacer, so even an empty root completes through
  // the timeline; with isOnCompleteEnd its completion ends this animation.
  std::shared_ptr<TimeLineCustom> createTimelineRoot(const std::string& name, bool isOnCompleteEnd = true);
  // Re-initialises the shared animation timeline, places the root in it and starts it.
  void playRoot(const std::shared_ptr<TimeLineCustom>& root);

  [[nodiscard]] TableView& table() const;
  [[nodiscard]] const JsonCmd& param() const;
  [[nodiscard]] TimeLineCustom& animationTimeline() const;

  AnimationManager& mManager;

 private:
  // Bumped by every root and every end(): a root that completes after its
  // animation has already ended (forced by a reset) does not end it twice.
  std::uint64_t mRun = 0;
};

}  // namespace poker
