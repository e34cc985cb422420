/*
 * Drives the rule screen through taps, picker choices and the back key, and checks both what it
 * shows and what lands in the Rule and Setting stores. Tests that need special values write them
 * to the store before openRules() builds the screen. The other tests follow its ways out: the hand
 * rankings, the setting screen, the pages opened in a browser and the return to the menu. Tests
 * that loop over both languages rebuild the whole fixture between passes.
 */
#include "game/ui/screens/RuleScreen.h"

#include "Translate.h"
#include "common/Share.h"
#include "common/admediation/MyAdConfig.h"
#include "game/ui/screens/HandRankingsScreen.h"
#include "game/ui/screens/SettingScreen.h"
#include "game/view/HandRankingList.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/PokerHand.h"
#include "playingcards/util/WebLinks.h"
#include "screens/ScreenFixture.h"
#include "support/TestDoubles.h"
#include "uikit/Callout.h"
#include "uikit/GroupedList.h"

namespace {

using poker::RuleScreen;

// Keeps the three pickers that most checks need. They are looked up by their store key and belong
// to the rows that existed at the time of the lookup.
class RuleScreenTest : public ScreenFixture {
 protected:
  std::shared_ptr<RuleScreen> openRules() {
    auto screen = open<RuleScreen>("SettingScene", "Rule", "Rule");
    // Without a screen the pickers stay null, so a test must assert the screen, or the pickers
    // themselves, before using them.
    if (screen) {
      ante = controlOf<uikit::PickerList>(*screen, "ante");
      bet = controlOf<uikit::PickerList>(*screen, "bet");
      jokers = controlOf<uikit::PickerList>(*screen, "nJoker");
    }
    return screen;
  }
  // Needed after a reset: the list builds its rows again, and the pointers fetched earlier would
  // still show the old controls.
  void refresh(const RuleScreen& screen) {
    ante = controlOf<uikit::PickerList>(screen, "ante");
    bet = controlOf<uikit::PickerList>(screen, "bet");
    jokers = controlOf<uikit::PickerList>(screen, "nJoker");
  }
  // The order is ante, bet, jokers. All three pickers are dereferenced, so they must have been
  // found.
  [[nodiscard]] std::vector<std::string> shown() const {
    return {ante->selectedItem(), bet->selectedItem(), jokers->selectedItem()};
  }

  std::shared_ptr<uikit::PickerList> ante, bet, jokers;
};

TEST_F(RuleScreenTest, DefaultsShowTheirLabelsInBothLanguages) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    auto screen = openRules();
    ASSERT_TRUE(screen);
    EXPECT_EQ(navigator->activeScreenID(), "Rule") << "the scene parameter names the first screen";
    ASSERT_TRUE(ante && bet && jokers);
    // The labels are compared exactly, including the space after 50. The joker label goes through
    // the translation and so differs between the languages.
    EXPECT_EQ(shown(), (std::vector<std::string>{"50 ", "100", poker::_("1枚")}));
    EXPECT_EQ(ante->items(), (std::vector<std::string>{"0", "50 ", "100", "500"})) << "not looked up";
    // The three groups of the plain game, then the game group.
    EXPECT_EQ(screen->list()->numGroups(), 4u);
    EXPECT_EQ(screen->list()->rowLabel(0, 0)->text(), poker::_("アンティ(参加費)"));
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty()) << ::testing::PrintToString(untranslated(*scene));
    }
    // The next language needs fresh stores and a new scene. After the last pass the extra SetUp()
    // pairs with the framework's own TearDown().
    TearDown();
    SetUp();
  }
}

TEST_F(RuleScreenTest, GroupHeadersAreNumbered) {
  auto screen = openRules();
  ASSERT_TRUE(screen);
  std::vector<std::string> texts;
  // Collects the texts inside the list and searches them, so the check does not depend on where a
  // header stands.
  collectTexts(*screen->list(), texts);
  for (const char* header : {"1. オプショナル", "2. ジョーカー", "3. その他"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), header), texts.end()) << header;
  }
}

