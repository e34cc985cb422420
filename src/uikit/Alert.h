#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Image.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "uikit/Button.h"
#include "uikit/Control.h"

namespace uikit {

// A modal message box: title, message and a row of buttons over a dimmed
// ground that takes every touch. Any button closes it; "close" is sent with
// the button's index (int) as data, and the callback, if any, gets it too.
class Alert : public Control {
 public:
  static constexpr const char* CLOSE = "close";
  static constexpr double WIDTH = 270;

  using Callback = std::function<void(int)>;

  // Shows an alert centred on the overlay parent of `near` (see
  // overlayParent), or on `parent` when given, and returns it. When `near`
  // leaves the stage (its scene was closed) the alert closes with index -1.
  static std::shared_ptr<Alert> show(std::string title, std::string message, std::vector<std::string> buttons,
                                     display::DisplayObject& near, Callback onClose = nullptr,
                                     std::shared_ptr<const Theme> theme = nullptr,
                                     std::shared_ptr<display::DisplayObjectContainer> parent = nullptr);

  Alert(std::string title, std::string message, std::vector<std::string> buttons,
        std::shared_ptr<const Theme> theme = nullptr);
  ~Alert() override;

  // Closes as if button `index` was tapped (-1: without a button).
  void close(int index = -1);
  [[nodiscard]] bool isOpen() const { return parent() != nullptr; }
  [[nodiscard]] const std::vector<std::shared_ptr<Button>>& buttons() const { return mButtons; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& titleField() const { return mTitle; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& messageField() const { return mMessage; }
  void setCallback(Callback cb) { mCallback = std::move(cb); }

  [[nodiscard]] std::string typeName() const override { return "Alert"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  std::string mTitleText, mMessageText;
  std::vector<std::string> mLabels;
  Callback mCallback;
  std::shared_ptr<display::Quad> mDim;
  std::shared_ptr<display::Sprite> mPanel;
  std::shared_ptr<display::Image> mBox;
  std::shared_ptr<display::TextField> mTitle;
  std::shared_ptr<display::TextField> mMessage;
  std::vector<std::shared_ptr<Button>> mButtons;
  std::vector<std::shared_ptr<display::Quad>> mRules;
  std::weak_ptr<display::DisplayObject> mNear;
  display::ListenerId mNearListener = 0;
};

}  // namespace uikit
