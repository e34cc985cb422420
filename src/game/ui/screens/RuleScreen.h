#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/screens/OptionScreen.h"
#include "playingcards/setting/StoreBase.h"

namespace uikit {
class Button;
}

namespace poker {

// The rules that have a control (ante, bet amount, jokers), their reset, and
// the common rows; then the seats, the rounds and the way to the hand
// rankings. "showSetting" from its "設定" header button, "showHandRankings"
// from the rankings row.
class RuleScreen : public OptionScreen {
 public:
  static constexpr const char* SHOW_SETTING = "showSetting";
  static constexpr const char* SHOW_HAND_RANKINGS = "showHandRankings";

  // A picker's labels and the stored values in the same order.
  struct ValueTable {
    StoreKey key;
    std::vector<std::string> labels;
    // Whether the labels are message ids.
    bool translated = false;
    std::vector<int> values;
  };
  [[nodiscard]] static const std::vector<ValueTable>& valueTables();
  [[nodiscard]] static const ValueTable* valueTable(const std::string& key);
  // The position of a stored value in the table; -1 when it is not there.
  [[nodiscard]] static int indexOf(const ValueTable& table, int stored);
  // The seats (setting) and the rounds of a game (rule), labelled by their numbers.
  [[nodiscard]] static const std::vector<ValueTable>& gameTables();

  explicit RuleScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                      std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~RuleScreen() override;

  [[nodiscard]] const std::shared_ptr<uikit::Button>& settingButton() const { return mSettingButton; }
  [[nodiscard]] const std::shared_ptr<uikit::Button>& quitButton() const { return mQuitButton; }

 protected:
  void setupHeader() override;
  std::vector<uikit::ListGroup> buildGroups() override;
  [[nodiscard]] const std::map<std::string, std::string>& helps() const override;

 private:
  // A picker of a rule's (or a setting's) value; a unit text labels each
  // value by its number and marks a value read at the next game.
  [[nodiscard]] std::shared_ptr<display::DisplayObject> picker(const ValueTable& table, bool isSetting = false,
                                                               const char* unit = nullptr);

  std::shared_ptr<uikit::Button> mSettingButton;
  std::shared_ptr<uikit::Button> mQuitButton;
};

}  // namespace poker
