/*
 * Draws promotion icons and turns taps on them into MyAdConfig::promotionClick calls. The
 * constructor takes the next record from the class-wide sIndex, so an icon uses up its turn even
 * if it is not shown. show() puts the picture on the shared record if it has none and hands over
 * to build(), which assembles the button and subscribes onTouch(). From then on onTouch() tracks
 * one press at a time and ends it through release(), as a click or as a cancel.
 */
#include "common/admediation/MyAdIcon.h"

#include <cstdlib>
#include <filesystem>

#include "display/Filter.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/Texture.h"
#include "display/TouchEvent.h"
#include "platform/ShareDir.h"

namespace poker {

namespace {

// Promotion pictures are drawn at 2 pixels per design unit.
constexpr double PICTURE_SCALE = 2;

std::string& appFilesDir() {
  static std::string dir;
  return dir;
}

}  // namespace

std::size_t MyAdIcon::sIndex = 0;
int MyAdIcon::sLoadCount = 0;

void MyAdIcon::setAppFilesDir(std::string dir) {
  appFilesDir() = std::move(dir);
}

// Strips one leading "./" and prefixes the folder: with "/data" set, "./img/a.png" becomes
// "/data/img/a.png".
std::string MyAdIcon::resolveAppFile(const std::string& path) {
  const std::string dir = appFilesDir().empty() ? platform::shareDir() : appFilesDir();
  std::string rel = path;
  if (rel.rfind("./", 0) == 0) rel = rel.substr(2);
  return dir + "/" + rel;
}

MyAdIcon::MyAdIcon(MyAdConfig& config, display::Rectangle bounds,
                   const std::shared_ptr<display::DisplayObjectContainer>& parent)
    : mRecord(config.nextInTurn(sIndex)), mBounds(bounds), mParent(parent) {}

// The listener captures this, and the button may live on in the parent, so it has to be detached
// here.
MyAdIcon::~MyAdIcon() {
  if (mButton && mTouchListener) mButton->removeEventListener(mTouchListener);
}

void MyAdIcon::show() {
  if (mButton) {
    mButton->setVisible(true);
    return;
  }
  if (!mRecord) return;
  if (!mRecord->icon_texture) {
    ++sLoadCount;
    // The file stays unread when missing; the icon is then simply not built.
    auto texture = display::Texture::fromFile(resolveAppFile(mRecord->icon_url), PICTURE_SCALE);
    if (!texture) return;
    mRecord->icon_texture = std::move(texture);
  }
  build();
}

void MyAdIcon::build() {
  const auto parent = mParent.lock();
  if (!parent) return;
  mButton = std::make_shared<display::Sprite>();
  mButton->addChild(std::make_shared<display::Image>(mRecord->icon_texture));
  // Sized once the picture is in and before the badge is added, because the badge needs the
  // resulting scale.
  mButton->setPosition(mBounds.x, mBounds.y);
  mButton->setWidth(mBounds.width);
  mButton->setHeight(mBounds.height);
  parent->addChild(mButton);

  // The badge is scaled back by the icon's scale so that it keeps its size.
  const double badgeScale = mButton->scaleX() != 0 ? 1 / mButton->scaleX() : 1;
  auto label = display::createTextField(11, 0xFFFFFF);
  label->setText(BADGE_TEXT);
  auto backing = std::make_shared<display::Quad>(label->width() + 4, label->height() - 5, 0x000000);
  backing->setAlpha(0.7);
  // With the icon at scale 0.5, badgeScale is 2 and the badge comes out at 0.5 * 2 = 1.
  backing->setScale(badgeScale);
  backing->setTouchable(false);
  label->setScale(badgeScale);
  label->setY(-3 * badgeScale);
  label->setTouchable(false);
  mButton->addChild(backing);
  mButton->addChild(label);

  mTouchListener = mButton->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) { onTouch(e); });
}

void MyAdIcon::release(bool click) {
  mPressed = false;
  mButton->setFilter(nullptr);
  if (!click) return;
  // This copy keeps the record alive if the click destroys the icon; no member may be used after
  // the call.
  const auto record = mRecord;
  MyAdConfig::promotionClick(*record);
}

void MyAdIcon::onTouch(display::Event& event) {
  auto* touchEvent = event.as<display::TouchEvent>();
  if (!touchEvent || !mButton) return;
  const display::Touch* touch = touchEvent->getTouch(mButton.get());
  if (!touch) return;
  switch (touch->phase) {
    case display::TouchPhase::BEGAN:
      if (mPressed) break;
      mPressed = true;
      mButton->setFilter(std::make_shared<display::ColorMatrixFilter>(-0.3));
      break;
    case display::TouchPhase::MOVED: {
      if (!mPressed) break;
      const auto bounds = mButton->getBounds(mButton->root()).inflated(DRAG_LIMIT, DRAG_LIMIT);
      // A press that strayed is over: coming back does not revive it, a new BEGAN is needed.
      if (!bounds.contains(touch->globalX, touch->globalY)) release(false);
      break;
    }
    case display::TouchPhase::ENDED:
      if (mPressed) release(true);
      break;
    case display::TouchPhase::HOVER:
      break;
  }
}

}  // namespace poker
