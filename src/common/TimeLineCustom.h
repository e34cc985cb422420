#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tween/Juggler.h"
#include "tween/Timeline.h"

namespace poker {

// The app's timeline: finished entries are always removed, and on top of the
// ordinary play, pause and time-scale controls it has a hold flag (a held
// timeline ignores startT()), forced completion and re-initialisation, so
// that several callers can fill one shared timeline before it starts.
//
// Made by create(), which attaches it to the frame clock (not owned: the
// timeline plays while its owner keeps it). Unless made paused it plays from
// the next frame on, so fill it in the frame it is made; an empty one then
// completes at once.
class TimeLineCustom : public tween::Timeline {
 public:
  static std::shared_ptr<TimeLineCustom> create(std::string name, Vars vars = {},
                                                tween::Juggler* juggler = &tween::Juggler::main());

  // Only for telling timelines apart in diagnostics.
  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] bool isHeld() const { return mPauseT; }

  // Sets (or, with an empty handler, clears) the "onStart" or "onComplete"
  // handler; false for any other kind.
  bool eventCallback(std::string_view kind, Callback handler);
  // Alias of setTimeScale under the timeline library's usual name.
  void timeScale(double value) { setTimeScale(value); }
  using Timeline::timeScale;

  // Plays from time 0 unless held. Finished entries are gone, so a restart
  // runs only what is still pending or newly placed.
  void startT();
  // Does nothing while the timeline has not advanced (time 0, not finished),
  // so entries placed since the last start stay. Otherwise forces it to
  // complete, removes every entry and clears both handlers. Not blocked by
  // the hold flag.
  void reInit();
  // Moves the playhead to the end at once: pending callbacks run and tweens
  // take their end values in time order, then "onComplete". With `all`, does
  // it again while callbacks have placed new entries.
  void completeForce(bool all = false);
  // Sets the hold flag and pauses.
  void pauseT();
  // Clears the hold flag and plays on from where the timeline stood.
  void resumeT();

 protected:
  TimeLineCustom(std::string name, Vars vars);

 private:
  std::string mName;
  bool mPauseT = false;
};

}  // namespace poker
