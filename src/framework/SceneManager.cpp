/*
 * Keeps the stack of scenes and carries out each switch in two halves: what must happen at once,
 * and a final step that runAtEnd holds back until the transition has ended. Apart from reset(),
 * scenes_ changes only in those final steps, so an incoming scene is a child of the root before it
 * is on the stack. updateCovered follows these changes and each RENDER event to hide scenes that
 * cannot be seen. mLeaving tells it and popScene how many top scenes are on their way out.
 */
#include "framework/SceneManager.h"

#include <algorithm>

#include "display/Stage.h"
#include "framework/SceneBase.h"
#include "platform/core/Timers.h"
#include "tween/Juggler.h"

namespace poker {

SceneManager& SceneManager::instance() {
  static SceneManager manager;
  return manager;
}

display::DisplayObjectContainer* SceneManager::rootSprite() const {
  // The root is held weakly, so this is null once the root is gone, and the pointer returned does
  // not keep it alive.
  return rootSprite_.lock().get();
}

void SceneManager::setRootSprite(const std::shared_ptr<display::DisplayObjectContainer>& root) {
  // The old stage's listeners go first, or its events would still arrive alongside the new one's.
  // The root should already be on a stage: subscribe does nothing without one and is not tried
  // again.
  unsubscribe();
  uncoverAll();
  rootSprite_ = root;
  if (root) subscribe(root->stage());
  updateCovered();
}

void SceneManager::subscribe(display::Stage* stage) {
  if (!stage) return;
  mStage = stage->weakSelf();
  mListeners.push_back(stage->addEventListener(display::Event::RESIZE, [this](display::Event&) { recalcLayout(); }));
  // After the frame's tweens and before it is drawn: a scene that began to
  // move or fade uncovers the ones beneath in the same frame.
  mListeners.push_back(stage->addEventListener(display::Event::RENDER, [this](display::Event&) { updateCovered(); }));
  mListeners.push_back(stage->addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
    if (auto* k = e.as<display::KeyboardEvent>()) onKey(*k);
  }));
  mListeners.push_back(stage->addEventListener(display::Event::DEACTIVATE, [this](display::Event&) {
    // onHide clears the flag, so its old value is put back for ACTIVATE to read. A scene that was
    // already hidden before the app lost focus therefore gets no onShow on return.
    const bool visible = currentSceneVisible_;
    onHide();
    currentSceneVisible_ = visible;
  }));
  mListeners.push_back(stage->addEventListener(display::Event::ACTIVATE, [this](display::Event&) {
    if (currentSceneVisible_) onShow();
  }));
}

void SceneManager::unsubscribe() {
  if (auto stage = mStage.lock()) {
    for (auto id : mListeners)
      stage->removeEventListener(id);
  }
  mListeners.clear();
  mStage.reset();
}

void SceneManager::reset() {
  unsubscribe();
  uncoverAll();
  // Raised before the switches are ended, so a final step that still runs afterwards finds another
  // generation and does nothing.
  ++mGeneration;
  for (const auto id : mTransitions)
    tween::Juggler::main().remove(id);
  for (const auto id : mSteps)
    platform::Timers::current().cancel(id);
  mTransitions.clear();
  mSteps.clear();
  mLeaving = 0;
  scenes_.clear();
  rootSprite_.reset();
  currentSceneVisible_ = true;
  shortTransitions_ = nullptr;
}

SceneManager::ScenePtr SceneManager::currentScene() const {
  return scenes_.empty() ? nullptr : scenes_.back();
}

void SceneManager::setRootTouchable(bool v) {
  if (auto root = rootSprite_.lock()) root->setTouchable(v);
}

void SceneManager::runAtEnd(Transition transition, std::function<void()> finalStep) {
  const std::uint64_t generation = mGeneration;
  auto step = [this, generation, finalStep = std::move(finalStep)] {
    if (generation == mGeneration) finalStep();
  };
  if (transition) {
    transition->addCallback(step);
    auto& juggler = tween::Juggler::main();
    // Ids of finished transitions are dropped here, whenever a new one is added, which keeps the
    // list from growing.
    std::erase_if(mTransitions, [&juggler](std::uint64_t id) { return !juggler.contains(id); });
    mTransitions.push_back(juggler.add(transition));
  } else {
    // The callback needs its own timer id to take itself off mSteps, but the id is known only once
    // after() returns, hence the shared box. This relies on after() not running the callback
    // before it returns.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = platform::Timers::current().after(0, [this, id, step = std::move(step)] {
      std::erase(mSteps, *id);
      step();
    });
    mSteps.push_back(*id);
  }
}

void SceneManager::pushScene(const ScenePtr& scene, Transition transition) {
  auto root = rootSprite_.lock();
  if (!root || !scene) return;
  root->addChild(scene);
  if (!scenes_.empty()) scenes_.back()->onHide();
  root->setTouchable(false);
  // Joining the stack only now keeps the old scene drawn during the slide, as updateCovered looks
  // at stacked scenes only. The new scene gets no onShow from here.
  runAtEnd(std::move(transition), [this, scene] {
    scenes_.push_back(scene);
    scene->canPopScene = true;
    currentSceneVisible_ = true;
    setRootTouchable(true);
    updateCovered();
  });
}

