/*
 * Fills the margins left and right of the table's design area with a scrollable log of the round's
 * lines and a list of example poker hands. recalcLayout decides whether the bands are shown at
 * all, and rebuilds their contents only when the usable width or height has changed. setLines may
 * come before any layout: the texts are stored, and their fields are made once a width is known.
 * New lines, drags and the wheel all end in placeLines, which alone limits the scroll offset and
 * positions the fields.
 */
#include "game/view/SideBands.h"

#include <algorithm>

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "display/FontRegistry.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/TouchEvent.h"
#include "game/view/CardView.h"
#include "game/view/HandRankingList.h"
#include "game/view/TableStage.h"
#include "playingcards/PokerHand.h"

namespace poker {

namespace {

constexpr std::uint32_t TITLE_COLOR = 0xFFFF00;
constexpr double TITLE_GAP = 4;
// Beside the cards, a name needs about this much room; with less it goes above them.
constexpr double NAME_ROOM = 60;
constexpr double NAME_GAP = 4;

std::shared_ptr<display::TextField> text(const std::string& content, double size, bool bold, double width,
                                         std::uint32_t color = 0xFFFFFF) {
  return HandRankingList::text(content, size, bold, width, color);
}

// A category's name on one line, shrunk as far as NAME_MIN_SCALE to fit;
// longer than that, wrapped at that size (a word cut at the band's edge reads badly).
std::shared_ptr<display::TextField> nameText(const std::string& content, double width) {
  auto line = display::createTextField(SideBands::NAME_SIZE, 0xFFFFFF, display::FontRegistry::BOLD, false);
  line->setText(content);
  const double natural = line->width();
  // A name 100 wide in a width of 80 gets scale 0.8, if the minimum allows it, and wraps at 80 /
  // 0.8 = 100, so it stays on one line and measures 80 once scaled. Where the minimum wins, the
  // wrap width falls below the natural width and the text breaks.
  const double scale = natural > width ? std::max(SideBands::NAME_MIN_SCALE, width / natural) : 1;
  auto field = text(content, SideBands::NAME_SIZE, true, width / scale);
  field->setScale(scale);
  return field;
}

// A band's ground: a shade over the felt, so that the band reads as one panel.
std::shared_ptr<display::Quad> panel(double width, double height) {
  auto quad = std::make_shared<display::Quad>(width + SideBands::MARGIN, height, 0x000000);
  quad->setName("sideBandPanel");
  quad->setAlpha(SideBands::PANEL_ALPHA);
  // Half a margin up and left, so that the extra MARGIN of width shows equally on both sides of
  // the content.
  quad->setPosition(-SideBands::MARGIN / 2, SideBands::TOP - SideBands::MARGIN / 2);
  return quad;
}

}  // namespace

SideBands::SideBands(const TableStage& stage)
    : mStage(stage),
      mLog(std::make_shared<display::Sprite>()),
      mLines(std::make_shared<display::Sprite>()),
      mRankings(std::make_shared<display::Sprite>()) {
  mLog->setName("sideBandLog");
  mLines->setName("roundLogLines");
  mLines->setTouchable(false);
  mRankings->setName("sideBandRankings");
  mRankings->setTouchable(false);
  mListeners.push_back(mLog->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    auto* touch = e.as<display::TouchEvent>();
    if (!touch || !touch->getTouch(mLog.get())) return;
    e.stopPropagation();
    const double y = touch->touch().globalY;
    if (touch->phase() == display::TouchPhase::MOVED) scrollBy(y - mDragY);
    // Stored in every phase, not just MOVED: the first move is then measured from where the touch
    // was last seen, not from the end of an earlier drag.
    mDragY = y;
  }));
  mListeners.push_back(mLog->addEventListener(display::WheelEvent::WHEEL, [this](display::Event& e) {
    if (auto* wheel = e.as<display::WheelEvent>()) scrollBy(wheel->dy() * WHEEL_STEP);
    e.stopPropagation();
  }));
}

// The listeners capture this, and the scene may still hold the sprites, so both are detached
// before the members go.
SideBands::~SideBands() {
  for (const auto id : mListeners)
    mLog->removeEventListener(id);
  mLog->removeFromParent();
  mRankings->removeFromParent();
}

// Records only the wish to show the bands; recalcLayout still keeps them off the stage where the
// window is too narrow.
void SideBands::setEnabled(bool on) {
  if (on == mEnabled) return;
  mEnabled = on;
  recalcLayout();
}

// Depends on where mLines stands below the title, so recalcLayout must position mLines before it
// calls setLines.
double SideBands::viewHeight() const {
  return std::max(0.0, mHeight - MARGIN - mLines->y());
}

void SideBands::recalcLayout() {
  const double band = MultipleScreenSizeHelper::sideBand();
  const bool fits = mEnabled && band >= MIN_WIDTH && mStage.root;
  if (!fits) {
    mLog->removeFromParent();
    mRankings->removeFromParent();
    return;
  }
  // The seats' overhang is taken from the inner side of each band and a margin from both sides.
  // The left content therefore starts at -band + MARGIN and the right one at the design width plus
  // overhang and margin.
  const double width = band - SEAT_OVERHANG - 2 * MARGIN;
  const double height = MultipleScreenSizeHelper::appRect().height;
  mLog->setPosition(-band + MARGIN, 0);
  mRankings->setPosition(MultipleScreenSizeHelper::DESIGN_WIDTH + SEAT_OVERHANG + MARGIN, 0);
  if (width != mWidth || height != mHeight) {
    mWidth = width;
    mHeight = height;
    mLog->removeChildren();
    mLog->addChild(panel(width, height - TOP));
    auto title = text(_("このラウンド"), TITLE_SIZE, true, width, TITLE_COLOR);
    title->setName("roundLogTitle");
    title->setPosition(0, TOP);
    mLog->addChild(title);
    mLines->setPosition(0, TOP + title->height() + TITLE_GAP);
    mLog->addChild(mLines);
    mFields.clear();
    mLines->removeChildren();
    // setLines makes fields only for lines beyond those in mTexts. Emptying mTexts first makes
    // every line count as new, so each is wrapped again at the new width.
    const auto texts = std::move(mTexts);
    mTexts.clear();
    setLines(texts);
    buildRankings(width);
  }
  // Behind everything the scene shows: popups and the console stay on top.
  if (!mLog->parent()) mStage.root->addChildAt(mLog, 0);
  if (!mRankings->parent()) mStage.root->addChildAt(mRankings, 0);
}

