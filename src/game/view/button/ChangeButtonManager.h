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

 protected:
  void onExecuteButtonClick() override;
  void onPassButtonClick() override;
  void onCancelButtonClick() override;

 private:
  const ExchangeSelection& mSelection;
  std::shared_ptr<display::ButtonCustom> mAllButton;
};

}  // namespace poker