TEST_F(RuleScreenTest, AStoredValueOutsideTheListSelectsNothingAndChoicesAreStored) {
  // 75 lies between the offered 50 and 100. The screen must not round it to a neighbour, or it
  // would show a rule that is not in force.
  poker::Rule::i().set("ante", 75);
  auto screen = openRules();
  ASSERT_TRUE(screen && ante);
  EXPECT_EQ(ante->selectedIndex(), uikit::PickerList::NONE);
  // choose() takes a position in the list, not a value: index 3 of 0, 50, 100, 500 stores 500, and
  // index 0 stores a real 0.
  choose(*ante, 3);
  EXPECT_EQ(poker::Rule::i().get("ante"), 500);
  choose(*ante, 0);
  EXPECT_EQ(poker::Rule::i().get("ante"), 0);
  choose(*bet, 2);
  EXPECT_EQ(poker::Rule::i().get("bet"), 1000);
  choose(*jokers, 2);
  EXPECT_EQ(poker::Rule::i().get("nJoker"), 2);
  EXPECT_EQ(screen->gameEngine()->getState(), "wait_init") << "the screen's engine only runs store commands";
}

TEST_F(RuleScreenTest, SeatsAndRoundsAreStoredForTheNextGameAndSaySo) {
  // Set before the screen opens, so that the picker meets a stored value it does not offer.
  poker::Rule::i().set("nR", 7);
  auto screen = openRules();
  ASSERT_TRUE(screen);
  auto seats = controlOf<uikit::PickerList>(*screen, "playerNum");
  auto rounds = controlOf<uikit::PickerList>(*screen, "nR");
  ASSERT_TRUE(seats && rounds);
  EXPECT_EQ(seats->items(), (std::vector<std::string>{"2人", "3人", "4人", "5人", "6人", "7人", "8人"}));
  EXPECT_EQ(seats->selectedItem(), "4人");
  EXPECT_EQ(rounds->selectedIndex(), uikit::PickerList::NONE) << "7 rounds is not one of the choices";
  for (const char* key : {"playerNum", "nR"}) {
    ASSERT_TRUE(screen->helpIcon(key)) << key;
  }
  screen->list()->setScrollPosition(screen->list()->maxScrollPosition());
  harness->step();
  // Seat choices start at two, so index 6 means 8 seats; index 0 of the rounds means one round.
  const std::pair<uikit::PickerList*, int> choices[] = {{seats.get(), 6}, {rounds.get(), 0}};
  for (const auto& [picker, index] : choices) {
    choose(*picker, index);
    ASSERT_TRUE(screen->alert() && screen->alert()->isOpen());
    EXPECT_EQ(screen->alert()->messageField()->text(), poker::_("次回のゲームから有効になります"));
    // Closes the notice so that the next choice has to open its own; otherwise the second check
    // could pass on the first alert.
    answer(*screen, 0);
  }
  // The two rows write to different stores: the seats to Setting, the rounds to Rule.
  EXPECT_EQ(poker::Setting::i().get("playerNum"), 8);
  EXPECT_EQ(poker::Rule::i().get("nR"), 1);
}

