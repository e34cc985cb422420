/*
 * Tells the player, at most once per object, that progress cannot be saved. The constructor
 * listens for failed record writes, and the first reason is kept until setReady has been called
 * and a host exists to show it on. A failure heard before that waits for setReady, while a later
 * one is shown through a zero-delay timer. The callbacks hold a weak reference to the alive flag,
 * so one that fires after destruction does nothing.
 */
#include "game/ui/SaveFailurePopup.h"

#include "Translate.h"
#include "display/DisplayObjectContainer.h"
#include "platform/core/Records.h"
#include "platform/core/Timers.h"
#include "widgets/Popup.h"

namespace poker {

namespace {
// Where the popup's centre sits, as a fraction of the app area's height.
constexpr double POPUP_Y = 0.45;
}  // namespace

SaveFailurePopup::SaveFailurePopup() {
  std::weak_ptr<bool> alive = mAlive;
  platform::Records::current().setWriteFailureListener([this, alive](const std::string& why) {
    if (alive.lock()) heard(why);
  });
}

SaveFailurePopup::~SaveFailurePopup() {
  *mAlive = false;
  platform::Records::current().setWriteFailureListener(nullptr);
  if (mPopup) mPopup->hide();
}

void SaveFailurePopup::setReady(display::DisplayObjectContainer* host) {
  mReady = true;
  if (host) mHost = host->weakSelf();
  if (!mWhy.empty()) show();
}

void SaveFailurePopup::heard(const std::string& why) {
  if (mShown || !mWhy.empty()) return;
  // An empty mWhy means that no failure has been heard, so an empty reason is stored as a question
  // mark.
  mWhy = why.empty() ? std::string("?") : why;
  // Heard in the middle of a write (a scene saving as it leaves): shown between frames.
  if (mReady) {
    std::weak_ptr<bool> alive = mAlive;
    platform::Timers::current().after(0, [this, alive] {
      if (alive.lock()) show();
    });
  }
}

void SaveFailurePopup::show() {
  auto host = std::dynamic_pointer_cast<display::DisplayObjectContainer>(mHost.lock());
  // Without a living host mShown stays false and the reason is kept, so a later setReady can still
  // show it.
  if (mShown || !host) return;
  mShown = true;
  std::weak_ptr<bool> alive = mAlive;
  mPopup = std::make_shared<Popup>(_("進行状況を保存できません"), messageFor(mWhy), Popup::MODE_OK, std::nullopt,
                                   std::nullopt, [this, alive] {
                                     if (!alive.lock() || !mPopup) return;
                                     mPopup->hide();
                                     mPopup.reset();
                                   });
  mPopup->setIsModal(true);
  mPopup->show(POPUP_Y, host.get());
}

// Wraps the reason at blanks, counting bytes. With width 10, "disk is full now" gives "disk is"
// and "full now", since adding "full" to the first line would make 12. A word longer than the
// width stays whole on its own line.
std::string SaveFailurePopup::messageFor(const std::string& why, std::size_t width) {
  std::string out = _("この実行の間の変更は保存されません。");
  std::string line;
  std::size_t start = 0;
  while (start <= why.size()) {
    const std::size_t blank = why.find(' ', start);
    const std::string word = why.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += '\n' + line;
      line.clear();
    }
    line += line.empty() ? word : ' ' + word;
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  if (!line.empty()) out += '\n' + line;
  return out;
}

}  // namespace poker
