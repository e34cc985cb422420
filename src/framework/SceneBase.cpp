/*
 * Builds a scene's fixed elements from its template, fits them to the design height and turns taps
 * and the back key into scene switches. initScene fills sceneDic_, paramDic_ and mLabels by way of
 * buildElement; recalcLayout later works on sceneDic_ and mLabels, and onChildClick looks a tapped
 * element up in paramDic_ by its name. Navigation makes the next scene through the registry and
 * hands it, with a transition, to SceneManager, which owns the stack. Requests to the app go
 * through services(), so a scene without a context runs the same code.
 */
#include "framework/SceneBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "display/Anchor.h"
#include "display/ButtonCustom.h"
#include "display/DisplayTween.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "framework/SceneManager.h"
#include "framework/SceneServices.h"
#include "tween/Ease.h"

namespace poker {

namespace {

std::map<std::string, SceneBase::Factory>& registry() {
  // Built on first use, so static initialisers in other files may register scenes whatever order
  // the files are initialised in.
  static std::map<std::string, SceneBase::Factory> factories;
  return factories;
}

// The shadow drawn around template labels.
std::shared_ptr<display::Filter> labelShadow() {
  // One filter object serves all template labels; changing it would change every one of them.
  static const auto filter =
      std::make_shared<display::DropShadowFilter>(0.7, 45 * std::numbers::pi / 180, 0x000000, 1.0, 3.0, 2.0, 1.0);
  return filter;
}

// Stands in while the app gave no services: no language, pictures or sounds.
class NoServices final : public SceneServices {
 public:
  [[nodiscard]] const std::string& lang() const override { return mNoLang; }
  [[nodiscard]] std::shared_ptr<display::Texture> findTexture(const std::string&) const override { return nullptr; }
  [[nodiscard]] std::shared_ptr<display::AssetManager> mainAssets() const override { return nullptr; }
  [[nodiscard]] std::shared_ptr<display::AssetManager> skinAssets() const override { return nullptr; }
  [[nodiscard]] display::DisplayEngine* displayEngine() const override { return nullptr; }
  void playSound(const std::string&, double) override {}
  [[nodiscard]] double designWidth() const override { return 0; }
  // Zero reads as "not known": recalcLayout then leaves the positions alone, and pushScene and
  // popScene fall back to the scene's own height().
  [[nodiscard]] double designHeight() const override { return 0; }
  void openWebView(SceneBase&, const std::string&, const std::string&) override {}
  void openHelp(SceneBase&, const std::string&) override {}

