#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/Quad.h"
#include "display/TextField.h"
#include "display/TouchEvent.h"
#include "tween/Ease.h"
#include "uikit/Control.h"

namespace uikit {

// One row: a label at the left, an optional icon right after the label's
// text (a help button), an optional accessory control at the right end.
struct ListRow {
  std::string label;
  std::shared_ptr<display::DisplayObject> accessory;
  std::shared_ptr<display::DisplayObject> icon;
  std::string name;  // the row's display name (for finding it), optional
};

// Rows under an optional header text.
struct ListGroup {
  std::string header;
  std::vector<ListRow> rows;
};

// A vertical list of groups of rows on the theme's ground, like a phone's
// settings screen. Rows cannot be selected. The list scrolls by dragging
// (a drag that starts on a row's control scrolls too, and cancels that
// control's press; a quick flick glides on) and by the mouse wheel, and
// bounces back when pulled past its ends. Scrolling moves the rows only:
// nothing is drawn or laid out anew.
//
// Events: "scroll" while the scroll position changes.
class GroupedList : public Control {
 public:
  static constexpr const char* SCROLL = "scroll";
  // A touch that moves this far (units) is a drag, not a tap.
  static constexpr double DRAG_THRESHOLD = 8;
  // Wheel step in units.
  static constexpr double WHEEL_STEP = 40;

  explicit GroupedList(std::shared_ptr<const Theme> theme = nullptr);
  ~GroupedList() override;

  // Replaces every group and row (the previous rows are disposed of).
  void setGroups(std::vector<ListGroup> groups);
  [[nodiscard]] std::size_t numGroups() const { return mGroups.size(); }
  [[nodiscard]] std::size_t numRows(std::size_t group) const;
  // The row's container (label, icon, accessory inside), or nullptr.
  [[nodiscard]] std::shared_ptr<display::Sprite> rowAt(std::size_t group, std::size_t row) const;
  [[nodiscard]] std::shared_ptr<display::TextField> rowLabel(std::size_t group, std::size_t row) const;

  // Content offset: 0 at the top, maxScrollPosition() at the bottom;
  // negative or beyond the maximum while pulled past an end.
  [[nodiscard]] double scrollPosition() const { return mScroll; }
  void setScrollPosition(double y);
  [[nodiscard]] double maxScrollPosition();
  [[nodiscard]] double contentHeight();
  [[nodiscard]] bool isDragging() const { return mDragging; }
  // Whether the list springs back past its ends (on by default).
  void setHasElasticEdges(bool v) { mElastic = v; }
  // Seconds to spring back from past an end.
  static constexpr double BOUNCE_DURATION = 0.3;
  [[nodiscard]] bool isBouncing() const { return mBounce != 0; }
  // A flick faster than this (units per second) glides on after release.
  static constexpr double FLING_MIN_SPEED = 300;
  static constexpr double FLING_DURATION = 0.8;

  [[nodiscard]] bool isOpaque() const override { return true; }
  [[nodiscard]] std::string typeName() const override { return "GroupedList"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  struct Row {
    std::shared_ptr<display::Sprite> view;
    std::shared_ptr<display::Quad> background;  // in the fills layer, below every row
    std::shared_ptr<display::Quad> area;        // invisible: the row's bounds and touch area
    std::shared_ptr<display::TextField> label;
    std::shared_ptr<display::DisplayObject> icon;
    std::shared_ptr<display::DisplayObject> accessory;
  };
  struct Group {
    std::shared_ptr<display::TextField> header;
    std::shared_ptr<display::Sprite> frame;  // rounded corners
    std::vector<Row> rows;
    std::vector<std::shared_ptr<display::Quad>> rules;
  };
  void build();
  void layoutRow(Row& row, double width);
  void onTouch(display::TouchEvent& e);
  void onWheel(double dy);
  void applyScroll();
  void startBounce();
  void glideTo(double target, double duration, tween::EaseFn ease);
  void stopBounce();
  [[nodiscard]] double viewHeight();

  std::vector<ListGroup> mSpec;
  std::vector<Group> mGroups;
  // Takes the touches on the whole list; not drawn.
  std::shared_ptr<display::Quad> mGround;
  // The ground drawn where no row is (above, between, beside and below the
  // groups), scrolling with them: no pixel is filled twice.
  std::vector<std::shared_ptr<display::Quad>> mGroundPieces;
  // Row backgrounds and separators, then corners and headers, then the rows'
  // contents: fills and pictures each come in long runs of one batch.
  std::shared_ptr<display::Sprite> mFills;
  std::shared_ptr<display::Sprite> mFrames;
  std::shared_ptr<display::Sprite> mRows;
  std::shared_ptr<display::Sprite> mContent;
  double mContentHeight = 0;
  double mScroll = 0;
  bool mElastic = true;
  bool mBuilt = false;
  // The touch being followed.
  int mTouchId = -1;
  bool mDragging = false;
  double mStartY = 0, mStartScroll = 0, mLastY = 0;
  // The finger's last two positions and their times (ms), for the flick speed.
  double mPrevY = 0;
  std::int64_t mPrevTime = 0, mLastTime = 0;
  std::uint64_t mBounce = 0;
  std::shared_ptr<void> mAlive = std::make_shared<int>(0);
};

}  // namespace uikit
