#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tween/Animation.h"

namespace tween {

// Settings of a new timeline.
struct TimelineVars {
  bool paused = false;
  // Entries are taken out as soon as they finish; the end then moves back
  // to the end of what is still pending.
  bool removeFinished = false;
  double timeScale = 1;
  Animation::Callback onStart = nullptr;
  Animation::Callback onComplete = nullptr;
};

// A timeline of entries, each placed at a start time in the timeline's own
// time: tweens, other timelines (which run in this one's time, scaled by
// their own time scale), and callbacks (run once when the playhead reaches
// them).
//
// Time order is exact: however far one step goes (a long frame, a high time
// scale, jumpToEnd()), every start, end and callback in between runs once, in
// the order of their times at any depth of nesting; entries at the same time
// run in the order they were placed. A callback may place entries, clear,
// restart or kill the timeline that runs it; a step that finds its timeline
// cleared, restarted or killed stops at once.
//
//   auto tl = Timeline::create({.removeFinished = true});
//   tl->add(Tween::create(card, 0.5, Ease::quartOut)->to(getX, setX, 100));
//   tl->addCallback([] { playSound(); });   // after the move
//   tl->insert(otherTimeline, 0.1);          // nested, starts at 0.1 s
//   juggler.add(tl);                         // the frame clock plays it
class Timeline : public Animation {
 public:
  using Vars = TimelineVars;

  static std::shared_ptr<Timeline> create(Vars vars = {});
  ~Timeline() override;

  // Places at the current end; the entry's own delay comes on top.
  void add(std::shared_ptr<Animation> entry);
  // Places at `time` (plus the entry's delay).
  void insert(std::shared_ptr<Animation> entry, double time = 0);
  void addCallback(Callback fn);
  void insertCallback(Callback fn, double time);
  // An entry placed in another timeline leaves it first.
  bool remove(const std::shared_ptr<Animation>& entry);
  // Removes every entry without running anything.
  void clear();

  [[nodiscard]] double duration() const override;
  [[nodiscard]] std::size_t entryCount() const { return mEntries.size(); }
  // Entries that have not finished yet.
  [[nodiscard]] bool hasPending() const;

  // Handlers run when the playhead leaves 0 and when it reaches the end.
  void onStart(Callback fn) { mOnStart = std::move(fn); }
  void onComplete(Callback fn) { mOnComplete = std::move(fn); }

  [[nodiscard]] bool removesFinished() const { return mRemoveFinished; }
  void setRemoveFinished(bool on) { mRemoveFinished = on; }

 protected:
  explicit Timeline(Vars vars);

  void renderTo(double t) override;
  [[nodiscard]] double nextEventAfter(double t) const override;
  void rewind() override;

 private:
  void place(std::shared_ptr<Animation> entry, double position);
  // Keeps entries sorted by start time; equal starts stay in placing order.
  void reposition(Animation* entry);
  void detach(Animation* entry);
  [[nodiscard]] bool hasDueUnstarted(double t) const;
  // Renders every due entry at own time t; false if interrupted.
  bool renderEntries(double t, std::uint64_t epoch);

  std::vector<std::shared_ptr<Animation>> mEntries;
  Callback mOnStart;
  Callback mOnComplete;
  bool mRemoveFinished = false;
  // Set when an entry is placed, so a step renders once more at its time.
  bool mPlaced = false;

  friend class Animation;
};

}  // namespace tween
