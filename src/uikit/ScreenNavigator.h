#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "tween/Juggler.h"
#include "uikit/Control.h"

namespace uikit {

// Shows one screen at a time out of screens registered by id. A screen's
// events can lead to other screens: the navigator listens to them on the
// screen and shows the screen the event names. Moves between screens slide
// as a stack: a screen not in the history slides in from the right while the
// one left slides out to the left; going back to a screen of the history
// slides the other way and forgets what came after it. The first screen
// shown appears without a slide when skipTransitionForFirstScreen is on.
// A slide starts one frame after the call: that frame builds and draws the
// new screen out of view, so the moving frames have nothing new to make.
//
// Events: "transitionStart", "transitionComplete" (data: the id shown),
// "change" (data: the id, as soon as the active screen changed).
class ScreenNavigator : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  static constexpr const char* TRANSITION_START = "transitionStart";
  static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";

  struct Item {
    std::shared_ptr<display::DisplayObject> screen;
    // Event type raised by the screen -> id of the screen to show.
    std::map<std::string, std::string> events;
  };

  explicit ScreenNavigator(std::shared_ptr<const Theme> theme = nullptr);
  ~ScreenNavigator() override;

  void addScreen(const std::string& id, Item item);
  void removeScreen(const std::string& id);
  [[nodiscard]] bool hasScreen(const std::string& id) const { return mItems.count(id) != 0; }
  [[nodiscard]] std::shared_ptr<display::DisplayObject> getScreen(const std::string& id) const;
  [[nodiscard]] std::vector<std::string> screenIDs() const;

  // Shows the screen (nothing for an unknown id or the active one) and
  // returns it; a call during a slide finishes that slide first.
  std::shared_ptr<display::DisplayObject> showScreen(const std::string& id);
  // Builds and draws a screen not shown yet, out of view for one frame, so
  // that the first slide to it has nothing to make; meant for a moment when
  // nothing moves. Nothing for an unknown, active or already drawn screen, or
  // during a slide.
  void prepareScreen(const std::string& id);
  [[nodiscard]] bool isPreparing() const { return mPreparing != nullptr; }

  // Back to the screen before the active one in the history, if any.
  std::shared_ptr<display::DisplayObject> popScreen();
  void clearScreen();
  [[nodiscard]] const std::string& activeScreenID() const { return mActiveId; }
  [[nodiscard]] std::shared_ptr<display::DisplayObject> activeScreen() const;
  [[nodiscard]] const std::vector<std::string>& history() const { return mHistory; }

  // Seconds of a slide; 0 shows screens at once.
  [[nodiscard]] double transitionDuration() const { return mDuration; }
  void setTransitionDuration(double seconds) { mDuration = seconds; }
  [[nodiscard]] bool skipTransitionForFirstScreen() const { return mSkipFirst; }
  void setSkipTransitionForFirstScreen(bool v) { mSkipFirst = v; }
  [[nodiscard]] bool isTransitionActive() const { return mSliding; }
  // Ends a slide in progress at once.
  void finishTransition();
  // The clock slides run on (the app's frame clock unless set).
  void setJuggler(tween::Juggler* juggler) { mJuggler = juggler; }

  [[nodiscard]] std::string typeName() const override { return "ScreenNavigator"; }

 protected:
  void layout() override;

 private:
  struct Entry {
    Item item;
    std::vector<display::ListenerId> listeners;
  };
  void startTransition(const std::shared_ptr<display::DisplayObject>& from,
                       const std::shared_ptr<display::DisplayObject>& to, bool forward);
  void completeTransition();
  void cancelStart();
  void sizeScreen(display::DisplayObject& screen);
  tween::Juggler& juggler() { return mJuggler ? *mJuggler : tween::Juggler::main(); }

  std::map<std::string, Entry> mItems;
  std::string mActiveId;
  std::vector<std::string> mHistory;
  std::shared_ptr<display::DisplayObject> mLeaving;
  std::shared_ptr<tween::Animation> mSlide;
  tween::Juggler::Id mTransition = 0;
  // The slide waits for the next frame on this stage listener.
  std::weak_ptr<display::DisplayObject> mStartStage;
  display::ListenerId mStartListener = 0;
  bool mSliding = false;
  tween::Juggler* mJuggler = nullptr;
  double mDuration = 0.4;
  bool mSkipFirst = true;
  bool mShownOnce = false;
  // A screen drawn out of view by prepareScreen, taken off after a frame.
  std::shared_ptr<display::DisplayObject> mPreparing;
  std::weak_ptr<display::DisplayObject> mPrepareStage;
  display::ListenerId mPrepareListener = 0;
  int mPrepareFrames = 0;
  std::vector<std::string> mPrepared;
  void endPrepare();
};

}  // namespace uikit
