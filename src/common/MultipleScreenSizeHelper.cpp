/*
 * Works out where the app area and the banner strip lie on the screen and at what scale the design
 * is drawn. initScreenSize does the arithmetic, places the given root and stores the results in
 * one shared state that the getters read; until it has run, they give zeros. fitEngine wraps it
 * for a window: it sets the surface first, then passes the results on to the engine's stage and
 * viewport.
 */
#include "common/MultipleScreenSizeHelper.h"

#include <algorithm>
#include <cmath>

#include "display/ContentScale.h"
#include "display/DisplayEngine.h"
#include "display/Quad.h"
#include "platform/core/DeviceFacts.h"

namespace poker {

namespace {
struct State {
  MultipleScreenSizeHelper::Sources sources;
  display::Rectangle surface{0, 0, 640, 1136};
  display::Rectangle appScreenRect;
  display::Rectangle adScreenRect;
  display::Rectangle appRect;
  double sideBand = 0;
  double aspect = 0;
  double contentScaleFactor = 0;
  // Held weakly, so this state does not keep the display tree alive; root() gives null once the
  // tree is gone.
  std::weak_ptr<display::DisplayObjectContainer> root;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void MultipleScreenSizeHelper::setSources(Sources sources) {
  state().sources = std::move(sources);
}
void MultipleScreenSizeHelper::setSurfaceRect(const display::Rectangle& pixels) {
  state().surface = pixels;
}

double MultipleScreenSizeHelper::dpToPixel(double dp, double dpi) {
  // The density is put into one of three steps, not used as it is: 50 dp is 50 pixels below 200
  // dpi, 75 below 280 and 100 from there on.
  const double bucket = dpi < 200 ? 160 : (dpi < 280 ? 240 : 320);
  return dp * bucket / 160;
}

double MultipleScreenSizeHelper::dpToPixel(double dp) {
  return dpToPixel(dp, platform::DeviceFacts::current().facts().dpi);
}

void MultipleScreenSizeHelper::clearPaint(display::DisplayObjectContainer& root) {
  // Loops because removeChild takes one child at a time and the root may hold more than one of
  // that name.
  while (auto paint = root.getChildByName(PAINT_NAME))
    root.removeChild(paint.get());
}

void MultipleScreenSizeHelper::initScreenSize(const std::shared_ptr<display::DisplayObjectContainer>& root,
                                              const std::string& /*adLayoutPortrait*/) {
  State& st = state();
  std::optional<display::Rectangle> screen = st.sources.screenRect ? st.sources.screenRect() : std::nullopt;
  display::Rectangle s = screen ? *screen : st.surface;
  double band = 0;
  if (s.width > s.height * MAX_WIDTH_PER_HEIGHT) {
    // A screen of 1200 x 1200 gets an app area 900 wide, moved right by 150, with a band of 150
    // pixels on each side.
    const double w = std::round(s.height * MAX_WIDTH_PER_HEIGHT);
    band = std::floor((s.width - w) / 2);
    s.x += std::round((s.width - w) / 2);
    s.width = w;
  }
  std::optional<display::Rectangle> ad = st.sources.adRect ? st.sources.adRect() : std::nullopt;
  const display::Rectangle a = ad ? *ad : display::Rectangle{0, 0, s.width, dpToPixel(50)};

  st.appScreenRect = {s.x, s.y, s.width, s.height - a.height};
  st.aspect = st.appScreenRect.width > 0 ? st.appScreenRect.height / st.appScreenRect.width : 0;
  // The width alone sets the scale: 900 pixels give 900 / 320 = 2.8125. The height follows through
  // the aspect, so the design's height varies with the screen while its width stays 320.
  const double scale = st.appScreenRect.width / DESIGN_WIDTH;
  const double designHeight = DESIGN_WIDTH * st.aspect;
  st.contentScaleFactor = scale;
  // From pixels to design units: a band of 150 at a scale of 2.8125 is about 53.3.
  st.sideBand = scale > 0 ? band / scale : 0;
  st.root = root;
  if (root) {
    root->setPosition(st.appScreenRect.x, st.appScreenRect.y);
    // The paint of an earlier call goes first, so repeated fitting leaves a single rectangle, at
    // the back of the root.
    clearPaint(*root);
    auto paint = std::make_shared<display::Quad>(DESIGN_WIDTH, designHeight, 0x00FF00);
    paint->setName(PAINT_NAME);
    root->addChildAt(paint, 0);
    root->setScale(scale);
  }
  const double rx = root ? root->x() : st.appScreenRect.x, ry = root ? root->y() : st.appScreenRect.y;
  if (scale > 0) {
    // The position is divided by the scale too, so the whole rectangle is in design units, unlike
    // appScreenRect, which is in pixels.
    st.appRect = {rx / scale, ry / scale, DESIGN_WIDTH, designHeight};
  } else {
    st.appRect = {0, 0, DESIGN_WIDTH, 0};
  }
  st.adScreenRect = {rx, a.y, DESIGN_WIDTH * scale, a.height};
  // Pictures and labels are made at no less than a pixel per unit: measured
  // on a tiny window, texts would keep sizes rounded to whole pixels after it
  // grows.
  if (scale > 0) display::setContentScaleFactor(std::max(scale, MIN_TEXTURE_SCALE));
}

void MultipleScreenSizeHelper::fitEngine(display::DisplayEngine& engine,
                                         const std::shared_ptr<display::DisplayObjectContainer>& root) {
  const double width = engine.window().pixelWidth();
  setSurfaceRect({0, 0, width, static_cast<double>(engine.window().pixelHeight())});
  initScreenSize(root, AD_BOTTOM);
  const State& st = state();
  // An app area narrower than the window means that the wide-screen limit applied or that the
  // screen source gave a smaller rectangle; the surround is then visible.
  engine.stage().setColor(st.appScreenRect.width < width ? SURROUND_COLOR : 0x000000);
  // The stage size below divides by the scale. A window without width stops here and leaves the
  // viewport and stage size as they were.
  if (st.contentScaleFactor <= 0) return;
  engine.setViewport(st.appScreenRect);
  // Dividing the pixels by the scale gives the stage in design units: 900 x 1100 at 2.8125 becomes
  // 320 x 391.
  engine.stage().setStageSize(std::round(st.appScreenRect.width / st.contentScaleFactor),
                              std::round(st.appScreenRect.height / st.contentScaleFactor));
  if (root) clearPaint(*root);
}

double MultipleScreenSizeHelper::aspect() {
  return state().aspect;
}
const display::Rectangle& MultipleScreenSizeHelper::appScreenRect() {
  return state().appScreenRect;
}
double MultipleScreenSizeHelper::sideBand() {
  return state().sideBand;
}
double MultipleScreenSizeHelper::contentScaleFactor() {
  return state().contentScaleFactor;
}
const display::Rectangle& MultipleScreenSizeHelper::appRect() {
  return state().appRect;
}
const display::Rectangle& MultipleScreenSizeHelper::adScreenRect() {
  return state().adScreenRect;
}
std::shared_ptr<display::DisplayObjectContainer> MultipleScreenSizeHelper::root() {
  return state().root.lock();
}

}  // namespace poker