void SideBands::buildRankings(double width) {
  mRankings->removeChildren();
  mRankings->addChild(panel(width, mHeight - TOP));
  auto title = text(_("役の一覧"), TITLE_SIZE, true, width, TITLE_COLOR);
  title->setName("rankingsTitle");
  title->setPosition(0, TOP);
  mRankings->addChild(title);
  auto list = std::make_shared<display::Sprite>();
  list->setName("rankingsList");
  list->setTouchable(false);
  // Five overlapping cards: the last starts four steps in and shows its full width.
  const double cardsWidth = 4 * CARD_STEP + CardView::CARD_WIDTH * CARD_SCALE;
  const double cardsHeight = CardView::CARD_HEIGHT * CARD_SCALE;
  // With cards 100 wide, a band of 164 leaves exactly 60 for the name and puts it beside them; 163
  // leaves 59 and puts it above.
  const bool beside = width - cardsWidth - NAME_GAP >= NAME_ROOM;
  double y = 0;
  for (const HandRankingExample& example : HandRankingList::examples()) {
    auto entry = std::make_shared<display::Sprite>();
    entry->setName("bandRank" + std::to_string(example.category));
    entry->setTouchable(false);
    const double nameWidth = beside ? width - cardsWidth - NAME_GAP : width;
    auto name = nameText(PokerHand::getHandRankName(example.category), nameWidth);
    name->setName("bandRankName");
    entry->addChild(name);
    if (beside) {
      HandRankingList::addCards(*entry, example, mStage.pictures(), CARD_SCALE, CARD_STEP, 0, 0);
      // Centred on the cards; a name wrapped taller than they are starts at the entry's top
      // instead of rising into the entry before.
      name->setPosition(cardsWidth + NAME_GAP, std::max(0.0, (cardsHeight - name->height()) / 2));
    } else {
      HandRankingList::addCards(*entry, example, mStage.pictures(), CARD_SCALE, CARD_STEP, 0, name->height() + 1);
    }
    entry->setY(y);
    // Measured in the entry's own space, after the name and cards are placed, so that its y is not
    // counted in.
    y += entry->getBounds(entry.get()).height + ENTRY_GAP;
    list->addChild(entry);
  }
  const double top = TOP + title->height() + TITLE_GAP;
  const double room = mHeight - MARGIN - top;
  // A short window shrinks the list rather than cut it.
  const double total = y - ENTRY_GAP;
  // A list 500 high in a room of 400 is scaled to 0.8, in width as well. The checks keep an empty
  // list from being divided by and a negative room from giving a negative scale.
  list->setScale(total > room && total > 0 ? std::max(0.0, room) / total : 1);
  list->setPosition(0, top);
  mRankings->addChild(list);
}

void SideBands::setLines(const std::vector<std::string>& lines) {
  // The old texts must be a prefix of the new ones: a, b followed by a, b, c adds one field, while
  // a, x starts over at the newest line. The size test comes first because std::equal would
  // otherwise read past the end of a shorter list.
  const bool extends = lines.size() >= mTexts.size() && std::equal(mTexts.begin(), mTexts.end(), lines.begin());
  if (!extends) {
    mLines->removeChildren();
    mFields.clear();
    mTexts.clear();
    mScroll = 0;
  }
  if (mWidth > 0) {
    for (std::size_t i = mTexts.size(); i < lines.size(); ++i) {
      auto field = text(lines[i], LINE_SIZE, false, mWidth);
      field->setName("roundLogLine");
      mLines->addChild(field);
      mFields.push_back(field);
      // Scrolled back to read, the reader keeps their place.
      if (mScroll > 0) mScroll += field->height() + LINE_GAP;
    }
  }
  mTexts = lines;
  if (mWidth > 0) placeLines();
}

// The offset may overshoot here, since placeLines clamps it; a positive distance moves the lines
// down and brings back earlier ones.
void SideBands::scrollBy(double distance) {
  mScroll += distance;
  placeLines();
}

void SideBands::placeLines() {
  double total = 0;
  for (const auto& field : mFields)
    total += field->height() + LINE_GAP;
  const double view = viewHeight();
  // Zero shows the newest lines. With 300 of lines in a view of 200 the offset runs from 0, where
  // the first line sits at -100, to 100, where it sits at 0.
  mScroll = std::clamp(mScroll, 0.0, std::max(0.0, total - view));
  // Newest at the bottom: when the lines do not fit, the earliest go out at the top.
  double y = total > view ? view - total + mScroll : 0;
  for (const auto& field : mFields) {
    field->setY(y);
    // Whole lines only: a line cut by the title's edge reads as a fault.
    field->setVisible(y >= 0 && y + field->height() <= view + LINE_GAP);
    y += field->height() + LINE_GAP;
  }
  mLines->setClipRect(display::Rectangle{0, 0, mWidth, view});
}

}  // namespace poker
