/*
 * Supplies a fixed table of hand categories with sample cards, plus two builders that turn its
 * rows into display objects. A caller walks examples(), draws each row's wording with text() and
 * lays out its sample cards with addCards(). The class keeps no state of its own: text() hands
 * back a field the caller must add somewhere, while addCards() adds straight into the container it
 * is given.
 */
#include "game/view/HandRankingList.h"

#include <sstream>
#include <string>

#include "display/FontRegistry.h"
#include "display/Labels.h"
#include "display/TextField.h"
#include "game/view/CardView.h"
#include "playingcards/PokerHand.h"

namespace poker {

// Built once on the first call, so the returned reference stays valid. The wording is handed out
// as the raw message id; nothing here translates it.
const std::vector<HandRankingExample>& HandRankingList::examples() {
  static const std::vector<HandRankingExample> list{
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

std::shared_ptr<display::TextField> HandRankingList::text(const std::string& content, double size, bool bold,
                                                          double width, std::uint32_t color) {
  auto field =
      display::createTextField(size, color, bold ? display::FontRegistry::BOLD : display::FontRegistry::REGULAR, false);
  field->setHAlign(display::HAlign::LEFT);
  field->setVAlign(display::VAlign::TOP);
  field->setAutoSize(display::AutoSize::VERTICAL);
  field->setWidth(width);
  field->setText(content);
  field->setTouchable(false);
  return field;
}

// With x = 10, step = 30 and five cards, the last card starts at 130 and the result is 130 +
// width, not the advanced x. An empty card string adds nothing and returns x.
double HandRankingList::addCards(display::DisplayObjectContainer& box, const HandRankingExample& example,
                                 const display::AssetManager* pictures, double scale, double step, double x, double y) {
  const double width = CardView::CARD_WIDTH * scale, height = CardView::CARD_HEIGHT * scale;
  std::istringstream cards(example.cards);
  double right = x;
  // Codes are split at whitespace; x is a by-value copy, so advancing it leaves the caller's value
  // alone.
  for (std::string card; cards >> card; x += step) {
    auto view = std::make_shared<CardView>();
    view->createView(card, pictures);
    view->setFaceUp(true);
    view->setScale(scale);
    // Card pictures turn about their centre.
    view->setPosition(x + width / 2, y + height / 2);
    view->setTouchable(false);
    box.addChild(view);
    right = x + width;
  }
  return right;
}

}  // namespace poker
