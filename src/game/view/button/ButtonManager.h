#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/ButtonCustom.h"
#include "display/Point.h"

namespace display {
class AssetManager;
}  // namespace display

namespace poker {

struct TableEvents;
struct TableStage;

// The base of the human's button sets: an execute button and, when asked
// for, a pass and a cancel button, each with its resting point on the button
// row. Buttons slide in from below and fade out on the stage's UI timeline;
// a click raises a table event.
class ButtonManager {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_NO_SELECTED = 1;
  static constexpr int STATE_SELECTED = 2;
  static constexpr int STATE_ENABLE_EXECUTE = 3;

  // Distance of the execute and pass points from the centre.
  static constexpr double OFFSET_X = 65;
  // How far below its point a button starts when it slides in.
  static constexpr double DELTA_Y = 30;
  static constexpr double ANIMATION_TIME = 0.22;
  static constexpr double FADE_OUT_TIME = 0.2;
  // On top of the template's scale: 0.7 x 0.9 = 0.63.
  static constexpr double BUTTON_SCALE = 0.9;
  // A touch this far (a fraction of the button's size) beside a button is the button's.
  static constexpr double AREA_MARGIN = 0.3;
  static constexpr double FONT_SIZE = 20;
  // Share of the button's width kept free of the label on each side.
  static constexpr double LABEL_INSET = 0.07;
  static constexpr const char* TEMPLATE_NAME = "discardButtonMC";
  static constexpr const char* TEXTURE_NAME = "DiscardButtonMC";

  ButtonManager(const TableStage& stage, const TableEvents& events, const std::string& executeLabel = "実  行",
                bool usePassButton = true, bool useCancelButton = true);
  virtual ~ButtonManager();
  ButtonManager(const ButtonManager&) = delete;
  ButtonManager& operator=(const ButtonManager&) = delete;

  virtual void recalcLayout();
  // Hides every button at once.
  virtual void reset();
  virtual void show() {}
  // Fades every button out.
  virtual void hide();
  // The point (root units) lies on a visible button or within 30 % of its size around it.
  [[nodiscard]] virtual bool isButtonArea(display::Point pt) const;

  [[nodiscard]] int state() const { return mState; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& executeButton() const { return mExecuteButton; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& passButton() const { return mPassButton; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& cancelButton() const { return mCancelButton; }

  // The y of the button row, from the usable screen's aspect.
  [[nodiscard]] static double calcButtonY();
  // Where the shown buttons lie at rest (root units); empty with none shown.
  [[nodiscard]] display::Rectangle rowBounds() const;
  // A button of the table: the action-button picture with a white label, no
  // shrink and darkening while pressed; nullptr without the picture in `pictures`.
  [[nodiscard]] static std::shared_ptr<display::ButtonCustom> createActionButton(const std::string& label,
                                                                                 const display::AssetManager* pictures);

 protected:
  void showButton(const std::shared_ptr<display::ButtonCustom>& button, display::Point& pt);
  void hideButton(const std::shared_ptr<display::ButtonCustom>& button);
  void hideButtonAtOnce(const std::shared_ptr<display::ButtonCustom>& button);
  // A further button like the execute button, added to the scene.
  std::shared_ptr<display::ButtonCustom> createButton(const std::string& label);
  [[nodiscard]] bool inButtonArea(const display::ButtonCustom* button, const display::Point& pt) const;

  virtual void onExecuteButtonClick() {}
  virtual void onPassButtonClick() {}
  virtual void onCancelButtonClick() {}

  const TableStage& mStage;
  const TableEvents& mEvents;
  std::shared_ptr<display::ButtonCustom> mExecuteButton, mPassButton, mCancelButton;
  display::Point mExecutePt, mPassPt, mCancelPt;
  int mState = STATE_NONE;

 private:
  std::shared_ptr<display::ButtonCustom> makeButton(const std::string& label);

  double mTemplateScaleX = 0.7, mTemplateScaleY = 0.7;
  double mTemplatePivotFx = 0.5, mTemplatePivotFy = 0.5;
  std::vector<std::shared_ptr<display::ButtonCustom>> mAll;
};

}  // namespace poker
