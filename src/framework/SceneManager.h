#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "display/DisplayObjectContainer.h"
#include "display/EventDispatcher.h"
#include "tween/Timeline.h"

namespace display {
class KeyboardEvent;
class Stage;
}  // namespace display

namespace poker {

class SceneBase;

// The stack of scenes, bottom first; the top is the current scene. Switches
// run a transition timeline with the manager's final step appended (or the
// final step alone on the next frame); the root takes no touches meanwhile.
// Once a root is set, the manager hears the stage's resizes (every scene
// relays itself out, bottom to top), key presses (handed to every scene on
// the root) and activation.
class SceneManager {
 public:
  using ScenePtr = std::shared_ptr<SceneBase>;
  using Transition = std::shared_ptr<tween::Timeline>;

  static SceneManager& instance();

  [[nodiscard]] display::DisplayObjectContainer* rootSprite() const;
  void setRootSprite(const std::shared_ptr<display::DisplayObjectContainer>& root);
  [[nodiscard]] ScenePtr currentScene() const;
  [[nodiscard]] const std::vector<ScenePtr>& scenes() const { return scenes_; }
  [[nodiscard]] bool currentSceneVisible() const { return currentSceneVisible_; }

  void pushScene(const ScenePtr& scene, Transition transition = nullptr);
  // Does nothing when it would leave no scene on the stack.
  void popScene(Transition transition = nullptr);
  void replaceScene(const ScenePtr& scene, Transition transition = nullptr);

  // The app's view is shown again / hidden (also the store sheet's doing).
  void onShow();
  void onHide();
  // Every scene of the stack hears that the app ends.
  void onAppQuit();
  // Every scene of the stack refits itself, bottom to top.
  void recalcLayout();

  // Reduced motion as the app plays its option, asked at every switch: while
  // it gives more than 0, every switch is a cross-fade of at most that many
  // seconds instead of a slide or a long fade. None (the default, and after
  // reset()) keeps the usual transitions.
  void setShortTransitions(std::function<double()> seconds) { shortTransitions_ = std::move(seconds); }
  [[nodiscard]] double shortTransitions() const { return shortTransitions_ ? shortTransitions_() : 0; }

  // Forgets the stack and the root (tests; the end of the app).
  void reset();

 private:
  SceneManager() = default;
  void runAtEnd(Transition transition, std::function<void()> finalStep);
  void setRootTouchable(bool v);
  void subscribe(display::Stage* stage);
  void unsubscribe();
  void onKey(display::KeyboardEvent& e);
  // Hides the scenes covered by one above them and shows again the others
  // it hid; runs before every frame is drawn and after every change of the stack.
  void updateCovered();
  void uncoverAll();
  [[nodiscard]] bool coversStage(const SceneBase& scene, const display::DisplayObjectContainer& root) const;

  std::weak_ptr<display::DisplayObjectContainer> rootSprite_;
  bool currentSceneVisible_ = true;
  std::function<double()> shortTransitions_;
  std::vector<ScenePtr> scenes_;
  std::weak_ptr<display::DisplayObject> mStage;
  std::vector<display::ListenerId> mListeners;
  // The scenes this manager hid because they are covered.
  std::vector<std::weak_ptr<SceneBase>> mCovered;
  // Pops started and not finished: the scenes on top that are leaving.
  std::size_t mLeaving = 0;
  // Bumped by reset(): final steps of an older generation do nothing.
  std::uint64_t mGeneration = 0;
  // Switches in flight (the main juggler's ids of their transitions, the
  // timers of lone final steps): reset() ends them, so that the scenes they
  // hold go while the app's objects still exist, not when the program's
  // statics are torn down.
  std::vector<std::uint64_t> mTransitions;
  std::vector<std::uint64_t> mSteps;
};

}  // namespace poker
