/*
 * Shows one amount as centred text, with sign and colour chosen by setScore; it takes no touches
 * and starts at zero.
 */
#include "game/view/infoView/BetView.h"

#include "display/Anchor.h"
#include "display/Labels.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {
constexpr std::uint32_t COLOR_NORMAL = 0xFFFFFF;
constexpr std::uint32_t COLOR_WINNER = 16776960;
constexpr std::uint32_t COLOR_NEGATIVE = 16711680;
}  // namespace

BetView::BetView() : mText(display::createTextField(FONT_SIZE, COLOR_NORMAL)) {
  setName("betView");
  mText->setName("betText");
  addChild(mText);
  setTouchable(false);
  setScore(0);
}

void BetView::setScore(std::int64_t score, bool isWinnerScore) {
  const std::string amount = Common::getCommaNumber(static_cast<double>(score));
  mText->setText(isWinnerScore && score > 0 ? "+" + amount : amount);
  // Negative is tested first, so a loss is red even as a winner score. A winner score of zero is
  // yellow but has no plus sign.
  mText->setColor(score < 0 ? COLOR_NEGATIVE : (isWinnerScore ? COLOR_WINNER : COLOR_NORMAL));
  display::setAnchor(mText.get(), 0.5, 0.5);
}

}  // namespace poker
