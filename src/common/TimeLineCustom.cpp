/*
 * Builds shared timelines on top of tween::Timeline and lets them be held, forced to their end and
 * emptied for reuse. reInit() goes through completeForce(), so leftover work still runs before the
 * entries go. pauseT() and resumeT() switch mPauseT, which startT() obeys.
 */
#include "common/TimeLineCustom.h"

#include <utility>

namespace poker {

namespace {

// Bounds completeForce(true) when callbacks keep placing new entries.
constexpr int MAX_FORCED_ROUNDS = 1000;

tween::Timeline::Vars withRemoval(tween::Timeline::Vars vars) {
  vars.removeFinished = true;
  return vars;
}

}  // namespace

TimeLineCustom::TimeLineCustom(std::string name, Vars vars)
    : tween::Timeline(withRemoval(std::move(vars))), mName(std::move(name)) {}

std::shared_ptr<TimeLineCustom> TimeLineCustom::create(std::string name, Vars vars, tween::Juggler* juggler) {
  // make_shared cannot reach the protected constructor; this local subclass can, and passes the
  // arguments on.
  struct Made : TimeLineCustom {
    Made(std::string n, Vars v) : TimeLineCustom(std::move(n), std::move(v)) {}
  };
  auto timeline = std::make_shared<Made>(std::move(name), std::move(vars));
  timeline->reInit();
  if (juggler != nullptr) juggler->attach(timeline);
  return timeline;
}

bool TimeLineCustom::eventCallback(std::string_view kind, Callback handler) {
  if (kind == "onStart") {
    onStart(std::move(handler));
    return true;
  }
  if (kind == "onComplete") {
    onComplete(std::move(handler));
    return true;
  }
  return false;
}

void TimeLineCustom::startT() {
  if (mPauseT) return;
  restart();
}

void TimeLineCustom::reInit() {
  if (time() == 0 && !isFinished()) return;
  // Completion comes before the clearing, so pending callbacks and the current onComplete handler
  // still run.
  completeForce();
  clear();
  onStart(nullptr);
  onComplete(nullptr);
}

void TimeLineCustom::completeForce(bool all) {
  // A callback may release the last outside owner; this reference keeps the object alive until the
  // loop is done.
  auto keep = shared_from_this();
  jumpToEnd();
  if (!all) return;
  for (int round = 0; round < MAX_FORCED_ROUNDS && !isKilled() && !isFinished(); ++round) {
    // Placing entries reopens a finished timeline, so "not finished" here
    // means callbacks moved the end.
    jumpToEnd();
  }
}

void TimeLineCustom::pauseT() {
  mPauseT = true;
  pause();
}

void TimeLineCustom::resumeT() {
  mPauseT = false;
  play();
}

}  // namespace poker
