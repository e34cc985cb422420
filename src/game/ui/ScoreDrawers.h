#pragma once

#include <memory>
#include <string>

#include "widgets/ScreenDrawers.h"

namespace poker {

// The score container: a navigator with the score screen ("Score") and the hand history ("History").
class ScoreDrawers : public ScreenDrawers {
 public:
  static constexpr const char* SCORE = "Score";
  static constexpr const char* HISTORY = "History";

  explicit ScoreDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content = nullptr,
                        std::string firstScreen = SCORE);
  ~ScoreDrawers() override;

 protected:
  void addScreens(uikit::ScreenNavigator& navigator) override;
};

}  // namespace poker
