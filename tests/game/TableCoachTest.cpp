// The draw coach at the human's exchange: the strip against poker-cli's odds
// for the same cards and seed, the bars of the selection, a result dropped
// when the human acts first, and the count of holds that matched the best.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Translate.h"
#include "game/EngineClient.h"
#include "game/TableSceneFixture.h"
#include "game/table/TableCoach.h"
#include "game/view/CoachView.h"
#include "game/view/ExchangeSelection.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/setting/Extra.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using poker::CoachView;
using poker::Extra;
using poker::TableCoach;
using Phase = TableCoach::Phase;

// Fixture of the draw coach tests. It reaches the coach, its view and the human's exchange through
// the table's director, and works out the expected texts apart from the view, from poker-cli's
// report. A hold is named here by a mask in which bit i stands for the human's card i and a set
// bit keeps it.
class TableCoachTest : public TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    // The exchange first, at a full table.
    setRule("nBr", -1);
    // These values are stored before a test calls openTable(), so a test can still override one in
    // between, as the test with the coach off does.
    setSetting("playerNum", 8);
    Extra::i().set(Extra::COACH, 1);
  }
  TableCoach& coach() { return table()->director().getCoach(); }
  CoachView& view() { return table()->director().getCoachView(); }
  // False when the coach isn't READY within the limit, so callers assert on it before they read
  // holds() or ranking().
  bool runToAdvice() {
    return runUntil([&] { return coach().phase() == Phase::READY; }, 20);
  }
  // The human's exchange as the exchange buttons raise it.
  void exchange(const std::string& cards) { table()->director().getEvents().onExchange(cards); }
  // Joins with spaces the cards whose bit in keptMask is clear, in hand order. For a hand of five,
  // 0b01111 gives just the fifth card and 31 gives an empty string, which means that no card is
  // exchanged.
  std::string cardsGivingUp(unsigned keptMask) {
    const auto view = table()->director().client().drawView(human()->getId());
    std::string given;
    for (std::size_t i = 0; i < view.cards.size(); ++i)
      if (((keptMask >> i) & 1u) == 0) given += (given.empty() ? "" : " ") + view.cards[i];
    return given;
  }
  // poker-cli --odds --json for the human's cards as the table sees them.
  nlohmann::json oddsReport() {
    // A missing POKER_BIN_DIR and a non-zero exit both give a JSON null, and the caller decides
    // whether that skips the test or fails it.
    const char* bin = std::getenv("POKER_BIN_DIR");
    if (!bin) return nullptr;
    const auto view = table()->director().client().drawView(human()->getId());
    std::string cards;
    for (const auto& c : view.cards)
      cards += (cards.empty() ? "" : " ") + c;
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory. The directory is removed before the exit code is looked at, so a failed run
    // leaves none behind either.
    const fs::path dir = fs::temp_directory_path() / ("poker-coach-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string out;
    const int code = testsupport::runShell(dir,
                                           testsupport::quoted(fs::path(bin) / "poker-cli") + " --odds '" + cards +
                                               "' --jokers " + std::to_string(view.jokers) + " --opponents " +
                                               std::to_string(view.opponents) + " --json",
                                           &out);
    fs::remove_all(dir);
    if (code != 0) return nullptr;
    return nlohmann::json::parse(out, nullptr, false);
  }
  // Rounds to the nearest whole percent, so a share of 0.237 gives "24".
  static std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))); }
  // Collects depth first, a parent before its children and the children in display order, so the
  // result can be compared with a list in which order counts. Visibility plays no part.
  static std::vector<std::string> texts(const display::DisplayObject& o, const std::string& name) {
    std::vector<std::string> out;
    if (const auto* t = dynamic_cast<const display::TextField*>(&o); t && o.name() == name) out.push_back(t->text());
    if (const auto* c = dynamic_cast<const display::DisplayObjectContainer*>(&o))
      for (const auto& child : c->children())
        for (auto& s : texts(*child, name))
          out.push_back(std::move(s));
    return out;
  }
  // Returns the first match in the same depth-first order, hidden objects included, or null. The
  // pointer is not an owner and lasts just as long as the display object.
  static display::DisplayObject* find(display::DisplayObject& o, const std::string& name) {
    if (o.name() == name) return &o;
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o))
      for (const auto& child : c->children())
        if (auto* hit = find(*child, name)) return hit;
    return nullptr;
  }
  // Looks at direct children of the human's seat alone. Each test for a visible outline adds 0 or
  // 1 to the count.
  int outlines() const {
    int n = 0;
    for (const auto& child : human()->children())
      n += child->name() == "coachOutline" && child->visible();
    return n;
  }
};

