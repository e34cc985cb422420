/*
 * Declares a two-line view whose amount goes through setScore(), with reset() as the way back to
 * zero; both text fields are handed out as shared pointers, so callers can restyle them directly.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "display/Sprite.h"
#include "display/TextField.h"

namespace poker {

// The pot: a "合計" title over the amount.
class BotView : public display::Sprite {
 public:
  static constexpr double TITLE_FONT_SIZE = 12;
  static constexpr double FONT_SIZE = 14;

  BotView();
  void setScore(std::int64_t score);
  void reset();
  [[nodiscard]] const std::shared_ptr<display::TextField>& title() const { return mTitle; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& text() const { return mText; }

 private:
  std::shared_ptr<display::TextField> mTitle;
  std::shared_ptr<display::TextField> mText;
};

}  // namespace poker
