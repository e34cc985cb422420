#pragma once

#include <memory>

#include "game/view/button/ButtonManager.h"

namespace poker {

class ExchangeSelection;

// The exchange set: with no card selected "交換しない" and "全て交換", with a
// selection "キャンセル" and "交  換".
class ChangeButtonManager : public ButtonManager {
 public:
  ChangeButtonManager(const TableStage& stage, const TableEvents& events, const ExchangeSelection& selection);
  ~ChangeButtonManager() override;

  // Picks the buttons for the current selection.
  void show() override;
  void hide() override;
  void reset() override;
  [[nodiscard]] bool isButtonArea(display::Point pt) const override;

  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& allButton() const { return mAllButton; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& sortButton() const { return mSortButton; }
  // The sort button joins the bar while set.
  void setSortButton(bool shown) { mSortShown = shown; }
  void recalcLayout() override;
  // The sort button sits between the row's two places, smaller than they are.
  static constexpr double SORT_SCALE = 0.85;

 protected:
  void onExecuteButtonClick() override;
  void onPassButtonClick() override;
  void onCancelButtonClick() override;

 private:
  const ExchangeSelection& mSelection;
  std::shared_ptr<display::ButtonCustom> mAllButton;
  std::shared_ptr<display::ButtonCustom> mSortButton;
  display::Point mSortPt;
  bool mSortShown = false;
};

}  // namespace poker
