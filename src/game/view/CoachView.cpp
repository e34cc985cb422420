/*
 * Shows the exchange coach on the table: a strip with its advice or verdict, frames around the
 * cards worth keeping, and on request a panel of hand probabilities. The show methods fill the
 * texts, measure them and only then place the strip above the human's cards. The panel hangs on
 * the strip, so it appears only while the strip is shown and is placed again whenever the strip
 * is. Frames are children of the player's view, while strip and panel belong to the game layer.
 * relayout puts things back in place after a change of layout.
 */
#include "game/view/CoachView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Translate.h"
#include "display/Labels.h"
#include "display/TouchEvent.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/TableStage.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/infoView/PokerHandView.h"
#include "playingcards/Card.h"

namespace poker {

namespace {

// Rounds a share from 0 to 1 to a whole percentage: 0.476 becomes "48".
std::string percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100)));
}

std::shared_ptr<display::TextField> label(double size, std::uint32_t color, const char* name) {
  auto text = display::createTextField(size, color, display::FontRegistry::BOLD, false);
  text->setName(name);
  text->setTouchable(false);
  return text;
}

// The bounds (in `space`) of every text shown under `node`, `skip` left out.
void textsUnder(const display::DisplayObject& node, const std::vector<const display::DisplayObject*>& skip,
                const display::DisplayObject& space, std::vector<display::Rectangle>& out) {
  // A hidden or fully transparent node hides its children too, so the whole branch is passed over.
  if (std::find(skip.begin(), skip.end(), &node) != skip.end() || !node.visible() || node.alpha() <= 0) return;
  if (const auto* text = dynamic_cast<const display::TextField*>(&node)) {
    if (!text->text().empty()) out.push_back(text->getBounds(&space));
    return;
  }
  if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node))
    for (const auto& child : container->children())
      textsUnder(*child, skip, space, out);
}

// A thin frame of the card's size around its centre, in the card's own units.
std::shared_ptr<display::Sprite> frame(double width, double height, double line) {
  // Four filled quads centred on the origin. For 60 x 90 with a line of 2, the left edge starts at
  // x -30, the right one at 28 and the bottom one at y 43, so the frame stays inside the card's
  // outline.
  auto s = std::make_shared<display::Sprite>();
  s->setName("coachOutline");
  s->setTouchable(false);
  const double w = width / 2, h = height / 2;
  for (const auto& [x, y, fw, fh] : {std::array<double, 4>{-w, -h, width, line},
                                     {-w, h - line, width, line},
                                     {-w, -h, line, height},
                                     {w - line, -h, line, height}}) {
    auto edge = std::make_shared<display::Quad>(fw, fh, CoachView::OUTLINE_COLOR);
    edge->setPosition(x, y);
    s->addChild(edge);
  }
  return s;
}

}  // namespace

// Builds the strip once but does not show it; later calls only change its texts and place. The
// stage and the events are kept by reference and must outlive this view.
CoachView::CoachView(const TableStage& stage, const TableEvents& events) : mStage(stage), mEvents(events) {
  mStrip = std::make_shared<display::Sprite>();
  mStrip->setName("coachStrip");
  // A touch anywhere on it is a touch of the strip.
  mStrip->setTouchGroup(true);
  mStripBack = std::make_shared<display::Quad>(MIN_WIDTH, 10, 0x000000);
  mStripBack->setAlpha(BACK_ALPHA);
  mMainText = label(FONT_SIZE, 0xFFFF66, "coachMainText");
  mNextText = label(SMALL_FONT_SIZE, 0xFFFFFF, "coachNextText");
  mStrip->addChild(mStripBack);
  mStrip->addChild(mMainText);
  mStrip->addChild(mNextText);
  mStrip->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    // The strip is no part of the table: its touch does not lower the selected cards.
    e.stopPropagation();
    auto* touch = e.as<display::TouchEvent>();
    // Reacts when the touch ends, not when it begins. The handler is looked up at that moment, so
    // it may be set after construction or be absent.
    if (touch && touch->phase() == display::TouchPhase::ENDED && mEvents.onCoachStrip) mEvents.onCoachStrip();
  });
}

// The parents share ownership of the strip, panel and frames, so they would stay on the table
// after this object is gone, with the strip's listener pointing to it.
CoachView::~CoachView() {
  hide();
}