void SceneManager::popScene(Transition transition) {
  // With three scenes and one leaving, 3 <= 2 fails and a second pop goes ahead; with two leaving,
  // 3 <= 3 stops a third.
  auto root = rootSprite_.lock();
  // The first scene stays, however many pops come while others are leaving.
  if (!root || scenes_.size() <= mLeaving + 1) return;
  root->setTouchable(false);
  // The scene beneath shows from now on, before the leaving one moves.
  ++mLeaving;
  updateCovered();
  runAtEnd(std::move(transition), [this] {
    if (mLeaving > 0) --mLeaving;
    if (!scenes_.empty()) {
      // The local pointer keeps the scene alive through removeFromParent after the stack has let
      // go of it.
      ScenePtr top = scenes_.back();
      scenes_.pop_back();
      top->removeFromParent();
    }
    if (!scenes_.empty()) {
      currentSceneVisible_ = true;
      scenes_.back()->onShow();
    }
    setRootTouchable(true);
    updateCovered();
  });
}

void SceneManager::replaceScene(const ScenePtr& scene, Transition transition) {
  auto root = rootSprite_.lock();
  if (!root || !scene) return;
  root->addChild(scene);
  if (!scenes_.empty()) scenes_.back()->onSceneChanging();
  root->setTouchable(false);
  runAtEnd(std::move(transition), [this, scene] {
    if (!scenes_.empty()) {
      ScenePtr top = scenes_.back();
      scenes_.pop_back();
      top->removeFromParent();
      // A replaced scene is disposed of at once, whereas popScene only detaches its scene.
      top->dispose();
    }
    scenes_.push_back(scene);
    currentSceneVisible_ = true;
    setRootTouchable(true);
    updateCovered();
  });
}

void SceneManager::onShow() {
  currentSceneVisible_ = true;
  if (auto scene = currentScene()) scene->onShow();
}

void SceneManager::onHide() {
  currentSceneVisible_ = false;
  if (auto scene = currentScene()) scene->onHide();
}

void SceneManager::onAppQuit() {
  // Copied because a scene's handler may change the stack during the loop.
  auto scenes = scenes_;
  for (auto& s : scenes)
    s->onAppQuit();
}

void SceneManager::recalcLayout() {
  auto scenes = scenes_;
  for (auto& s : scenes)
    s->recalcLayout();
  updateCovered();
}

bool SceneManager::coversStage(const SceneBase& scene, const display::DisplayObjectContainer& root) const {
  if (scene.parent() != &root) return false;
  const auto area = scene.opaqueArea();
  const auto* stage = dynamic_cast<const display::Stage*>(root.root());
  if (!area || !stage) return false;
  // Drawn at full opacity and unfiltered; a scene hidden here counts as shown.
  const bool hiddenHere = std::any_of(mCovered.begin(), mCovered.end(),
                                      [&](const std::weak_ptr<SceneBase>& w) { return w.lock().get() == &scene; });
  // Ancestors count too, since a faded or filtered parent lets the scenes beneath show through.
  // Without the hiddenHere exception, a scene hidden by the manager could not take over as the
  // cover when the one above it starts to move, and the scenes below it would be shown needlessly.
  for (const display::DisplayObject* o = &scene; o; o = o->parent()) {
    if ((!o->visible() && !(o == &scene && hiddenHere)) || o->alpha() < 1 || o->filter()) return false;
  }
  const display::Matrix m = scene.getTransformationMatrix(stage);
  // With rotation or skew the transformed rectangle is only a bounding box, larger than the area
  // really filled.
  if (m.b != 0 || m.c != 0) return false;
  const display::Rectangle r = m.transformRect(*area);
  // Absorbs rounding: a right edge at 319.9999999 still covers a stage 320 wide.
  constexpr double eps = 1e-6;
  return r.x <= eps && r.y <= eps && r.right() >= stage->stageWidth() - eps && r.bottom() >= stage->stageHeight() - eps;
}

void SceneManager::updateCovered() {
  auto root = rootSprite_.lock();
  std::vector<ScenePtr> covered;
  bool below = false;
  // Walks down from the top; everything below the first covering scene is covered. Leaving scenes
  // are passed over: with three scenes, one leaving and the middle one filling the stage, only the
  // bottom one is hidden.
  for (std::size_t fromTop = 0; root && fromTop < scenes_.size(); ++fromTop) {
    const ScenePtr& s = scenes_[scenes_.size() - 1 - fromTop];
    if (below) {
      covered.push_back(s);
    } else if (fromTop >= mLeaving) {
      below = coversStage(*s, *root);
    }
  }
  // Only a scene this manager hid is made visible again.
  std::erase_if(mCovered, [&](const std::weak_ptr<SceneBase>& w) {
    auto s = w.lock();
    if (s && std::find(covered.begin(), covered.end(), s) != covered.end()) return false;
    if (s) s->setVisible(true);
    return true;
  });
  for (const ScenePtr& s : covered) {
    // A scene that is already invisible is not recorded, so one that hid itself is not shown again
    // by this manager.
    if (!s->visible()) continue;
    s->setVisible(false);
    mCovered.push_back(s);
  }
}

void SceneManager::uncoverAll() {
  for (auto& w : mCovered) {
    if (auto s = w.lock()) s->setVisible(true);
  }
  mCovered.clear();
}

void SceneManager::onKey(display::KeyboardEvent& e) {
  auto root = rootSprite_.lock();
  if (!root) return;
  // Copied: a scene may navigate and change the children.
  std::vector<ScenePtr> onRoot;
  // Goes through the root's children, not the stack, so a scene still sliding in is reached too;
  // SceneBase's handler checks for itself whether it is current.
  for (const auto& child : root->children()) {
    if (auto s = std::dynamic_pointer_cast<SceneBase>(child)) onRoot.push_back(s);
  }
  for (auto& s : onRoot)
    s->handleKeyDown(e);
}

}  // namespace poker
