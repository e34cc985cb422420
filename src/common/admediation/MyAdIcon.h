#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/admediation/MyAdConfig.h"
#include "display/DisplayObjectContainer.h"
#include "display/EventDispatcher.h"
#include "display/Image.h"
#include "display/Rectangle.h"
#include "display/Sprite.h"

namespace poker {

// A tappable promotion icon with an "AD" badge that keeps its size whatever
// the icon's. Successive icons walk through the promotion list in order,
// wrapping at its end; an app's picture is loaded once and shared.
class MyAdIcon {
 public:
  // How far a press may stray outside the icon before it is cancelled.
  static constexpr double DRAG_LIMIT = 50;
  static constexpr const char* BADGE_TEXT = "AD";

  MyAdIcon(MyAdConfig& config, display::Rectangle bounds,
           const std::shared_ptr<display::DisplayObjectContainer>& parent);
  ~MyAdIcon();
  MyAdIcon(const MyAdIcon&) = delete;
  MyAdIcon& operator=(const MyAdIcon&) = delete;

  // Shows the icon again, or builds it (loading its picture when it is not
  // cached yet). A picture that cannot be loaded leaves the icon unbuilt.
  void show();

  [[nodiscard]] const MyAdConfig::Record& record() const { return mRecord; }
  [[nodiscard]] const std::shared_ptr<display::Sprite>& button() const { return mButton; }

  // The class-wide position in the promotion list of the next icon.
  static void resetIndex() { sIndex = 0; }
  // Where "./…" picture paths are found: the installed data folder. By
  // default platform::shareDir().
  static void setAppFilesDir(std::string dir);
  [[nodiscard]] static std::string resolveAppFile(const std::string& path);
  // How many icon pictures were read from files (the cache at work).
  [[nodiscard]] static int loadCount() { return sLoadCount; }

 private:
  void build();
  void onTouch(display::Event& event);
  void release(bool click);

  static std::size_t sIndex;
  static int sLoadCount;

  MyAdConfig::Record mRecord;
  display::Rectangle mBounds;
  std::weak_ptr<display::DisplayObjectContainer> mParent;
  std::shared_ptr<display::Sprite> mButton;
  display::ListenerId mTouchListener = 0;
  bool mPressed = false;
};

}  // namespace poker
