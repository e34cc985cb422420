#pragma once

#include <cstdint>
#include <memory>

#include "display/Sprite.h"
#include "display/TextField.h"

namespace poker {

// A seat's bet in the current betting round (or its winnings at the showdown).
class BetView : public display::Sprite {
 public:
  static constexpr double FONT_SIZE = 14;

  BetView();
  void setScore(std::int64_t score, bool isWinnerScore = false);
  [[nodiscard]] const std::shared_ptr<display::TextField>& text() const { return mText; }

 private:
  std::shared_ptr<display::TextField> mText;
};

}  // namespace poker