std::string CoachView::cardLabel(const std::string& card) {
  if (card.size() < 3) return card;
  const std::int32_t suit = Card::getSuitFromCardStr(card.substr(0, 3));
  const std::int32_t number = Card::getNumberFromCardStr(card.substr(0, 3));
  if (suit == Card::CARD_SUIT_JOKER) return "Jk";
  // The blank first entry lets the card number serve as the index: 1 gives "A" and 11 gives "J".
  // Other numbers show "?", and an unknown suit leaves the rank alone.
  static constexpr const char* RANKS[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const std::string rank = number >= 1 && number <= 13 ? RANKS[number] : "?";
  return suit >= 0 && suit < 4 ? rank + std::string(Card::SUIT_UNI_CHARS[static_cast<std::size_t>(suit)]) : rank;
}

// Describes a hold in words for the two extremes, keeping nothing and keeping the full hand.
// Otherwise it lists the card labels, separated by spaces.
std::string CoachView::holdLabel(const std::vector<std::string>& keep) {
  if (keep.empty()) return _("全て交換");
  if (keep.size() == static_cast<std::size_t>(PokerHand::CARDS_LENGTH)) return _("交換しない");
  std::string text;
  for (const std::string& card : keep) {
    if (!text.empty()) text += ' ';
    text += cardLabel(card);
  }
  return text;
}

// The strip object exists for the whole life of this view, so being shown is judged by its parent
// and visibility, not by the pointer.
bool CoachView::stripShown() const {
  return mStrip->parent() && mStrip->visible();
}

bool CoachView::barsShown() const {
  return mBars && mBars->parent();
}

// Frames and panel belong to earlier advice and are cleared while the new calculation runs.
void CoachView::showWorking(PlayerView& human) {
  clearOutlines();
  hideBars();
  showStrip(human, _("コーチ：勝率を計算中…"), "");
}

void CoachView::showAdvice(PlayerView& human, const std::vector<Hold>& ranked) {
  // An empty ranking leaves whatever is on the table as it is.
  if (ranked.empty()) return;
  // The list must arrive sorted with the best hold first; it is not sorted here.
  const Hold& best = ranked.front();
  std::string next;
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    if (!next.empty()) next += "   ";
    // The other holds follow in order on the second line, with "≈" before those flagged as a tie.
    next += (ranked[i].tie ? "≈ " : "") + holdLabel(ranked[i].keep) + " " + percent(ranked[i].share) + "%";
  }
  showStrip(human, _("{0}を残す　{1}", holdLabel(best.keep), _("勝率 {0}%", percent(best.share))), next);
  outline(human, best.keep);
}

void CoachView::showVerdict(PlayerView& human, double yours, double best, bool matched) {
  clearOutlines();
  hideBars();
  // When the choice matched, the two shares are not shown.
  showStrip(human, matched ? _("ベストの選択") : _("あなたの選択 {0}% · ベスト {1}%", percent(yours), percent(best)),
            "");
}

void CoachView::showStrip(PlayerView& human, const std::string& main, const std::string& next) {
  mMainText->setText(main);
  mNextText->setText(next);
  mNextText->setVisible(!next.empty());
  // The texts must be set before this, since the strip is sized to the wider one plus padding on
  // both sides, but never below MIN_WIDTH.
  const double width = std::max({MIN_WIDTH, mMainText->width() + 2 * PADDING, mNextText->width() + 2 * PADDING});
  const double height = PADDING + mMainText->height() + (next.empty() ? 0 : mNextText->height()) + PADDING;
  mStripBack->setSize(width, height);
  mMainText->setPosition((width - mMainText->width()) / 2, PADDING);
  mNextText->setPosition((width - mNextText->width()) / 2, PADDING + mMainText->height());
  mStrip->setVisible(true);
  // Added only when it has no parent, so an update of the text keeps its place among the layer's
  // children.
  if (!mStrip->parent()) mStage.layer->addChild(mStrip);
  placeStrip(human);
}

// Puts the strip just above the human's cards, working in layer coordinates. The size is read from
// the background, so showStrip must have set it first.
void CoachView::placeStrip(PlayerView& human) {
  display::DisplayObjectContainer& layer = *mStage.layer;
  const display::Rectangle& area = mStage.gameArea();
  const double width = mStripBack->quadWidth(), height = mStripBack->quadHeight();
  // Above the fan with its cards raised, and above the human's own hand name.
  double bottom = area.height;
  for (const auto& card : human.getCards()) {
    const display::Rectangle at = card->getBounds(&layer);
    const display::Point rest = layer.globalToLocal(human.localToGlobal({card->mUnSelectedX, card->mUnSelectedY}));
    const display::Point raised = layer.globalToLocal(human.localToGlobal({card->mSelectedX, card->mSelectedY}));
    const display::Point now = layer.globalToLocal(human.localToGlobal({card->x(), card->y()}));
    // Takes the card's present top edge and shifts it to the higher of its resting and raised
    // places, so the strip need not move when a card is selected. With the top at 400, the card at
    // 440, rest at 440 and raised at 425, the result is 400 + 425 - 440 = 385.
    bottom = std::min(bottom, at.y + std::min(raised.y, rest.y) - now.y);
  }
  const PokerHandView& own = human.getOwnHandView();
  // The hand name limits the strip only while it is actually on display.
  if (own.visible() && own.parent()) bottom = std::min(bottom, own.getBounds(&layer).y);
  bottom -= GAP;
  double x = (area.width - width) / 2;
  // Clear of the human's name panel where it stands beside the strip.
  const display::Rectangle panel = human.getPlayerInfoView().getBounds(&layer);
  if (human.getPlayerInfoView().visible() && panel.bottom() > bottom - height && panel.y < bottom &&
      panel.right() > x && panel.x < x + width)
    x = std::min(panel.right() + GAP, area.width - width - GAP);
  // A strip wider than the area less a gap on each side is shrunk to fit. Its centred x is then
  // too small and is raised to GAP, which leaves the same gap at the right.
  const double fit = std::min(1.0, (area.width - 2 * GAP) / width);
  mStrip->setScale(fit);
  // Uses the scaled height, so the lower edge stays at the computed line when the strip is shrunk.
  mStrip->setPosition(std::max(GAP, x), bottom - height * fit);
  if (barsShown()) placeBars();
}

