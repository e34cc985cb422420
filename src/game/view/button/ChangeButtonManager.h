#pragma once

#include <memory>

#include "game/view/button/ButtonManager.h"

namespace poker {

// The exchange set: with no card selected "交換しない" and "全て交換", with a
// selection "キャンセル" and "交  換".
class ChangeButtonManager : public ButtonManager {
 public:
  explicit ChangeButtonManager(GameScene& scene);
  ~ChangeButtonManager() override;

  // Picks the buttons for the scene's current selection.
  void show() override;
  void hide() override;
  void reset() override;
  [[nodiscard]] bool isButtonArea(display::Point pt) const override;

  [[nodiscard]] const std::shared_ptr<ButtonCustom>& allButton() const { return mAllButton; }

 protected:
  void onExecuteButtonClick() override;
  void onPassButtonClick() override;
  void onCancelButtonClick() override;

 private:
  std::shared_ptr<ButtonCustom> mAllButton;
};

}  // namespace poker