TEST_F(RuleScreenTest, TheHandRankingsListEveryCategoryBestFirstWithItsExampleAndTheJokerRules) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    auto screen = openRules();
    ASSERT_TRUE(screen);
    tapInList(*screen, "handRankingsButton");
    harness->wait(0.5);
    ASSERT_EQ(navigator->activeScreenID(), "HandRankings");
    auto rankings = std::dynamic_pointer_cast<poker::HandRankingsScreen>(navigator->activeScreen());
    ASSERT_TRUE(rankings);
    std::vector<std::string> names;
    // Counts down from the best category to the high card, which is the order expected on the
    // screen. Entries are found by category number, so a missing one fails with that number.
    for (std::int32_t category = poker::PokerHand::HAND_RANK_ROYAL_ST_FLUSH_NATURAL;
         category >= poker::PokerHand::HAND_RANK_HIGH_CARD; --category) {
      auto* entry = harness->find("handRank" + std::to_string(category), rankings->list().get());
      ASSERT_TRUE(entry) << category;
      auto* name = dynamic_cast<display::TextField*>(harness->find("handRankName", entry));
      ASSERT_TRUE(name);
      names.push_back(name->text());
      // The example is the category it stands for.
      const auto& example = poker::HandRankingList::examples()[names.size() - 1];
      poker::PokerHand hand;
      // Evaluates the example cards with the game's own hand evaluation, so an example placed
      // under the wrong category is caught.
      ASSERT_TRUE(hand.calcByCardsStr(example.cards));
      EXPECT_EQ(hand.getHandRank(), category) << example.cards;
      EXPECT_EQ(name->text(), poker::PokerHand::getHandRankName(category));
    }
    EXPECT_EQ(names.size(), 12u);
    auto* rules = dynamic_cast<display::TextField*>(harness->find("jokerRules", rankings->list().get()));
    ASSERT_TRUE(rules);
    EXPECT_NE(rules->text().find(" < "), std::string::npos) << "the order of the three joker-made best hands";
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty()) << ::testing::PrintToString(untranslated(*scene));
    }
    // Leaves by the screen's own button, which has to lead back to the rules.
    harness->tapOn(*rankings->ruleButton());
    harness->wait(0.5);
    EXPECT_EQ(navigator->activeScreenID(), "Rule");
    TearDown();
    SetUp();
  }
}

TEST_F(RuleScreenTest, ResetAsksFirstOkRestoresTheDefaultsCancelChangesNothing) {
  // Both values differ from the defaults of 50 and one joker, so a reset that did nothing could
  // not go unnoticed.
  poker::Rule::i().set("ante", 500);
  poker::Rule::i().set("nJoker", 2);
  auto screen = openRules();
  ASSERT_TRUE(screen);
  tapInList(*screen, "resetButton");
  ASSERT_TRUE(screen->alert());
  EXPECT_EQ(screen->alert()->titleField()->text(), poker::_("アラート"));
  EXPECT_EQ(screen->alert()->messageField()->text(), poker::_("初期状態に戻しますか？"));
  ASSERT_EQ(screen->alert()->buttons().size(), 2u);
  EXPECT_EQ(screen->alert()->buttons()[0]->label(), "    OK    ");
  EXPECT_EQ(screen->alert()->buttons()[1]->label(), "    Cancel    ");
  // Answers are button positions: 1 is Cancel, 0 is OK. Cancel comes first, while there are still
  // changed values to keep.
  answer(*screen, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"500", "100", poker::_("2枚")})) << "Cancel only closes";
  EXPECT_EQ(poker::Rule::i().get("ante"), 500);

  // The first alert is closed by now, so the button has to be tapped again to get a new one.
  tapInList(*screen, "resetButton");
  answer(*screen, 0);
  EXPECT_EQ(poker::Rule::i().get("ante"), 50);
  refresh(*screen);
  EXPECT_EQ(shown(), (std::vector<std::string>{"50 ", "100", poker::_("1枚")})) << "rows built again";
}

TEST_F(RuleScreenTest, TheBackKeyTakesAnOpenAlertAlongWithoutItsAction) {
  poker::Rule::i().set("ante", 500);
  auto screen = openRules();
  ASSERT_TRUE(screen);
  tapInList(*screen, "resetButton");
  // Holds its own reference, so the alert can still be examined and answered once the scene is
  // gone.
  auto alert = screen->alert();
  ASSERT_TRUE(alert && alert->isOpen());
  harness->key("back");
  harness->wait(0.5);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u);
  EXPECT_FALSE(alert->isOpen()) << "nothing of the popped scene stays over the menu";
  // Drops the test's references to the screen and its scene. The answer 0 that follows is the OK
  // that would otherwise restore the ante to 50; the stored 500 shows that it did not.
  screen.reset();
  scene.reset();
  alert->close(0);  // a late answer reaches nothing
  EXPECT_EQ(poker::Rule::i().get("ante"), 500);
}

