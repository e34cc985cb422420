/*
 * Builds the list of poker hands and the joker rules as rows of an option screen. The examples
 * come from HandRankingList and keep its order; entry() turns one into a box with the name on top,
 * the cards below it and the explanation beside them. The header's buttons lead back to the rules
 * or close the screen.
 */
#include "game/ui/screens/HandRankingsScreen.h"

#include "Translate.h"
#include "display/TextField.h"
#include "game/view/HandRankingList.h"
#include "playingcards/PokerHand.h"
#include "uikit/Button.h"
#include "uikit/Header.h"

namespace poker {

namespace {

constexpr double NAME_GAP = 2;
constexpr double LINE_GAP = 8;

// Fixes the colour to black for this screen's texts; size, weight and width stay with the caller.
std::shared_ptr<display::TextField> text(const std::string& content, double size, bool bold, double width) {
  return HandRankingList::text(content, size, bold, width, 0x000000);
}

// The category's name, its example hand face up, and its line beside the cards.
std::shared_ptr<display::DisplayObject> entry(const HandRankingExample& example,
                                              const display::AssetManager* pictures) {
  auto box = std::make_shared<display::Sprite>();
  box->setName("handRank" + std::to_string(example.category));
  box->setTouchable(false);
  auto name = text(PokerHand::getHandRankName(example.category), HandRankingsScreen::NAME_SIZE, true,
                   HandRankingsScreen::ENTRY_WIDTH);
  name->setName("handRankName");
  box->addChild(name);
  // Measured from the finished name, so a taller name moves the cards and the line down together.
  const double top = name->height() + NAME_GAP;
  const double lineX = HandRankingList::addCards(*box, example, pictures, HandRankingsScreen::CARD_SCALE,
                                                 HandRankingsScreen::CARD_STEP, 0, top) +
                       LINE_GAP;
  // The line gets what the cards leave of the row: if addCards returns 130, it starts at 138 and
  // is 268 - 138 = 130 wide. Its text is translated here, when the row is built.
  auto line = text(_(example.line), HandRankingsScreen::LINE_SIZE, false, HandRankingsScreen::ENTRY_WIDTH - lineX);
  line->setName("handRankLine");
  line->setPosition(lineX, top);
  box->addChild(line);
  return box;
}

}  // namespace

HandRankingsScreen::HandRankingsScreen(std::shared_ptr<const uikit::Theme> theme,
                                       std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("HandRankingsScreen");
}

HandRankingsScreen::~HandRankingsScreen() = default;

void HandRankingsScreen::setupHeader() {
  setTitle(_("役の一覧"));
  // SettingDrawers maps this event to the rule screen.
  mRuleButton = button(
      _("ルール"), [this] { raise(SHOW_RULE); }, uikit::ButtonStyle::BACK);
  mRuleButton->setName("ruleButton");
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setLeftItem(mRuleButton);
  header()->setRightItem(mQuitButton);
}

std::vector<uikit::ListGroup> HandRankingsScreen::buildGroups() {
  uikit::ListGroup hands{_("強い順"), {}};
  for (const HandRankingExample& example : HandRankingList::examples())
    hands.rows.push_back({"", entry(example, pictures()), nullptr, "handRankRow"});
  // The adjacent literals join into one text, so the four lines are looked up and translated as a
  // whole; a change to one of them changes the whole key.
  auto rules = text(_("ジョーカーは、いちばん強い役になる札の代わりになります。\n"
                      "同じ数字なら、ジョーカーは本物の札より弱くなります。\n"
                      "フラッシュでは、ジョーカーはいちばん弱い札です。\n"
                      "ロイヤルストレートフラッシュ(ワイルド) < ファイブカード < ロイヤルストレートフラッシュ"),
                    LINE_SIZE + 1, false, ENTRY_WIDTH);
  rules->setName("jokerRules");
  uikit::ListGroup jokers{_("ジョーカーのルール"), {{"", rules, nullptr, "jokerRulesRow"}}};
  return {hands, jokers};
}

}  // namespace poker
