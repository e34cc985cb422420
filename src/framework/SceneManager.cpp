#include "framework/SceneManager.h"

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
  return rootSprite_.lock().get();
}

void SceneManager::setRootSprite(const std::shared_ptr<display::DisplayObjectContainer>& root) {
  unsubscribe();
  rootSprite_ = root;
  if (root) subscribe(root->stage());
}

void SceneManager::subscribe(display::Stage* stage) {
  if (!stage) return;
  mStage = stage->weakSelf();
  mListeners.push_back(stage->addEventListener(display::Event::RESIZE, [this](display::Event&) { recalcLayout(); }));
  mListeners.push_back(stage->addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
    if (auto* k = e.as<display::KeyboardEvent>()) onKey(*k);
  }));
  mListeners.push_back(stage->addEventListener(display::Event::DEACTIVATE, [this](display::Event&) {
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
  ++mGeneration;
  scenes_.clear();
  rootSprite_.reset();
  currentSceneVisible_ = true;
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
    tween::Juggler::main().add(transition);
  } else {
    platform::Timers::current().after(0, step);
  }
}

void SceneManager::pushScene(const ScenePtr& scene, Transition transition) {
  auto root = rootSprite_.lock();
  if (!root || !scene) return;
  root->addChild(scene);
  if (!scenes_.empty()) scenes_.back()->onHide();
  root->setTouchable(false);
  runAtEnd(std::move(transition), [this, scene] {
    scenes_.push_back(scene);
    scene->canPopScene = true;
    currentSceneVisible_ = true;
    setRootTouchable(true);
  });
}

void SceneManager::popScene(Transition transition) {
  auto root = rootSprite_.lock();
  if (!root) return;
  root->setTouchable(false);
  runAtEnd(std::move(transition), [this] {
    if (!scenes_.empty()) {
      ScenePtr top = scenes_.back();
      scenes_.pop_back();
      top->removeFromParent();
    }
    if (!scenes_.empty()) {
      currentSceneVisible_ = true;
      scenes_.back()->onShow();
    }
    setRootTouchable(true);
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
      top->dispose();
    }
    scenes_.push_back(scene);
    currentSceneVisible_ = true;
    setRootTouchable(true);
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
  auto scenes = scenes_;
  for (auto& s : scenes)
    s->onAppQuit();
}

void SceneManager::recalcLayout() {
  auto scenes = scenes_;
  for (auto& s : scenes)
    s->recalcLayout();
}

void SceneManager::onKey(display::KeyboardEvent& e) {
  auto root = rootSprite_.lock();
  if (!root) return;
  // Copied: a scene may navigate and change the children.
  std::vector<ScenePtr> onRoot;
  for (const auto& child : root->children()) {
    if (auto s = std::dynamic_pointer_cast<SceneBase>(child)) onRoot.push_back(s);
  }
  for (auto& s : onRoot)
    s->handleKeyDown(e);
}

}  // namespace poker
