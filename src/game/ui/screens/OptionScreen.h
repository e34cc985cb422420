#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Sounds.h"
#include "uikit/GroupedList.h"
#include "uikit/PanelScreen.h"

namespace display {
class AssetManager;
}  // namespace display

namespace uikit {
class Alert;
class Button;
class Callout;
enum class ButtonStyle;
}  // namespace uikit

namespace poker {

class EngineClient;
class PokerGameEngine;

// The frame the rule, setting and score screens share: a header bar, a
// grouped list filling the rest, help icons that open callouts, the reset
// confirmation, the share, review and support rows and the close action.
// Each screen owns an engine that stays in "wait_init" and is used only for
// the store commands.
class OptionScreen : public uikit::PanelScreen {
 public:
  static constexpr const char* CLOSE_SOUND = sounds::kachi03;
  static constexpr double CLOSE_VOLUME = 0.8;
  static constexpr const char* OK_LABEL = "    OK    ";
  static constexpr const char* CANCEL_LABEL = "    Cancel    ";
  static constexpr const char* REVIEW_APP = "poker";
  static constexpr double HELP_ICON_SCALE = 0.5;
  static constexpr double CONTROL_GAP = 5;
  static constexpr double SHARE_FONT_SIZE = 12;
  static constexpr double HELP_MAX_WIDTH = 260;

  // pictures: the app's main picture store (the help icon, cards); none leaves them out.
  explicit OptionScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                        std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~OptionScreen() override;

  [[nodiscard]] const std::shared_ptr<uikit::GroupedList>& list() const { return mList; }
  [[nodiscard]] PokerGameEngine* gameEngine() const;
  // The control of a store key, or nullptr.
  [[nodiscard]] std::shared_ptr<display::DisplayObject> control(const std::string& key) const;
  // The help icon of a key, or nullptr when the key has none.
  [[nodiscard]] std::shared_ptr<display::DisplayObject> helpIcon(const std::string& key) const;
  [[nodiscard]] const std::shared_ptr<uikit::Callout>& callout() const { return mCallout; }
  [[nodiscard]] const std::shared_ptr<uikit::Alert>& alert() const { return mAlert; }

  // Builds every row again from the stores.
  void rebuildRows();
  // Plays the close sound and pops the scene the screen is shown in.
  void close();
  // Opens the callout of a key's help text at its icon.
  void showHelp(const std::string& key);
  // Closes the open alert (without its action) and callout.
  void closeOverlays();

 protected:
  void initialize() override;
  // The header's title and items.
  virtual void setupHeader() = 0;
  // The groups of rows, the common rows included; controls are registered
  // with addControl.
  virtual std::vector<uikit::ListGroup> buildGroups() = 0;
  // Help text ids by key; a key with none gets no icon.
  [[nodiscard]] virtual const std::map<std::string, std::string>& helps() const;

  // The app's main picture store; nullptr without one.
  [[nodiscard]] const display::AssetManager* pictures() const { return mPictures.get(); }
  [[nodiscard]] const std::shared_ptr<display::AssetManager>& pictureStore() const { return mPictures; }

  // The screen's own engine, for the store commands.
  [[nodiscard]] EngineClient& client() const { return *mClient; }

  // A row with a label text (already looked up), a control and, when the key
  // has a help text, the help icon.
  uikit::ListRow row(const std::string& label, std::shared_ptr<display::DisplayObject> accessory,
                     const std::string& key = "");
  void addControl(const std::string& key, std::shared_ptr<display::DisplayObject> control);
  [[nodiscard]] std::shared_ptr<uikit::Button> button(const std::string& label, std::function<void()> onClick,
                                                      uikit::ButtonStyle style);
  [[nodiscard]] std::shared_ptr<uikit::Button> button(const std::string& label, std::function<void()> onClick);
  // Controls side by side, centred, with the screens' gap.
  [[nodiscard]] std::shared_ptr<display::DisplayObject> hgroup(
      std::vector<std::shared_ptr<display::DisplayObject>> items, bool alignBottom = false);
  // A plain black label of the screens' font.
  [[nodiscard]] static std::shared_ptr<display::DisplayObject> smallLabel(const std::string& text, double size);
  // The share, review and support rows that end the last group.
  [[nodiscard]] std::vector<uikit::ListRow> commonRows();
  // The "reset" row: confirmation, then `reset`, then the rows again.
  [[nodiscard]] uikit::ListRow resetRow(const std::string& label, std::function<void()> reset);
  // A modal alert; the callback gets the index of the button.
  void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 std::function<void(int)> onClose = nullptr);
  // Raises a navigator event ("showRule", "showSetting").
  void raise(const std::string& event);

 private:
  std::shared_ptr<display::AssetManager> mPictures;
  std::unique_ptr<EngineClient> mClient;
  std::shared_ptr<uikit::GroupedList> mList;
  std::map<std::string, std::shared_ptr<display::DisplayObject>> mControls;
  std::map<std::string, std::shared_ptr<display::DisplayObject>> mHelpIcons;
  std::shared_ptr<uikit::Callout> mCallout;
  std::shared_ptr<uikit::Alert> mAlert;
};

}  // namespace poker
