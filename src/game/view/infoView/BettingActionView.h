#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/Sprite.h"
#include "display/TextField.h"

namespace poker {

// A seat's last betting action (and, larger, its fold label).
class BettingActionView : public display::Sprite {
 public:
  static constexpr double DEFAULT_FONT_SIZE = 12;

  explicit BettingActionView(double fontSize = DEFAULT_FONT_SIZE);
  void setText(const std::string& text);
  void setColor(std::uint32_t color);
  [[nodiscard]] const std::shared_ptr<display::TextField>& text() const { return mText; }

 private:
  std::shared_ptr<display::TextField> mText;
};

}  // namespace poker
