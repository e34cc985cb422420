#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace poker {

// A seat's name above its score, white on a hidden grey panel; while the seat
// is to move the name turns yellow and a mark points at it, so that it takes
// no colour to see.
class PlayerInfoView : public display::Sprite {
 public:
  static constexpr double FONT_SIZE = 10;
  static constexpr double FONT_SIZE_NAME = 11;
  static constexpr std::uint32_t BACKGROUND_COLOR = 6710886;
  static constexpr std::uint32_t COLOR_NORMAL = 0xFFFFFF;
  static constexpr std::uint32_t COLOR_TURN = 16776960;
  static constexpr std::uint32_t COLOR_NEGATIVE = 16711680;
  static constexpr const char* TURN_MARK = "▶";

  PlayerInfoView();
  void updateInfo(const std::string& name, std::int64_t score);
  void setNameText(const std::string& name);
  void setScoreText(std::int64_t score);
  void setTurn(bool val);

  // Where the name and score lines lie in `space` (their boxes reach further).
  [[nodiscard]] display::Rectangle textArea(const display::DisplayObject* space) const;
  [[nodiscard]] const std::shared_ptr<display::TextField>& nameText() const { return mName; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& scoreText() const { return mScore; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& turnMark() const { return mTurnMark; }

 private:
  void layoutTexts();

  std::shared_ptr<display::Quad> mBackground;
  std::shared_ptr<display::TextField> mName;
  std::shared_ptr<display::TextField> mScore;
  std::shared_ptr<display::TextField> mTurnMark;
};

}  // namespace poker
