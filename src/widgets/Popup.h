#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Quad.h"
#include "display/SpriteButton.h"
#include "display/TextField.h"
#include "widgets/ButtonCustom.h"

namespace poker {

// A message box with a title, a message and zero ("popup"), one ("ok") or two
// ("okCancel") buttons, shown centred over the app. Popups form one stack of
// which only the top is on screen; a modal top popup has the shared dimmed
// background beneath it and a native-ad slot below itself. A button does not
// close its popup: its callback decides.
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

  // offsetY: the centre's height as a fraction of the app area's height.
  void show(double offsetY, display::DisplayObjectContainer* parentContainer = nullptr);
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
  [[nodiscard]] const std::string& unitID() const { return mUnitID; }
  // On the stack and the top of it.
  [[nodiscard]] bool isShownOnTop() const;

  [[nodiscard]] const std::shared_ptr<display::TextField>& titleTextField() const { return mTitleTextField_; }
  void setTitleTextField(std::shared_ptr<display::TextField> field);
  [[nodiscard]] const std::shared_ptr<display::TextField>& messageTextField() const { return mMessageTextField_; }
  [[nodiscard]] const std::shared_ptr<display::Quad>& background() const { return mBackground_; }
  [[nodiscard]] const std::shared_ptr<ButtonCustom>& okButton() const { return mOKButton_; }
  [[nodiscard]] const std::shared_ptr<ButtonCustom>& cancelButton() const { return mCancelButton_; }
  [[nodiscard]] double minWidth() const { return mMinWidth_; }
  void setBackgroundColor(std::uint32_t rgb);

  static std::shared_ptr<ButtonCustom> createButton(const std::string& text, std::uint32_t textColor,
                                                    std::uint32_t backColor, Callback callback, double width = 100,
                                                    double height = 30);

  // The stack, top last, and the shared dimmed background.
  [[nodiscard]] static const std::vector<std::shared_ptr<Popup>>& popups();
  [[nodiscard]] static const std::shared_ptr<display::SpriteButton>& modalBackground();
  // Hides every popup (tests, and leaving the app).
  static void hideAll();

  [[nodiscard]] std::string typeName() const override { return "Popup"; }

 protected:
  virtual void recalcLayout();
  // The native-ad slot for this popup: the modal-popup slot when modal.
  [[nodiscard]] virtual std::string nativeAdSlot() const;
  // The native ad's height below the popup.
  [[nodiscard]] static double nativeAdHeight();

 private:
  void placeNativeAd();
  void onTap(const display::TouchEvent* e);
  static void addPopup(const std::shared_ptr<Popup>& popup);
  static void deletePopup(const Popup* popup);
  static void clearScreen();
  static void showTop();

  std::string mMode;
  std::shared_ptr<display::TextField> mTitleTextField_;
  std::shared_ptr<display::TextField> mMessageTextField_;
  std::shared_ptr<display::Quad> mBackground_;
  std::shared_ptr<ButtonCustom> mOKButton_;
  std::shared_ptr<ButtonCustom> mCancelButton_;
  bool mIsModal = false;
  bool mIsAutoHide = false;
  std::weak_ptr<display::DisplayObject> mPopupParent;
  std::string mUnitID;
  double mMinWidth_ = 0;
};

}  // namespace poker
