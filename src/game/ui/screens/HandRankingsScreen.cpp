#include "game/ui/screens/HandRankingsScreen.h"

#include <sstream>

#include "Translate.h"
#include "display/FontRegistry.h"
#include "display/Labels.h"
#include "display/TextField.h"
#include "game/view/CardView.h"
#include "playingcards/PokerHand.h"
#include "uikit/Button.h"
#include "uikit/Header.h"

namespace poker {

namespace {

constexpr double NAME_GAP = 2;
constexpr double CARDS_HEIGHT = CardView::CARD_HEIGHT * HandRankingsScreen::CARD_SCALE;
constexpr double LINE_GAP = 8;

std::shared_ptr<display::TextField> text(const std::string& content, double size, bool bold, double width) {
  auto field = display::createTextField(size, 0x000000,
                                        bold ? display::FontRegistry::BOLD : display::FontRegistry::REGULAR, false);
  field->setHAlign(display::HAlign::LEFT);
  field->setVAlign(display::VAlign::TOP);
  field->setAutoSize(display::AutoSize::VERTICAL);
  field->setWidth(width);
  field->setText(content);
  field->setTouchable(false);
  return field;
}

// The category's name, its example hand face up, and its line beside the cards.
std::shared_ptr<display::DisplayObject> entry(const HandRankingsScreen::Example& example,
                                              const display::AssetManager* pictures) {
  auto box = std::make_shared<display::Sprite>();
  box->setName("handRank" + std::to_string(example.category));
  box->setTouchable(false);
  auto name = text(PokerHand::getHandRankName(example.category), HandRankingsScreen::NAME_SIZE, true,
                   HandRankingsScreen::ENTRY_WIDTH);
  name->setName("handRankName");
  box->addChild(name);
  const double top = name->height() + NAME_GAP;
  std::istringstream cards(example.cards);
  double x = 0;
  for (std::string card; cards >> card; x += HandRankingsScreen::CARD_STEP) {
    auto view = std::make_shared<CardView>();
    view->createView(card, pictures);
    view->setFaceUp(true);
    view->setScale(HandRankingsScreen::CARD_SCALE);
    // Card pictures turn about their centre.
    view->setPosition(x + CardView::CARD_WIDTH * HandRankingsScreen::CARD_SCALE / 2, top + CARDS_HEIGHT / 2);
    view->setTouchable(false);
    box->addChild(view);
  }
  const double lineX =
      x + LINE_GAP - HandRankingsScreen::CARD_STEP + CardView::CARD_WIDTH * HandRankingsScreen::CARD_SCALE;
  auto line = text(_(example.line), HandRankingsScreen::LINE_SIZE, false, HandRankingsScreen::ENTRY_WIDTH - lineX);
  line->setName("handRankLine");
  line->setPosition(lineX, top);
  box->addChild(line);
  return box;
}

}  // namespace

const std::vector<HandRankingsScreen::Example>& HandRankingsScreen::examples() {
  static const std::vector<Example> list{
      {PokerHand::HAND_RANK_ROYAL_ST_FLUSH_NATURAL, "S01 S13 S12 S11 S10",
       "ジョーカーなしで、同じマークのA・K・Q・J・10。"},
      {PokerHand::HAND_RANK_FIVE_OF_A_KIND, "S09 H09 D09 C09 J01", "同じ数字が5枚。ジョーカーが要ります。"},
      {PokerHand::HAND_RANK_ROYAL_ST_FLUSH_WILD, "H01 H13 J01 H11 H10",
       "ジョーカーを使ったロイヤルストレートフラッシュ。"},
      {PokerHand::HAND_RANK_ST_FLUSH, "D09 D08 D07 D06 D05", "同じマークで数字が5つ続く。"},
      {PokerHand::HAND_RANK_FOUR_OF_A_KIND, "S07 H07 D07 C07 S13", "同じ数字が4枚。"},
      {PokerHand::HAND_RANK_FULL_HOUSE, "S11 H11 D11 C04 S04", "同じ数字の3枚と、別の数字の2枚。"},
      {PokerHand::HAND_RANK_FLUSH, "H01 H10 H08 H05 H03", "同じマークが5枚。"},
      {PokerHand::HAND_RANK_STRAIGHT, "S09 H08 D07 C06 S05", "数字が5つ続く。A-2-3-4-5も続きです。"},
      {PokerHand::HAND_RANK_THREE_OF_A_KIND, "S12 H12 D12 C05 S02", "同じ数字が3枚。"},
      {PokerHand::HAND_RANK_TWO_PAIR, "S13 H13 D05 C05 S01", "同じ数字の2枚が2組。"},
      {PokerHand::HAND_RANK_ONE_PAIR, "S10 H10 D09 C05 S02", "同じ数字が2枚。"},
      {PokerHand::HAND_RANK_HIGH_CARD, "S01 H10 D08 C05 S03", "役なし。強い札から順に比べます。"},
  };
  return list;
}

HandRankingsScreen::HandRankingsScreen(std::shared_ptr<const uikit::Theme> theme,
                                       std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("HandRankingsScreen");
}

HandRankingsScreen::~HandRankingsScreen() = default;

void HandRankingsScreen::setupHeader() {
  setTitle(_("役の一覧"));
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
  for (const Example& example : examples())
    hands.rows.push_back({"", entry(example, pictures()), nullptr, "handRankRow"});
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