TEST_F(TableCoachTest, TheStripNamesTheBestHoldsOfTheOddsReportAndTheBarsFollowTheSelection) {
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
  // Checked before any further frame is stepped, because the work may end in a later one.
  ASSERT_EQ(coach().phase(), Phase::WORKING);
  EXPECT_TRUE(view().stripShown());
  EXPECT_EQ(view().mainText().text(), poker::_("コーチ：勝率を計算中…"));
  ASSERT_TRUE(runToAdvice());
  // The player can still act: the buttons stayed open throughout.
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::CHANGE);

  const nlohmann::json report = oddsReport();
  // The checks above need no poker-cli and have already run when the test is skipped here.
  if (report.is_null()) GTEST_SKIP() << "POKER_BIN_DIR is not set or poker-cli failed";
  const auto& holds = report.at("holds");
  // Sorts indices and leaves the report as it is, since a hold's place in the report is also its
  // mask and barsOf() below looks holds up by it.
  std::vector<std::size_t> order(holds.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // The sort must be stable: holds of equal share stay in the report's order, so the expected
  // strip is settled even when shares are equal.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return holds[a].at("share").get<double>() > holds[b].at("share").get<double>();
  });
  const auto keep = [&](std::size_t h) { return holds[h].at("keep").get<std::vector<std::string>>(); };
  const auto& best = holds[order[0]];
  EXPECT_EQ(view().mainText().text(), poker::_("{0}を残す　{1}", CoachView::holdLabel(keep(order[0])),
                                               poker::_("勝率 {0}%", percent(best.at("share").get<double>()))));
  std::string next;
  // Starts at 1 because the best hold has its own line. The runners-up are joined by three spaces,
  // and one that the report calls a tie gets "≈ " in front.
  for (std::size_t i = 1; i < TableCoach::SHOWN_HOLDS; ++i) {
    const auto& h = holds[order[i]];
    next += (next.empty() ? "" : "   ") + std::string(h.at("tie").get<bool>() ? "≈ " : "") +
            CoachView::holdLabel(keep(order[i])) + " " + percent(h.at("share").get<double>()) + "%";
  }
  EXPECT_EQ(view().nextText().text(), next);
  EXPECT_EQ(outlines(), static_cast<int>(keep(order[0]).size())) << "the best hold's cards, outlined";
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 0) << "outlined, not selected";
  for (const auto& card : human()->getCards())
    EXPECT_TRUE(isLowered(*card));

  // The bars: the current selection (none: keep all), then one card given up.
  const auto barsOf = [&](unsigned mask) {
    std::vector<std::string> values;
    // The mask is used as the index: holds[31] keeps all five cards and holds[15] gives up the
    // fifth.
    const auto& h = holds[mask];
    const double draws = h.at("draws").get<double>();
    // Runs from the highest category down, the order in which the bars' texts are collected. A
    // count of 250 in 1000 draws gives p = 0.25 and the text "25.0%".
    for (int c = 12; c >= 1; --c) {
      const double p = h.at("counts").at(std::to_string(c)).get<double>() / draws;
      // The floor is compared with the unrounded share, and a share equal to it gets no bar.
      if (p <= CoachView::BAR_FLOOR) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%.1f%%", p * 100);
      values.emplace_back(text);
    }
    return values;
  };
  auto* strip = find(harness->stage(), "coachStrip");
  ASSERT_TRUE(strip);
  harness->tapOn(*strip);
  ASSERT_TRUE(view().barsShown());
  // With nothing selected the hand is kept whole, which is mask 31, or 0b11111.
  EXPECT_EQ(texts(harness->stage(), "coachBarValue"), barsOf(31));
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 0) << "the strip is no table touch";
  // Card 4 is the fifth card. Selecting it clears bit 4, so the bars must change to those of mask
  // 0b01111.
  tapHumanCard(4);
  ASSERT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 1);
  EXPECT_EQ(texts(harness->stage(), "coachBarValue"), barsOf(0b01111));
  harness->tapOn(*strip);
  EXPECT_FALSE(view().barsShown());
}

TEST_F(TableCoachTest, AResultThatArrivesAfterTheHumanActedIsDropped) {
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
  ASSERT_EQ(coach().phase(), Phase::WORKING);
  // An empty list keeps all the cards but is still the human's move, so the coach has to leave
  // WORKING at once, before a frame is stepped.
  exchange("");
  EXPECT_EQ(coach().phase(), Phase::IDLE);
  EXPECT_FALSE(view().stripShown());
  // Long enough for the work to have ended many times over.
  for (int i = 0; i < 150; ++i) {
    harness->step();
    ASSERT_FALSE(view().stripShown()) << "frame " << i;
    // Asked in every frame, so a result that showed up for a moment and went again would be caught
    // too.
    ASSERT_FALSE(coach().holds());
  }
  // A dropped result counts neither as rated nor as matched.
  EXPECT_EQ(Extra::i().get(Extra::COACH_RATED), 0);
  EXPECT_EQ(Extra::i().get(Extra::COACH_BEST), 0);
}

