#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/ButtonCustom.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "widgets/Popup.h"

namespace display {
class DisplayEngine;
}  // namespace display

namespace poker {

class SceneServices;

// The game result: title, the final ranking, the record and streak lines,
// the share buttons and the two buttons of the popup, stacked as five areas.
// The share buttons' pictures and the shared screen shot come from the app's
// context it is given.
class GameCompletePopup : public Popup {
 public:
  static constexpr double MARGIN = 10;
  // The vertical gap before each area, top to bottom.
  static constexpr std::array<double, 5> AREA_GAPS = {0, 5, 5, 15, 25};
  static constexpr const char* SHARE_BUTTON_NAMES[] = {"twitter", "facebook", "line"};
  static constexpr double SHARE_BUTTON_SIZE = 32;
  static constexpr double SHARE_BUTTON_STEP = 64;
  // The human seat's name, shown in yellow in the ranking.
  static constexpr const char* HUMAN_NAME = "You";

  GameCompletePopup(const SceneServices& app, const std::string& title, std::vector<std::string> ranks,
                    std::vector<std::string> names, std::vector<int> scores, double score, bool isScoreUpdating,
                    int streak, const std::string& mode = MODE_POPUP, std::optional<std::string> okLabel = std::nullopt,
                    std::optional<std::string> cancelLabel = std::nullopt, Callback okCallback = nullptr,
                    Callback cancelCallback = nullptr);

  // "1位", "2位", "3位" for the first three places, "{0}位" after them (1-based).
  [[nodiscard]] static std::string rankText(int place);
  // What the share buttons post: the streak, the record note, the score and
  // the app's hashtag.
  [[nodiscard]] static std::string shareMessage(double score, bool isScoreUpdating, int streak);

  // A share button was tapped: "twitter", "facebook" or "line".
  void onSocialButtonClick(const std::string& name);

  // Title, ranking, score, share and OK areas.
  [[nodiscard]] const std::array<std::shared_ptr<display::Sprite>, 5>& areas() const { return mAreas; }
  // Per ranking row: rank, name, score.
  [[nodiscard]] const std::vector<std::array<std::shared_ptr<display::TextField>, 3>>& rows() const { return mRows; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& recordText() const { return mRecordText; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& streakText() const { return mStreakText; }
  [[nodiscard]] const std::vector<std::shared_ptr<display::ButtonCustom>>& shareButtons() const {
    return mShareButtons;
  }
  [[nodiscard]] double score() const { return mScore; }
  [[nodiscard]] bool isScoreUpdating() const { return mIsScoreUpdating; }
  [[nodiscard]] int streak() const { return mStreak; }

  [[nodiscard]] std::string typeName() const override { return "GameCompletePopup"; }

 protected:
  void recalcLayout() override;

 private:
  void buildTitle(const std::string& title);
  void buildRanking(const std::vector<std::string>& ranks, const std::vector<std::string>& names,
                    const std::vector<int>& scores);
  void buildScore();
  void buildShareButtons(const SceneServices& app);
  void buildButtons();

  std::array<std::shared_ptr<display::Sprite>, 5> mAreas;
  std::vector<std::array<std::shared_ptr<display::TextField>, 3>> mRows;
  double mMaxRankWidth = 0, mMaxNameWidth = 0, mMaxScoreWidth = 0;
  std::shared_ptr<display::TextField> mScoreText, mUnitText, mRecordText, mStreakText;
  std::vector<std::shared_ptr<display::ButtonCustom>> mShareButtons;
  double mScore = 0;
  bool mIsScoreUpdating = false;
  int mStreak = 0;
  display::DisplayEngine* mEngine = nullptr;
};

}  // namespace poker
