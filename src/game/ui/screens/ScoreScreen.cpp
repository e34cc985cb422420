#include "game/ui/screens/ScoreScreen.h"

#include "Translate.h"
#include "common/GameCenterService.h"
#include "game/EngineClient.h"
#include "game/ui/screens/ScoreRows.h"
#include "uikit/Button.h"
#include "uikit/Header.h"

namespace poker {

ScoreScreen::ScoreScreen(std::shared_ptr<const uikit::Theme> theme) : OptionScreen(std::move(theme)) {
  setName("ScoreScreen");
}

ScoreScreen::~ScoreScreen() = default;

void ScoreScreen::setupHeader() {
  setTitle(_("成績"));
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setRightItem(mQuitButton);
}

std::string ScoreScreen::valueText(const std::string& key) {
  return ScoreRows::format(key, client().score(key).value_or(0));
}

std::vector<uikit::ListGroup> ScoreScreen::buildGroups() {
  std::vector<uikit::ListGroup> groups;
  for (const auto& spec : ScoreRows::groups(GameCenterService::gameCenterIsAvailable())) {
    uikit::ListGroup group{spec.header.empty() ? std::string() : _(spec.header), {}};
    for (const auto& r : spec.rows) {
      switch (r.kind) {
        case ScoreRows::Kind::VALUE:
        case ScoreRows::Kind::PAIR: {
          std::vector<std::shared_ptr<display::DisplayObject>> items;
          for (std::size_t i = 0; i < r.keys.size(); ++i) {
            if (i > 0) items.push_back(smallLabel("/", UNIT_SIZE));
            auto value = smallLabel(valueText(r.keys[i]), VALUE_SIZE);
            value->setName(r.keys[i]);
            items.push_back(std::move(value));
          }
          items.push_back(smallLabel(_(r.unit), UNIT_SIZE));
          group.rows.push_back(row(_(r.label), hgroup(std::move(items), true), r.keys.front()));
          break;
        }
        case ScoreRows::Kind::GAME_CENTER: {
          auto open = button(_("開\u3000く"), [] {
            GameCenterService::gameCenterShowLeaderboard(GameCenterService::BEST_GAME_SCORE_LEADERBOARD);
          });
          open->setName("gameCenterButton");
          group.rows.push_back(row(r.label, open, "gameCenter"));
          break;
        }
        case ScoreRows::Kind::RESET:
          group.rows.push_back(resetRow(_(r.label), [this] { client().resetScores(); }));
          break;
      }
    }
    groups.push_back(std::move(group));
  }
  for (auto& r : commonRows())
    groups.back().rows.push_back(std::move(r));
  return groups;
}

}  // namespace poker