void CoachView::showBars(const std::vector<std::string>& keep,
                         const std::array<double, PokerHand::HAND_RANK_COUNT>& probabilities) {
  hideBars();
  // The panel is placed from the strip's bounds, so without a strip there is nothing to hang it
  // on.
  if (!stripShown()) return;
  mBars = std::make_shared<display::Sprite>();
  mBars->setName("coachBars");
  mBars->setTouchable(false);
  // The size is provisional. The background has to be the first child to lie behind the rows,
  // whose extent is only known at the end.
  auto back = mBarsBack = std::make_shared<display::Quad>(MIN_WIDTH, 10, 0x000000);
  // Over the pot and the stock while asked for: nothing shows through.
  back->setAlpha(BARS_ALPHA);
  mBars->addChild(back);
  auto title = label(SMALL_FONT_SIZE, 0xFFFF66, "coachBarsTitle");
  title->setText(keep.empty() ? _("全て交換するときの役")
                 : keep.size() == static_cast<std::size_t>(PokerHand::CARDS_LENGTH)
                     ? _("交換しないときの役")
                     : _("{0}を残すときの役", holdLabel(keep)));
  title->setPosition(PADDING, PADDING);
  mBars->addChild(title);
  double y = PADDING + title->height();
  double nameWidth = 0;
  // Rows are gathered first and laid out in a second pass, because the bars can only be lined up
  // once the widest name is known.
  std::vector<std::pair<std::shared_ptr<display::TextField>, double>> rows;
  // The best category on top, as the hand rankings list them.
  for (std::int32_t c = PokerHand::HAND_RANK_COUNT - 1; c >= PokerHand::HAND_RANK_HIGH_CARD; --c) {
    const double p = probabilities[static_cast<std::size_t>(c)];
    // Categories at or below the floor get no row, which keeps the panel short.
    if (p <= BAR_FLOOR) continue;
    auto name = label(SMALL_FONT_SIZE, 0xFFFFFF, "coachBarName");
    name->setText(PokerHand::getHandRankName(c));
    nameWidth = std::max(nameWidth, name->width());
    rows.emplace_back(std::move(name), p);
  }
  for (auto& [name, p] : rows) {
    const double rowHeight = name->height();
    name->setPosition(PADDING, y);
    mBars->addChild(name);
    // The length is proportional: a probability of 0.25 fills a quarter of BAR_WIDTH. At least 1
    // unit is drawn, so that a rare hand still has a visible bar.
    auto bar = std::make_shared<display::Quad>(std::max(1.0, BAR_WIDTH * p), BAR_HEIGHT, BAR_COLOR);
    bar->setName("coachBar");
    bar->setPosition(PADDING + nameWidth + 2 * GAP, y + (rowHeight - BAR_HEIGHT) / 2);
    mBars->addChild(bar);
    auto value = label(SMALL_FONT_SIZE, 0xFFFFFF, "coachBarValue");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", p * 100);
    value->setText(text);
    // The percentages start behind the space of a full bar, so they form a column whatever the
    // bar's length.
    value->setPosition(PADDING + nameWidth + 4 * GAP + BAR_WIDTH, y);
    mBars->addChild(value);
    y += rowHeight;
  }
  double width = title->width();
  // Contents start at PADDING, so taking it off the right edge gives their width. The padding for
  // both sides is added back below.
  for (const auto& child : mBars->children())
    width = std::max(width, child->getBounds(mBars.get()).right() - PADDING);
  back->setSize(std::max(MIN_WIDTH, width + 2 * PADDING), y + PADDING);
  mStage.layer->addChild(mBars);
  placeBars();
}