TEST_F(RuleScreenTest, HelpIconsOnlyOnThePickerRowsEachOpeningItsCallout) {
  auto screen = openRules();
  ASSERT_TRUE(screen);
  // These rows are plain buttons without a picker, so the lookup must return nothing for them.
  for (const char* key : {"reset", "share", "review", "support"}) {
    EXPECT_FALSE(screen->helpIcon(key)) << key;
  }
  const std::pair<const char*, const char*> helps[] = {{"ante", "ラウンド開始時に毎回支払う参加費です。"},
                                                       {"bet", "ベットできる金額です。"},
                                                       {"nJoker", "ジョーカーの枚数"}};
  for (const auto& [key, text] : helps) {
    auto icon = screen->helpIcon(key);
    ASSERT_TRUE(icon) << key;
    EXPECT_EQ(icon->name(), key);
    harness->tapOn(*icon);
    harness->step();
    ASSERT_TRUE(screen->callout() && screen->callout()->isOpen()) << key;
    auto label = std::dynamic_pointer_cast<display::TextField>(screen->callout()->content());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), text);
    // Closes this callout before the next icon is tapped, so each pass sees the one it opened
    // itself.
    harness->tapOn(*screen->callout());
    harness->step();
    EXPECT_FALSE(screen->callout()->isOpen()) << "a touch on the callout closes it";
  }
}

TEST_F(RuleScreenTest, CommonRowsOpenTheirPagesOnTheDesktop) {
  // Puts a recording browser in place of the real one, so the addresses are collected and no page
  // is opened.
  testsupport::Installed<platform::Browser, testsupport::RecordingBrowser> browser(
      std::make_shared<testsupport::RecordingBrowser>());
  auto screen = openRules();
  ASSERT_TRUE(screen);
  const std::pair<const char*, std::string> buttons[] = {
      {"recommendButton", ""},  // the share sheet: none on a desktop
      {"followButton", std::string(poker::WebLinks::TWITTER_HOST) + "/" + poker::WebLinks::MAKER_TWITTER_ACCOUNT},
      {"reviewButton", poker::MyAdConfig::getReviewUrl("poker")},
      {"supportButton", poker::Share::twitterWebUrl(poker::Share::supportMessage(), "")},
  };
  for (const auto& [name, url] : buttons) {
    // Compares with the count before the tap, so a button that opens two pages fails, as does one
    // that opens none. An empty address in the table means that the count must not move.
    const std::size_t before = browser->urls().size();
    tapInList(*screen, name);
    if (url.empty()) {
      EXPECT_EQ(browser->urls().size(), before) << name;
    } else {
      ASSERT_EQ(browser->urls().size(), before + 1) << name;
      EXPECT_EQ(browser->urls().back(), url) << name;
    }
  }
}

TEST_F(RuleScreenTest, HeaderSlidesToTheSettingScreenAndBackThenCloses) {
  auto screen = openRules();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->x(), 0) << "the first screen appears without a slide";
  // The menu is the bottom scene of the stack; the option scene lies above it.
  auto menu = poker::SceneManager::instance().scenes().front();
  EXPECT_FALSE(menu->visible()) << "the menu covered by the option scene is not drawn";
  harness->tapOn(*screen->settingButton());
  // Two frames are enough to start the slide but not to finish it; the half second below lets it
  // end.
  harness->step(2);
  EXPECT_TRUE(navigator->isTransitionActive()) << "slides";
  EXPECT_FALSE(menu->visible()) << "the screens sliding cover the menu too";
  harness->wait(0.5);
  EXPECT_EQ(navigator->activeScreenID(), "Setting");
  auto setting = std::dynamic_pointer_cast<poker::SettingScreen>(navigator->activeScreen());
  ASSERT_TRUE(setting);
  harness->tapOn(*setting->ruleButton());
  harness->wait(0.5);
  EXPECT_EQ(navigator->activeScreenID(), "Rule");

  // Forgets the sounds of the earlier taps, so the first entry afterwards comes from the quit
  // button.
  sound->plays.clear();
  harness->tapOn(*screen->quitButton());
  // One frame catches the scene while it is still leaving; the stack is counted after the slide
  // has had time to end.
  harness->step();
  EXPECT_TRUE(menu->visible()) << "the menu shows under the scene sliding out";
  harness->wait(0.5);
  ASSERT_FALSE(sound->plays.empty());
  EXPECT_NE(sound->plays.front().path.find("kachi03"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays.front().volume, 0.8);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u) << "the option scene is popped";
}

}  // namespace
