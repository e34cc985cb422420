#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/screens/OptionScreen.h"
#include "playingcards/history/HandReplay.h"

namespace display {
class Sprite;
class TextField;
}  // namespace display

namespace uikit {
class Button;
class Slider;
}  // namespace uikit

namespace poker {

// The recorded rounds, newest first, each with its game and round number,
// the human's final hand and the money won or lost; touching one opens the
// step replayer: the table drawn small with the cards known at the step and
// the pot, ◀ ▶ and a slider through the steps, the step in words.
class HistoryScreen : public OptionScreen {
 public:
  static constexpr const char* SHOW_SCORE = "showScore";
  static constexpr double TABLE_WIDTH = 268;
  static constexpr double TABLE_HEIGHT = 250;
  static constexpr double CARD_SCALE = 0.2;
  static constexpr double CARD_STEP = 9;
  static constexpr double NAME_SIZE = 9;
  static constexpr double LINE_SIZE = 13;
  static constexpr std::uint32_t WON_COLOR = 0x1E8E3E;
  static constexpr std::uint32_t LOST_COLOR = 0xC62828;

  explicit HistoryScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                         std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~HistoryScreen() override;

  // Opens the replayer on the round at `index` of the record (0 the oldest); nothing for none.
  void openRound(std::size_t index);
  // Back from the replayer to the list.
  void closeRound();
  // Shows step `step` of the open round (clamped).
  void showStep(std::size_t step);
  [[nodiscard]] std::size_t stepCount() const { return mSteps.size(); }
  [[nodiscard]] std::size_t currentStep() const { return mStep; }
  [[nodiscard]] bool replaying() const { return mRound.has_value(); }

  // "+120", "-50", "±0".
  [[nodiscard]] static std::string signedMoney(std::int64_t delta);

 protected:
  void setupHeader() override;
  std::vector<uikit::ListGroup> buildGroups() override;

 private:
  [[nodiscard]] std::vector<uikit::ListGroup> listGroups();
  [[nodiscard]] std::vector<uikit::ListGroup> replayGroups();
  void drawTable();
  void updateHeader();

  nlohmann::json mRounds = nlohmann::json::array();
  bool mWasReset = false;
  std::optional<std::size_t> mRound;
  std::vector<ReplayStep> mSteps;
  std::size_t mStep = 0;
  std::shared_ptr<uikit::Button> mBackButton;
  std::shared_ptr<uikit::Button> mQuitButton;
  std::shared_ptr<display::Sprite> mTable;
  std::shared_ptr<display::TextField> mLine;
  std::shared_ptr<display::TextField> mCounter;
  std::shared_ptr<uikit::Slider> mSlider;
};

}  // namespace poker
