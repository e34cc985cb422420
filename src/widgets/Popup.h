#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/ButtonCustom.h"
#include "display/Quad.h"
#include "display/SpriteButton.h"
#include "display/TextField.h"

namespace poker {

// A message box with a title, a message and zero ("popup"), one ("ok") or two
// ("okCancel") buttons, shown centred over the app. Popups form one stack of
// which only the top is on screen; a modal top popup has the shared dimmed
// background beneath it. A button does not close its popup: its callback
// decides. What the app puts beside a popup (its ads) is the observer's.
class Popup;

// Hears every popup shown, hidden or toggled.
class PopupObserver {
 public:
  virtual ~PopupObserver() = default;
  // The height the observer will fill below a popup about to show; the popup
  // moves up to leave it on screen. 0 for none.
  [[nodiscard]] virtual double roomBelow(const Popup& popup) = 0;
  // The popup is on the stack and placed.
  virtual void popupShown(Popup& popup) = 0;
  virtual void popupHidden(Popup& popup) = 0;
  // Its visibility was toggled.
  virtual void popupToggled(Popup& popup) = 0;
};

class Popup : public display::SpriteButton {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* MODE_POPUP = "popup";
  static constexpr const char* MODE_OK = "ok";
  static constexpr const char* MODE_OK_CANCEL = "okCancel";

  static constexpr double MARGIN_LEFT_RIGHT = 7;
  static constexpr double MARGIN_TOP = 5;
  static constexpr double GAP_TITLE_MESSAGE = 0;
  static constexpr double MARGIN_BOTTOM = 8;
  static constexpr double GAP_ABOVE_BUTTONS = 15;
  static constexpr double GAP_BUTTONS = 10;
  static constexpr double MOVE_UP_SPARE = 7;

  Popup(const std::string& title, const std::string& message, const std::string& mode = MODE_POPUP,
        std::optional<std::string> okLabel = std::nullopt, std::optional<std::string> cancelLabel = std::nullopt,
        Callback okCallback = nullptr, Callback cancelCallback = nullptr);
  ~Popup() override;

  // offsetY: the centre's height as a fraction of the app area's height;
  // parentContainer: where it opens (the scene, or the stage over every scene).
  void show(double offsetY, display::DisplayObjectContainer* parentContainer);
  void hide();
  void toggleVisible();

  [[nodiscard]] bool isModal() const { return mIsModal; }
  void setIsModal(bool v) { mIsModal = v; }
  [[nodiscard]] bool isAutoHide() const { return mIsAutoHide; }
  void setIsAutoHide(bool v) { mIsAutoHide = v; }
  void setTitleText(const std::string& text);
  void setMessageText(const std::string& text);
  // Where the popup is shown; nullptr while hidden (or once that container is gone).
  [[nodiscard]] display::DisplayObjectContainer* getPopupParent() const;
  [[nodiscard]] const std::string& mode() const { return mMode; }
  // On the stack and the top of it.
  [[nodiscard]] bool isShownOnTop() const;

  [[nodiscard]] const std::shared_ptr<display::TextField>& titleTextField() const { return mTitleTextField_; }
  void setTitleTextField(std::shared_ptr<display::TextField> field);
  [[nodiscard]] const std::shared_ptr<display::TextField>& messageTextField() const { return mMessageTextField_; }
  [[nodiscard]] const std::shared_ptr<display::Quad>& background() const { return mBackground_; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& okButton() const { return mOKButton_; }
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& cancelButton() const { return mCancelButton_; }
  [[nodiscard]] double minWidth() const { return mMinWidth_; }
  void setBackgroundColor(std::uint32_t rgb);

  static std::shared_ptr<display::ButtonCustom> createButton(const std::string& text, std::uint32_t textColor,
                                                             std::uint32_t backColor, Callback callback,
                                                             double width = 100, double height = 30);

  // The stack, top last, and the shared dimmed background.
  [[nodiscard]] static const std::vector<std::shared_ptr<Popup>>& popups();
  [[nodiscard]] static const std::shared_ptr<display::SpriteButton>& modalBackground();
  // One for the app; nullptr for none.
  static void setObserver(std::shared_ptr<PopupObserver> observer);
  // Hides every popup (tests, and leaving the app).
  static void hideAll();

  [[nodiscard]] std::string typeName() const override { return "Popup"; }

 protected:
  virtual void recalcLayout();

 private:
  void onTap(const display::TouchEvent* e);
  static void addPopup(const std::shared_ptr<Popup>& popup);
  static void deletePopup(const Popup* popup);
  static void clearScreen();
  static void showTop();

  std::string mMode;
  std::shared_ptr<display::TextField> mTitleTextField_;
  std::shared_ptr<display::TextField> mMessageTextField_;
  std::shared_ptr<display::Quad> mBackground_;
  std::shared_ptr<display::ButtonCustom> mOKButton_;
  std::shared_ptr<display::ButtonCustom> mCancelButton_;
  bool mIsModal = false;
  bool mIsAutoHide = false;
  std::weak_ptr<display::DisplayObject> mPopupParent;
  double mMinWidth_ = 0;
};

}  // namespace poker
