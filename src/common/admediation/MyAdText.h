#pragma once

#include <cstdint>
#include <memory>

#include "common/admediation/MyAdConfig.h"
#include "display/DisplayObjectContainer.h"
#include "display/EventDispatcher.h"
#include "display/Point.h"
#include "display/TextField.h"

namespace poker {

// A tappable one-line promotion text. Successive texts walk through the
// promotion list in order, wrapping at its end.
class MyAdText {
 public:
  // How far a touch may stray outside the text and still open the store.
  static constexpr double DRAG_SLACK = 50;

  MyAdText(MyAdConfig& config, double fontSize, std::uint32_t fontColor, display::Point position,
           const std::shared_ptr<display::DisplayObjectContainer>& parent);
  ~MyAdText();
  MyAdText(const MyAdText&) = delete;
  MyAdText& operator=(const MyAdText&) = delete;

  // Creates the text the first time; nothing without a record.
  void show();
  // Takes the text out of the parent.
  void dispose();

  [[nodiscard]] const MyAdConfig::Record& record() const { return mRecord; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& textField() const { return mText; }

  // The class-wide position in the promotion list of the next text.
  static void resetIndex() { sIndex = 0; }

 private:
  void onTouch(display::Event& event);

  static std::size_t sIndex;

  MyAdConfig::Record mRecord;
  double mFontSize;
  std::uint32_t mFontColor;
  display::Point mPosition;
  std::weak_ptr<display::DisplayObjectContainer> mParent;
  std::shared_ptr<display::TextField> mText;
  display::ListenerId mTouchListener = 0;
  bool mArmed = false;
};

}  // namespace poker
