#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Sprite.h"
#include "display/TextField.h"

namespace poker {

struct TableStage;

// The felt beside an app area narrower than the screen, put to use: the
// round's log on the left (newest at the bottom; the wheel or a drag shows
// earlier lines) and the hand rankings on the right. Shown while the option
// is on and each band is at least MIN_WIDTH wide; the app area is untouched.
class SideBands {
 public:
  static constexpr double MIN_WIDTH = 120;
  // The side seats' cards reach this far past the app area at eight seats.
  static constexpr double SEAT_OVERHANG = 32;
  static constexpr double MARGIN = 6;
  static constexpr double TOP = 8;
  static constexpr double TITLE_SIZE = 11;
  static constexpr double LINE_SIZE = 9;
  static constexpr double LINE_GAP = 2;
  static constexpr double NAME_SIZE = 8.5;
  static constexpr double NAME_MIN_SCALE = 0.75;
  static constexpr double CARD_SCALE = 0.26;
  static constexpr double CARD_STEP = 13;
  static constexpr double ENTRY_GAP = 4;
  // A wheel step scrolls the log by this much.
  static constexpr double WHEEL_STEP = 12;
  static constexpr double PANEL_ALPHA = 0.18;

  explicit SideBands(const TableStage& stage);
  ~SideBands();
  SideBands(const SideBands&) = delete;
  SideBands& operator=(const SideBands&) = delete;

  void setEnabled(bool on);
  // The log's lines, oldest first; lines added at the end keep those shown.
  void setLines(const std::vector<std::string>& lines);
  // The screen's shape changed: the bands follow (or go).
  void recalcLayout();

  [[nodiscard]] bool shown() const { return mLog->parent() != nullptr; }
  [[nodiscard]] const std::shared_ptr<display::Sprite>& log() const { return mLog; }
  [[nodiscard]] const std::shared_ptr<display::Sprite>& rankings() const { return mRankings; }
  // How far the log is scrolled up from its newest line.
  [[nodiscard]] double scrolled() const { return mScroll; }
  void scrollBy(double distance);

 private:
  void buildRankings(double width);
  void placeLines();
  [[nodiscard]] double viewHeight() const;

  const TableStage& mStage;
  bool mEnabled = false;
  double mWidth = 0;
  double mHeight = 0;
  std::shared_ptr<display::Sprite> mLog;
  std::shared_ptr<display::Sprite> mLines;
  std::shared_ptr<display::Sprite> mRankings;
  std::vector<std::string> mTexts;
  std::vector<std::shared_ptr<display::TextField>> mFields;
  double mScroll = 0;
  // Where the drag of the log was last.
  double mDragY = 0;
  std::vector<std::uint64_t> mListeners;
};

}  // namespace poker