 private:
  std::string mNoLang;
};

}  // namespace

SceneServices& SceneBase::services() const {
  static NoServices none;
  return mServices ? *mServices : none;
}

// The template cannot be built here: during construction newSceneMCParams would resolve to this
// class's version, not the derived scene's.
SceneBase::SceneBase(std::shared_ptr<SceneServices> services)
    : sceneMC_(std::make_shared<display::Sprite>()), mServices(std::move(services)) {
  // The parameter hides the method of the same name and has already been moved from, hence
  // `this->`. Language "ja" gives "_ja".
  langPostfix_ = "_" + this->services().lang();
  sceneMC_->setName("sceneMC");
}

SceneBase::~SceneBase() = default;

void SceneBase::registerScene(const std::string& name, Factory factory) {
  // Registering a name again replaces its earlier factory.
  registry()[name] = std::move(factory);
}

bool SceneBase::isRegistered(const std::string& name) {
  return registry().count(name) != 0;
}

std::shared_ptr<SceneBase> SceneBase::getScene(const std::string& name, const std::optional<std::string>& param) {
  auto it = registry().find(name);
  if (it == registry().end()) return nullptr;
  // A template's sceneParam is a plain string, so an unset one arrives here as an empty text.
  // Factories see either no value or a non-empty one.
  const std::optional<std::string> given = param && !param->empty() ? param : std::nullopt;
  try {
    return it->second(given);
  } catch (...) {
    // A scene that cannot be built is not shown; the current one stays.
    return nullptr;
  }
}

std::string SceneBase::textureNameFor(const std::string& name) {
  if (name.empty()) return name;
  std::string out = name;
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  const auto mc = out.rfind("MC");
  // "titleMC2" becomes "TitleMC", so numbered elements can share a picture. A name that starts
  // with its only "MC" is kept whole.
  if (mc != std::string::npos && mc > 0) out.resize(mc + 2);
  return out;
}

std::shared_ptr<display::DisplayObject> SceneBase::buildElement(const SceneParam& p) {
  std::shared_ptr<display::SpriteButton> element;
  std::shared_ptr<display::TextField> label;
  if (p.text) {
    auto holder = std::make_shared<display::SpriteButton>();
    label = std::make_shared<display::TextField>(0, 0, "", display::FontRegistry::BOLD, p.fontSize, p.fontColor);
    label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
    label->setBold(true);
    label->setFilter(labelShadow());
    label->setText(*p.text);
    holder->addChild(label);
    element = holder;
  } else {
    const SceneServices& app = services();
    const std::string base = textureNameFor(p.name);
    // The picture for the language wins: with "_ja", "titleMC" tries "TitleMC_ja" and then
    // "TitleMC". With neither, initScene leaves the element out.
    auto texture = app.findTexture(base + langPostfix_);
    if (!texture) texture = app.findTexture(base);
    if (!texture) return nullptr;
    element = display::ButtonCustom::create(texture);
  }
  if (!p.action.empty()) {
    // A raw pointer, because a shared one would make the element's own listener hold the element,
    // a cycle that keeps it alive.
    display::DisplayObject* raw = element.get();
    element->addEventListener(display::Event::TRIGGERED, [this, raw](display::Event& e) {
      // Only the element's own tap, not one bubbling from inside it.
      if (e.target() == raw) onChildClick(*raw);
    });
    element->setScaleWhenDown(1.2);
    if (p.isStopPropagation) element->setIsStopPropagation(true);
  } else {
    element->setTouchable(false);
  }
  // onChildClick finds the parameters by this name; renaming the element later would cut it off
  // from them.
  element->setName(p.name);
  element->setPosition(p.x, p.y);
  // The scale goes on before the label is placed, as placeLabel measures the glyphs at the current
  // scale and uses scaleX for its edge check.
  if (p.scaleX) element->setScaleX(*p.scaleX);
  if (p.scaleY) element->setScaleY(*p.scaleY);
  if (label) {
    mLabels.push_back({element, label, p});
    placeLabel(mLabels.back());
  } else {
    display::setAnchor(element.get(), p.pivotX, p.pivotY);
  }
  return element;
}

void SceneBase::placeLabel(const LabelPlace& place) const {
  const SceneParam& p = place.param;
  display::DisplayObject& holder = *place.holder;
  // Across the glyphs as drawn at the current scale: blanks and side bearings
  // would put a centred title off centre.
  const display::Rectangle glyphs = place.label->glyphBounds();
  const double left = place.label->x() + glyphs.x;
  holder.setPivotX(left + glyphs.width * p.pivotX);
  holder.setPivotY(place.label->y() + place.label->height() * p.pivotY);
  if (p.edgeMargin <= 0) return;
  const double sx = holder.scaleX();
  // The ink's edges are worked out from p.x, not from the holder's present x, so repeated calls do
  // not add up. With p.x 40, left 2, a glyph width of 100, pivotX 0.5 and scale 1, the pivot is 52
  // and the ink starts at -10; an edgeMargin of 10 then moves x to 60.
  const double inkLeft = p.x + (left - holder.pivotX()) * sx;
  const double inkRight = inkLeft + glyphs.width * sx;
  double x = p.x;
  if (inkLeft < p.edgeMargin) x += p.edgeMargin - inkLeft;
  const double designWidth = services().designWidth();
  if (inkRight > designWidth - p.edgeMargin) x -= inkRight - (designWidth - p.edgeMargin);
  holder.setX(x);
}

void SceneBase::initScene() {
  for (const SceneParam& p : newSceneMCParams()) {
    auto element = buildElement(p);
    if (!element) continue;
    if (!p.action.empty()) paramDic_[p.name] = p;
    // Names should be unique within a template: a second element of the same name takes over this
    // entry, while the first stays on display out of recalcLayout's reach.
    sceneDic_[p.name] = element;
    sceneMC_->addChild(element);
  }
  // Index 0 puts the template beneath children that the scene's constructor has already added.
  addChildAt(sceneMC_, 0);
  // Being virtual, this reaches a derived override before whatever the derived initScene does
  // after calling this one.
  recalcLayout();
}

std::shared_ptr<display::DisplayObject> SceneBase::element(const std::string& name) const {
  auto it = sceneDic_.find(name);
  return it == sceneDic_.end() ? nullptr : it->second;
}

double SceneBase::designHeight() const {
  return services().designHeight();
}

void SceneBase::recalcLayout() {
  // Labels measure differently at another scale.
  for (const LabelPlace& place : mLabels)
    placeLabel(place);
  auto bg = element("bgMC");
  if (!bg) return;
  const double target = designHeight();
  const double current = bg->height();
  if (target <= 0 || current <= 0) return;
  // The ratio is taken from the background's present height, so a repeat with the same target
  // gives 1 and moves nothing. From 480 to 568 an element at y 240 goes to 284, and back to 240
  // when the target returns to 480. This relies on placeLabel setting only the pivot and x, never
  // y.
  const double ratio = target / current;
  bg->setHeight(target);
  for (auto& [name, e] : sceneDic_) {
    if (e != bg) e->setY(e->y() * ratio);
  }
}

bool SceneBase::isCurrentScene() const {
  // A pushed scene becomes current only in the manager's final step; while it slides in, the one
  // beneath still counts as current.
  return SceneManager::instance().currentScene().get() == this;
}

void SceneBase::onChildClick(display::DisplayObject& element) {
  auto it = paramDic_.find(element.name());
  if (it == paramDic_.end()) return;
  // Copied: the action may replace this scene.
  const SceneParam p = it->second;
  // Holds the scene until this method returns, in case the action drops the last other reference
  // to it.
  auto keep = shared_from_this();
  const std::string sound = p.sound.empty() ? DEFAULT_SOUND : p.sound;
  const double volume = p.volume != 0 ? p.volume : DEFAULT_VOLUME;
  if (sound != "none") services().playSound(sound, volume);
  // The scene's own handler comes after the sound and before the standard actions, so it can
  // replace navigation but not the tap sound.
  if (onChildClickCustom(element, p)) return;
  if (p.action == "replaceScene") {
    replaceScene(p.nextScene, p.sceneParam);
  } else if (p.action == "pushScene") {
    pushScene(p.nextScene, p.sceneParam);
  } else if (p.action == "help") {
    services().openHelp(*this, p.helpUrl);
  }
}

namespace {

using Property = display::DisplayTween::Property;

// One tween of a scene's switch; with reduced motion a fade of `to` in alpha
// (cut short) instead of the usual move.
std::shared_ptr<tween::Timeline> transition(const std::shared_ptr<SceneBase>& scene, double seconds, Property property,
                                            double to, double fadeTo) {
  // The cap only shortens: with 0.2 a slide of 0.3 seconds becomes a fade of 0.2, with 0.5 it
  // becomes a fade of 0.3. The caller must have set the starting alpha and y to suit.
  const double cap = SceneManager::instance().shortTransitions();
  if (cap > 0) {
    seconds = std::min(seconds, cap);
    property = Property::ALPHA;
    to = fadeTo;
  }
  auto tl = tween::Timeline::create();
  tl->add(display::DisplayTween::to(display::DisplayTween::create(scene, seconds, tween::Ease::quadOut), *scene,
                                    property, to));
  return tl;
}

}  // namespace

void SceneBase::replaceScene(const std::string& nextSceneName, const std::optional<std::string>& nextSceneParam) {
  auto scene = getScene(nextSceneName, nextSceneParam);
  if (!scene) return;
  // Set before the manager adds the scene to the root, or it could be drawn at full opacity before
  // the fade begins.
  scene->setAlpha(0);
  SceneManager::instance().replaceScene(scene, transition(scene, REPLACE_FADE_SECONDS, Property::ALPHA, 1, 1));
}

void SceneBase::pushScene(const std::string& nextSceneName, const std::optional<std::string>& nextSceneParam) {
  auto scene = getScene(nextSceneName, nextSceneParam);
  if (!scene) return;
  // Asked here and again in transition(), and the two answers must agree: a fade starts in place
  // at alpha 0, a slide starts opaque one height below, for example from y 568 to 0.
  const bool fades = SceneManager::instance().shortTransitions() > 0;
  scene->setAlpha(fades ? 0 : 1);
  const double h = designHeight() > 0 ? designHeight() : height();
  scene->setY(fades ? 0 : h);
  SceneManager::instance().pushScene(scene, transition(scene, PUSH_SLIDE_SECONDS, Property::Y, 0, 1));
}

void SceneBase::popScene() {
  // A second close or back key while sliding out would pop the scene beneath.
  if (mLeaving || !isCurrentScene()) return;
  mLeaving = true;
  auto self = std::static_pointer_cast<SceneBase>(shared_from_this());
  const double h = designHeight() > 0 ? designHeight() : height();
  // The reverse of pushScene. The scene stays on the stack, and so remains current, until the
  // manager's final step; that is why isCurrentScene alone cannot stop a second pop.
  SceneManager::instance().popScene(transition(self, PUSH_SLIDE_SECONDS, Property::Y, h, 0));
}

void SceneBase::openWebView(const std::string& url, const std::string& title) {
  services().openWebView(*this, url, title);
}

void SceneBase::onKeyDown(display::KeyboardEvent& e) {
  if (!isCurrentScene() || mLeaving || !e.isBack()) return;
  if (canPopScene) {
    services().playSound(DEFAULT_SOUND, DEFAULT_VOLUME);
    popScene();
  }
}

}  // namespace poker