TEST_F(TableCoachTest, TheCountMovesOnlyWhenTheHoldMatchedTheBest) {
  struct Case {
    const char* name;
    bool best;
  };
  auto scene = openTable();
  ASSERT_TRUE(scene);
  int rated = 0, matched = 0;
  for (const Case c : {Case{"the best hold", true}, Case{"the worst hold", false}}) {
    SCOPED_TRACE(c.name);
    // The first case has used up its exchange, so the second needs a new deal. The rated count is
    // 0 in the first pass alone and serves as the flag.
    if (rated > 0) scene->director().newGame();
    ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
    ASSERT_TRUE(runToAdvice());
    // The entries of ranking() are masks: they index holds() and go into cardsGivingUp() as they
    // are. The order is copied because it is needed again once the exchange is made.
    const auto order = coach().ranking();
    const auto& all = *coach().holds();
    const unsigned mask = c.best ? order.front() : order.back();
    // The best hold carries the tie flag itself. Should the worst one carry it as well, it would
    // count as a match, so such a deal stops the test here.
    ASSERT_EQ(all[mask].tie, c.best) << "the worst hold is no tie with the best";
    // Both shares are copied before the exchange, so the expected text doesn't depend on what the
    // coach keeps of its result afterwards.
    const double yours = all[mask].share, best = all[order.front()].share;
    exchange(cardsGivingUp(mask));
    ASSERT_TRUE(runUntil([&] { return view().stripShown(); }, 10));
    EXPECT_EQ(
        view().mainText().text(),
        c.best ? poker::_("ベストの選択") : poker::_("あなたの選択 {0}% · ベスト {1}%", percent(yours), percent(best)));
    EXPECT_EQ(Extra::i().get(Extra::COACH_RATED), ++rated);
    // The first case brings rated and matched to 1. The second brings rated to 2 and leaves
    // matched at 1.
    EXPECT_EQ(Extra::i().get(Extra::COACH_BEST), matched += c.best ? 1 : 0);
    harness->wait(2.5);
    EXPECT_FALSE(view().stripShown()) << "the verdict stays two seconds";
  }
}

TEST_F(TableCoachTest, WithTheCoachOffNothingIsWorkedOutOrShown) {
  Extra::i().set(Extra::COACH, 0);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
  EXPECT_EQ(coach().phase(), Phase::IDLE);
  // find() ignores visibility, so this asks that no strip exists at all, not that it is hidden.
  EXPECT_FALSE(find(harness->stage(), "coachStrip"));
}

// With the joker in the human's hand the deck the opponents are dealt from
// holds none: every hold's share is poker-cli's for the same cards.
TEST_F(TableCoachTest, WithTheJokerInHandEveryHoldsShareIsTheOddsReports) {
  auto scene = openTable();
  ASSERT_TRUE(scene);
  bool joker = false;
  // Deals are random for this test, so it starts new games until the joker turns up, at most 80
  // deals. Each pass has to reach the exchange before the hand is looked at.
  for (int game = 0; game < 80 && !joker; ++game) {
    if (game > 0) scene->director().newGame();
    ASSERT_TRUE(runToHumanInput(poker::HumanInput::CHANGE));
    // The hand is read from the engine's player, whose cards can tell whether they are jokers.
    const auto* player = scene->director().getGameEngine().getPlayerManager().getPlayerById(human()->getId());
    ASSERT_TRUE(player);
    joker = std::any_of(player->getCards().begin(), player->getCards().end(),
                        [](const auto& card) { return card->isJoker(); });
  }
  ASSERT_TRUE(joker) << "no deal gave the human the joker";
  ASSERT_TRUE(runToAdvice());
  const auto& best = (*coach().holds())[coach().ranking().front()];
  EXPECT_EQ(outlines(), static_cast<int>(best.keep.size()));
  // The variable is asked for first, so that a null report below can fail the test and not just
  // skip it.
  if (!std::getenv("POKER_BIN_DIR")) GTEST_SKIP() << "POKER_BIN_DIR is not set";
  const auto report = oddsReport();
  ASSERT_FALSE(report.is_null()) << "poker-cli took the table's cards";
  // The shares are compared as exact doubles, hold by hold at the same index, so both sides have
  // to run the same calculation and list the holds in the same order.
  for (std::size_t h = 0; h < report.at("holds").size(); ++h)
    EXPECT_EQ(report["holds"][h].at("share").get<double>(), (*coach().holds())[h].share) << h;
}

}  // namespace
