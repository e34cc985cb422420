#pragma once

#include <memory>
#include <string>

#include "widgets/ScreenDrawers.h"

namespace poker {

// The score container: a navigator with the score screen ("Score") alone.
class ScoreDrawers : public ScreenDrawers {
 public:
  static constexpr const char* SCORE = "Score";

  explicit ScoreDrawers(std::shared_ptr<display::DisplayObject> content = nullptr, std::string firstScreen = SCORE);
  ~ScoreDrawers() override;

 protected:
  void addScreens(uikit::ScreenNavigator& navigator) override;
};

}  // namespace poker
