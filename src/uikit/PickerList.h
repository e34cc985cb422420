#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/Image.h"
#include "display/Press.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "uikit/Control.h"

namespace uikit {

// A button showing the selected entry that drops a list of its entries down
// when tapped (over everything, below the button or above it when there is
// no room); tapping an entry selects it and closes the list, a touch outside
// closes it without a change. Nothing selected (index -1) is allowed: the
// button then shows the prompt (empty by default).
//
// Events: "change" (data: the new index as int) whenever the selection
// changes, by a tap or by setSelectedIndex; "open", "close".
class PickerList : public Control {
 public:
  [[nodiscard]] bool showsHandCursor() const override { return mPress.showsHandCursor(); }
  static constexpr const char* CHANGE = "change";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr int NONE = -1;

  explicit PickerList(std::vector<std::string> items = {}, std::shared_ptr<const Theme> theme = nullptr);
  ~PickerList() override;

  [[nodiscard]] const std::vector<std::string>& items() const { return mItems; }
  // Keeps the selected index when it is still in range, else selects nothing.
  void setItems(std::vector<std::string> items);
  [[nodiscard]] int selectedIndex() const { return mSelected; }
  // Out of range selects nothing.
  void setSelectedIndex(int index);
  // The selected entry's text, or "" when nothing is selected.
  [[nodiscard]] std::string selectedItem() const;
  [[nodiscard]] const std::string& prompt() const { return mPrompt; }
  void setPrompt(std::string prompt);

  void openList();
  void closeList();
  [[nodiscard]] bool isOpen() const { return mList != nullptr; }
  // The open list (its entries are kit Buttons named "item0", "item1"...), or nullptr.
  [[nodiscard]] const std::shared_ptr<display::Sprite>& list() const { return mList; }
  // Where the list is shown (the topmost container below the stage unless set).
  void setPopupParent(std::weak_ptr<display::DisplayObjectContainer> parent) { mPopupParent = std::move(parent); }

  [[nodiscard]] std::string typeName() const override { return "PickerList"; }

 protected:
  void initialize() override;
  void layout() override;
  // An open list would sit in the wrong place: it closes.
  void onStageResize() override { closeList(); }

 private:
  void choose(int index);

  std::vector<std::string> mItems;
  int mSelected = NONE;
  std::string mPrompt;
  display::Press mPress;
  std::shared_ptr<display::Image> mBox;
  std::shared_ptr<display::TextField> mText;
  std::shared_ptr<display::Image> mChevron;
  std::shared_ptr<display::Sprite> mList;
  std::shared_ptr<display::DisplayObject> mCatcher;
  std::weak_ptr<display::DisplayObjectContainer> mPopupParent;
};

}  // namespace uikit
