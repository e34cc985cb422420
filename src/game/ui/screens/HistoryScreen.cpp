/*
 * Lists the recorded rounds, newest first, and replays one of them step by step on the same
 * screen. mRound decides which is shown: buildGroups makes the list while it is empty and the
 * replay once openRound has set it, and closeRound clears it again. The buttons and the slider
 * change the step through showStep, which limits it, updates the text, counter and slider and has
 * drawTable draw the seats anew. The log is read again for the list but not during a replay, so
 * the open round's index stays valid.
 */
#include "game/ui/screens/HistoryScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Translate.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "game/view/CardView.h"
#include "playingcards/PokerHand.h"
#include "playingcards/history/HandHistory.h"
#include "uikit/Button.h"
#include "uikit/Header.h"
#include "uikit/Slider.h"

namespace poker {

namespace {

using Json = nlohmann::json;

constexpr std::uint32_t FELT_COLOR = 0x2E7D4F;
constexpr std::uint32_t ACTOR_COLOR = 0xFFE082;
constexpr double FOLDED_ALPHA = 0.4;
constexpr double SLIDER_WIDTH = 150;

std::shared_ptr<display::TextField> label(const std::string& text, double size, std::uint32_t color = 0x000000,
                                          bool bold = false) {
  auto field = display::createTextField(size, color, bold ? "MiguMix1PB" : "MiguMix1PR", false);
  field->setText(text);
  field->setTouchable(false);
  return field;
}

// A missing key, a text or a fraction such as 2.5 reads as 0.
std::int64_t integer(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The human's money at the end of the round less the money at its start.
std::int64_t humanDelta(const Json& round) {
  // A negative index turns into a huge one here and so fails the range check below.
  const auto human = static_cast<std::size_t>(integer(round, "human"));
  const Json seats = round.value("seats", Json::array());
  const Json end = round.value("end", Json::array());
  // Without a seat or a final amount for the human the round counts as 0. Otherwise 1300 at the
  // end against 1000 at the start gives 300.
  if (human >= seats.size() || human >= end.size() || !end[human].is_number_integer()) return 0;
  return end[human].get<std::int64_t>() - integer(seats[human], "money");
}

std::string roundTitle(const Json& round) {
  return _("ゲーム{0} ラウンド{1}", integer(round, "game"), integer(round, "round"));
}

std::string finalHand(const Json& round) {
  const Json hand = round.value("hand", Json::object());
  // Folding goes before the rank, so a folded hand's rank is not shown.
  if (hand.value("folded", false)) return _("フォールド");
  return PokerHand::getHandRankName(static_cast<std::int32_t>(integer(hand, "rank")));
}

}  // namespace

HistoryScreen::HistoryScreen(std::shared_ptr<const uikit::Theme> theme, std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("HistoryScreen");
}

HistoryScreen::~HistoryScreen() = default;

// Writes the sign itself, since std::to_string gives no plus: 300 becomes "+300", -250 becomes
// "-250".
std::string HistoryScreen::signedMoney(std::int64_t delta) {
  if (delta == 0) return "±0";
  std::string out(1, delta > 0 ? '+' : '-');
  out += std::to_string(delta > 0 ? delta : -delta);
  return out;
}

void HistoryScreen::setupHeader() {
  mBackButton = button(
      _("成績"),
      [this] {
        // Decided when pressed, as the one button serves both views: from a replay it returns to
        // the list, from the list it leaves for the score screen.
        if (replaying()) {
          closeRound();
        } else {
          raise(SHOW_SCORE);
        }
      },
      uikit::ButtonStyle::BACK);
  mBackButton->setName("backButton");
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setLeftItem(mBackButton);
  header()->setRightItem(mQuitButton);
  // Comes after mBackButton is made, because it sets that button's label.
  updateHeader();
}

void HistoryScreen::updateHeader() {
  if (mRound && *mRound < mRounds.size()) {
    setTitle(roundTitle(mRounds[*mRound]));
    mBackButton->setLabel(_("戻る"));
  } else {
    setTitle(_("ハンド履歴"));
    mBackButton->setLabel(_("成績"));
  }
}

std::vector<uikit::ListGroup> HistoryScreen::buildGroups() {
  // A replay keeps the entries already read; reading again could shift the round that mRound
  // points to.
  if (!mRound) {
    const RingRecord record = HandHistory::rounds();
    RingRecord::Contents contents = record.read();
    mRounds = std::move(contents.entries);
    // Said on this opening, then no more.
    mWasReset = contents.reset;
    if (contents.reset) record.acknowledgeReset();
  }
  return mRound ? replayGroups() : listGroups();
}

std::vector<uikit::ListGroup> HistoryScreen::listGroups() {
  uikit::ListGroup group{_("新しい順"), {}};
  if (mWasReset) {
    auto notice =
        label(_("ハンド履歴の記録が壊れていたため、履歴をリセットしました。元のファイルは別名で残してあります"),
              NAME_SIZE + 3);
    notice->setName("historyReset");
    group.rows.push_back({"", notice, nullptr, "historyResetRow"});
  }
  if (mRounds.empty()) group.rows.push_back({_("記録されたラウンドはありません"), nullptr, nullptr, "historyEmpty"});
  // The test comes before the decrement, so three rounds run as 2, 1, 0 and the unsigned index
  // does not wrap round at the end.
  for (std::size_t i = mRounds.size(); i-- > 0;) {
    const Json& round = mRounds[i];
    const std::int64_t delta = humanDelta(round);
    auto money = label(signedMoney(delta), LINE_SIZE, delta > 0 ? WON_COLOR : delta < 0 ? LOST_COLOR : 0x000000, true);
    money->setName("roundMoney");
    // The captured index refers to mRounds as just read; the rows are built anew after a reading,
    // so the two match.
    auto open = button(
        _("再生"), [this, i] { openRound(i); }, uikit::ButtonStyle::FORWARD);
    open->setName("replayButton");
    group.rows.push_back(row(roundTitle(round) + "\n" + finalHand(round), hgroup({money, open}), "round"));
  }
  return {group};
}

std::vector<uikit::ListGroup> HistoryScreen::replayGroups() {
  uikit::ListGroup group{"", {}};
  // The table, line, slider and counter are kept in members so that showStep can update them
  // without rebuilding the rows.
  mTable = std::make_shared<display::Sprite>();
  mTable->setName("replayTable");
  group.rows.push_back({"", mTable, nullptr, "replayTableRow"});
  mLine = label("", LINE_SIZE, 0x000000, true);
  mLine->setName("replayLine");
  // The width is fixed and the height follows the text, so a long line wraps instead of widening
  // the row.
  mLine->setAutoSize(display::AutoSize::VERTICAL);
  mLine->setWidth(TABLE_WIDTH);
  group.rows.push_back({"", mLine, nullptr, "replayLineRow"});
  // Stays at 0 on the first step, where the unsigned subtraction would wrap round.
  auto previous = button(
      "◀", [this] { showStep(mStep > 0 ? mStep - 1 : 0); }, uikit::ButtonStyle::BORDERED);
  previous->setName("previousButton");
  // May ask for one step too many; showStep limits it to the last.
  auto next = button(
      "▶", [this] { showStep(mStep + 1); }, uikit::ButtonStyle::BORDERED);
  next->setName("nextButton");
  mSlider = std::make_shared<uikit::Slider>(themePtr());
  mSlider->setName("stepSlider");
  mSlider->setWidth(SLIDER_WIDTH);
  mSlider->setStep(1);
  // Seven steps give 0 to 6. The max makes no steps give 0 to 0, where size - 1 would wrap round.
  mSlider->setRange(0, static_cast<double>(std::max<std::size_t>(mSteps.size(), 1) - 1));
  // Added after the range is set, so that setting it up does not reach showStep.
  mSlider->addEventListener(uikit::Slider::CHANGE, [this](display::Event&) {
    if (mSlider) showStep(static_cast<std::size_t>(std::lround(mSlider->value())));
  });
  group.rows.push_back({"", hgroup({previous, mSlider, next}), nullptr, "replayControlsRow"});
  mCounter = label("", NAME_SIZE + 2);
  mCounter->setName("stepCounter");
  group.rows.push_back({"", mCounter, nullptr, "replayCounterRow"});
  // Fills the empty widgets made above. It uses the current step, so a rebuild in mid-replay stays
  // where it was.
  showStep(mStep);
  return {group};
}

void HistoryScreen::openRound(std::size_t index) {
  if (index >= mRounds.size()) return;
  // Round and steps are set before the calls below: updateHeader takes its title from mRound, and
  // rebuilding the rows reads both.
  mRound = index;
  mSteps = HandReplay::steps(mRounds[index]);
  mStep = 0;
  updateHeader();
  rebuildRows();
}

void HistoryScreen::closeRound() {
  // Cleared before the rebuild, which then reads the log again and makes the list. The widgets are
  // let go too, so that showStep and drawTable do not touch those of a closed replay.
  mRound.reset();
  mSteps.clear();
  mTable.reset();
  mLine.reset();
  mCounter.reset();
  mSlider.reset();
  updateHeader();
  rebuildRows();
}

void HistoryScreen::showStep(std::size_t step) {
  // Has to come before the limit below, where size - 1 would wrap round for no steps.
  if (mSteps.empty()) return;
  // With seven steps, a request for 7 becomes 6 and the counter reads 7 / 7.
  mStep = std::min(step, mSteps.size() - 1);
  if (mLine) mLine->setText(mSteps[mStep].line);
  if (mCounter) mCounter->setText(_("手順 {0} / {1}", mStep + 1, mSteps.size()));
  // Set only when it differs, so a move that came from the slider is not written back to it and
  // the two cannot call each other without end.
  if (mSlider && std::lround(mSlider->value()) != static_cast<long>(mStep))
    mSlider->setValue(static_cast<double>(mStep));
  drawTable();
}

void HistoryScreen::drawTable() {
  if (!mTable || !mRound) return;
  // The table is drawn from nothing for each step, so no card or fading is left over from the one
  // before.
  mTable->removeChildren();
  const ReplayStep& step = mSteps[mStep];
  const Json& round = mRounds[*mRound];
  const Json seats = round.value("seats", Json::array());
  auto felt = std::make_shared<display::Quad>(TABLE_WIDTH, TABLE_HEIGHT, FELT_COLOR);
  felt->setTouchable(false);
  mTable->addChild(felt);
  auto pot = label(_("ポット {0}", step.pot), LINE_SIZE, 0xFFFFFF, true);
  pot->setName("replayPot");
  pot->setPosition((TABLE_WIDTH - pot->width()) / 2, (TABLE_HEIGHT - pot->height()) / 2);
  mTable->addChild(pot);
  // The step's money gives the number of seats; its cards and folded flags are read by the same
  // index and must be as long.
  const std::size_t n = step.money.size();
  const auto dealer = static_cast<std::size_t>(integer(round, "dealer"));
  const double cardW = CardView::CARD_WIDTH * CARD_SCALE;
  const double cardH = CardView::CARD_HEIGHT * CARD_SCALE;
  // Five overlapping cards: four steps and one full card.
  const double blockW = CARD_STEP * 4 + cardW;
  for (std::size_t s = 0; s < n; ++s) {
    // Seat 0 (the human) at the bottom, the others clockwise around the table.
    const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(s) / static_cast<double>(n);
    // Angles start at the bottom because y grows downwards: with four seats they come at the
    // bottom, left, top and right. The radius is cut by half a block and 4, so a seat at the far
    // left or right ends 4 from the table's edge.
    const double cx = TABLE_WIDTH / 2 + (TABLE_WIDTH / 2 - blockW / 2 - 4) * std::cos(angle);
    const double cy = TABLE_HEIGHT / 2 + (TABLE_HEIGHT / 2 - 30) * std::sin(angle);
    auto seat = std::make_shared<display::Sprite>();
    seat->setName("replaySeat");
    seat->setTouchable(false);
    // A step whose seat matches none of them highlights nobody.
    const bool acting = step.seat == static_cast<std::int32_t>(s);
    std::string name = s < seats.size() ? seats[s].value("name", std::string()) : std::string();
    if (s == dealer) name += " (D)";
    auto nameLabel = label(name, NAME_SIZE, acting ? ACTOR_COLOR : 0xFFFFFF, acting);
    nameLabel->setName("replaySeatName");
    nameLabel->setPosition((blockW - nameLabel->width()) / 2, 0);
    seat->addChild(nameLabel);
    const double cardsTop = nameLabel->height() + 1;
    const std::vector<std::string>& known = step.cards[s];
    for (std::size_t c = 0; c < 5; ++c) {
      auto card = std::make_shared<CardView>();
      // Five places are drawn whatever is known: with two known cards the first two lie face up
      // and the other three show their backs. The name S01 just lets a view be made, as that card
      // is turned face down.
      const bool shown = c < known.size();
      card->createView(shown ? known[c] : std::string("S01"), pictures());
      card->setFaceUp(shown);
      card->setName(shown ? "replayCard" : "replayCardBack");
      card->setScale(CARD_SCALE);
      // Card pictures turn about their centre.
      card->setPosition(CARD_STEP * static_cast<double>(c) + cardW / 2, cardsTop + cardH / 2);
      card->setTouchable(false);
      seat->addChild(card);
    }
    auto money = label(std::to_string(step.money[s]), NAME_SIZE, 0xFFFFFF);
    money->setName("replaySeatMoney");
    money->setPosition((blockW - money->width()) / 2, cardsTop + cardH + 1);
    seat->addChild(money);
    // Fades the whole seat, with its name, cards and money.
    if (step.folded[s]) seat->setAlpha(FOLDED_ALPHA);
    // Read after the last child is added, since the height that centres the seat depends on its
    // name, cards and money.
    seat->setPosition(cx - blockW / 2, cy - seat->height() / 2);
    mTable->addChild(seat);
  }
}

}  // namespace poker