// Fits the panel between the page header and the strip, shrinking it when needed. Both strip and
// panel must already be in the layer, since their bounds are measured there.
void CoachView::placeBars() {
  display::DisplayObjectContainer& layer = *mStage.layer;
  const display::Rectangle strip = mStrip->getBounds(&layer);
  const double height = mBarsBack->quadHeight(), width = mBarsBack->quadWidth();
  // The header's bottom is given in global coordinates and converted to the layer's. Without a
  // header the limit is the layer's top.
  const double top = mStage.headerBottom ? layer.globalToLocal({0, mStage.headerBottom()}).y : 0;
  const double bottom = strip.y - GAP;
  const double x = strip.x + (strip.width - width) / 2;
  // Shrinks but never enlarges: 200 units of height with room for 150 give 0.75.
  double fit = std::min(1.0, (bottom - top) / height);
  // Below the texts over the strip where it keeps most of its size, else over
  // them: a text is covered whole or not at all.
  std::vector<display::Rectangle> texts;
  // Strip and panel are left out, or the panel would try to avoid its own labels.
  textsUnder(layer, {mStrip.get(), mBars.get()}, layer, texts);
  double clear = top;
  for (const auto& r : texts)
    if (r.right() > x && r.x < x + width && r.bottom() <= bottom && r.bottom() > clear) clear = r.bottom();
  // The panel stays below the lowest text over it only if that leaves at least MIN_BARS_SCALE of
  // its size. Otherwise it keeps the larger scale and covers the texts.
  if ((bottom - clear - GAP) / height >= MIN_BARS_SCALE) fit = std::min(fit, (bottom - clear - GAP) / height);
  mBars->setScale(fit);
  // Centred on the strip with the scaled width, and with its lower edge one gap above it.
  mBars->setPosition(strip.x + (strip.width - width * fit) / 2, bottom - height * fit);
  double cover = 0;
  const display::Rectangle at = mBars->getBounds(&layer);
  // Looks for texts that the panel's top edge cuts through and keeps the greatest height by which
  // one sticks out above it.
  for (const auto& r : texts)
    if (r.right() > at.x && r.x < at.right() && r.bottom() > at.y && r.y < at.y) cover = std::max(cover, at.y - r.y);
  if (cover > 0) {
    // The background grows upwards, in the panel's own units. Dividing by the scale makes up for
    // the shrinking: at 0.5, 10 layer units need 20 here.
    mBarsBack->setY(-(cover + GAP) / fit);
    mBarsBack->setSize(width, height + (cover + GAP) / fit);
  }
}

void CoachView::hideBars() {
  if (mBars) mBars->removeFromParent();
  // A null pointer means no panel, so calling this again does nothing.
  mBars = nullptr;
}

void CoachView::outline(PlayerView& human, const std::vector<std::string>& keep) {
  // Empties mOutlined as well, so `keep` must not refer to that member.
  clearOutlines();
  mOutlined = keep;
  for (const auto& card : human.getCards()) {
    if (std::find(keep.begin(), keep.end(), card->mCardStr) == keep.end()) continue;
    // The frame is scaled with the card below, so the line is divided by the scale to keep its
    // drawn width: at 0.5 a line of 2 is made 4 wide. The lower limit of 0.1 avoids a division by
    // zero.
    auto f = frame(CardView::CARD_WIDTH, CardView::CARD_HEIGHT, OUTLINE_WIDTH / std::max(0.1, card->scaleX()));
    // Placed at the card's raised position, whether or not the card is raised now.
    f->setPosition(card->mSelectedX, card->mSelectedY);
    f->setRotation(card->rotation());
    f->setScaleX(card->scaleX());
    f->setScaleY(card->scaleY());
    // Over the cards, under the seat's name and money.
    const auto& panel = human.getPlayerInfoView();
    if (panel.parent() == &human) {
      // Inserting at the panel's own index pushes the panel one place up, so it stays above the
      // frame. The index is asked for anew for each frame because it grows with every insertion.
      human.addChildAt(f, static_cast<std::size_t>(human.getChildIndex(&panel)));
    } else {
      human.addChild(f);
    }
    mOutlines.push_back(std::move(f));
  }
}

void CoachView::clearOutlines() {
  for (const auto& f : mOutlines)
    f->removeFromParent();
  mOutlines.clear();
  mOutlined.clear();
}

void CoachView::relayout(PlayerView& human) {
  // Frames are rebuilt from the cards' new coordinates. The list is copied because outline clears
  // mOutlined before it reads its argument.
  if (!mOutlines.empty()) outline(human, std::vector<std::string>(mOutlined));
  if (stripShown()) placeStrip(human);
}

void CoachView::hide() {
  clearOutlines();
  hideBars();
  // The strip is only detached, so its next use adds it to the layer again.
  mStrip->removeFromParent();
}

}  // namespace poker
