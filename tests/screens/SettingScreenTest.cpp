/*
 * Drives the setting screen as a player would, by dragging sliders, tapping switches, choosing
 * from the picker and answering alerts, and then compares the controls with the Setting and Extra
 * stores. The stores are filled before openSettings(), so the controls start from known values.
 * Other tests follow a change beyond the stores: to the volume of the sounds played, to the length
 * of the scene switches and to the card set in the app's assets. The fixture's sound object
 * records the plays, and tests clear it before the action they want to hear.
 */
#include "game/ui/screens/SettingScreen.h"

#include "Translate.h"
#include "common/SoundManager.h"
#include "framework/SceneManager.h"
#include "game/CardSets.h"
#include "game/EngineClient.h"
#include "platform/ShareDir.h"
#include "platform/core/DesktopPrefs.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/setting/Extra.h"
#include "screens/ScreenFixture.h"
#include "uikit/Slider.h"
#include "uikit/ToggleSwitch.h"

namespace {

using poker::SettingScreen;

class SettingScreenTest : public ScreenFixture {
 protected:
  std::shared_ptr<SettingScreen> openSettings() { return open<SettingScreen>("SettingScene", "Setting", "Setting"); }

  // Drags the slider's thumb from its value to the far end of `toRight`,
  // calling `each` after every move.
  template <class Each>
  void drag(uikit::Slider& slider, bool toRight, Each each) {
    // Taken in stage coordinates, the ones press() and move() are given.
    const auto b = slider.getBounds(&harness->stage());
    const double span = slider.maximum() - slider.minimum();
    // Starts on the thumb. For the speed slider at 100 in its range of 90 to 300, that is 10/210
    // of the width from the left edge.
    double x = b.x + b.width * (slider.value() - slider.minimum()) / span;
    const double y = b.y + b.height / 2;
    harness->press(x, y);
    // Goes 20 past the edge so that the value surely reaches its limit, although the moves come in
    // steps of 2.
    const double end = toRight ? b.x + b.width + 20 : b.x - 20;
    const double stepX = toRight ? 2 : -2;
    while (toRight ? x < end : x > end) {
      x += stepX;
      harness->move(x, y);
      // Called while the slider is still held, so a check in here sees what is stored before the
      // release.
      each();
    }
    harness->release(x, y);
    harness->step();
  }
};

TEST_F(SettingScreenTest, RowsShowTheStoredValuesInBothLanguages) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    // Written before the screen opens and unlike the defaults (gSpeed 100, skipG 0), so a row that
    // ignored the store would fail. seVol is left alone and shows its default of 100.
    poker::Setting::i().set("gSpeed", 150);
    poker::Setting::i().set("skipG", 1);
    poker::Setting::i().set("nameType", 2);
    auto screen = openSettings();
    ASSERT_TRUE(screen);
    EXPECT_EQ(navigator->activeScreenID(), "Setting");
    auto speed = controlOf<uikit::Slider>(*screen, "gSpeed");
    auto volume = controlOf<uikit::Slider>(*screen, "seVol");
    ASSERT_TRUE(speed && volume);
    EXPECT_EQ(speed->value(), 150);
    EXPECT_EQ(speed->minimum(), 90);
    EXPECT_EQ(speed->maximum(), 300);
    EXPECT_EQ(speed->step(), 1);
    EXPECT_EQ(speed->page(), 10);
    EXPECT_EQ(volume->value(), 100);
    EXPECT_EQ(volume->maximum(), 100);
    EXPECT_TRUE(controlOf<uikit::ToggleSwitch>(*screen, "skipG")->isSelected());
    EXPECT_EQ(controlOf<uikit::PickerList>(*screen, "nameType")->selectedItem(), poker::_("CPU"));
    // The name type has a help icon and the speed has none.
    EXPECT_TRUE(screen->helpIcon("nameType"));
    EXPECT_FALSE(screen->helpIcon("gSpeed"));
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty()) << ::testing::PrintToString(untranslated(*scene));
    }
    TearDown();
    SetUp();
  }
}

TEST_F(SettingScreenTest, AParameterNamingNoScreenOpensTheSettingScreen) {
  // The last argument is the screen id that open() requires; it returns null if another screen, or
  // none, became active.
  EXPECT_TRUE(open<SettingScreen>("SettingScene", "Nothing", "Setting")) << "not an empty scene without a close button";
}

TEST_F(SettingScreenTest, DraggingTheSpeedSliderStoresEveryStepOnTheWay) {
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  auto speed = controlOf<uikit::Slider>(*screen, "gSpeed");
  ASSERT_TRUE(speed);
  EXPECT_EQ(speed->value(), 100);
  std::vector<int> seen;
  // Each move first compares the store with the slider, then notes the stored value if it differs
  // from the one before. A slider that stored only on release would fail at the first move that
  // changes its value.
  drag(*speed, true, [&] {
    EXPECT_EQ(poker::Setting::i().get("gSpeed"), static_cast<int>(speed->value())) << "the store follows the thumb";
    if (seen.empty() || seen.back() != poker::Setting::i().get("gSpeed"))
      seen.push_back(poker::Setting::i().get("gSpeed"));
  });
  EXPECT_EQ(poker::Setting::i().get("gSpeed"), 300);
  EXPECT_GT(seen.size(), 20u) << "stored while moving, not only at the end";
}

TEST_F(SettingScreenTest, LettingGoOfTheVolumeSliderPlaysTheSampleAtTheNewVolume) {
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  auto volume = controlOf<uikit::Slider>(*screen, "seVol");
  ASSERT_TRUE(volume);
  // Drops the sounds of opening the screen, so that whatever is found afterwards comes from the
  // drag.
  sound->plays.clear();
  drag(*volume, false, [] {});
  EXPECT_EQ(poker::Setting::i().get("seVol"), 0);
  // back() on an empty list is undefined, so the test has to stop here if nothing was played.
  ASSERT_FALSE(sound->plays.empty());
  EXPECT_NE(sound->plays.back().path.find("kachi38"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays.back().volume, 0) << "silent at volume 0";
}

// A volume the records refuse to keep (the engine answers "not kept") still
// holds for the run: the sounds follow the store, not the record left as it was.
TEST_F(SettingScreenTest, AVolumeWhoseWriteFailedHoldsForTheRun) {
  auto records = std::make_shared<poker::test::CountingRecords>();
  // The order counts: the record is written while writes still succeed, then writes are made to
  // fail, and only then do Setting and the master volume load from it. The run so begins at volume
  // 100 with a record that can no longer change.
  records->write("Setting", {{"mDic", {{"seVol", 100}}}});
  records->failWrites = true;
  platform::Records::install(records);
  poker::Setting::reload();
  poker::SoundManager::loadSoundEffectVolume();
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  auto volume = controlOf<uikit::Slider>(*screen, "seVol");
  ASSERT_TRUE(volume);
  sound->plays.clear();
  drag(*volume, false, [] {});
  EXPECT_EQ(records->read("Setting")["mDic"]["seVol"], 100) << "the write was refused";
  EXPECT_EQ(poker::Setting::i().get("seVol"), 0);
  ASSERT_FALSE(sound->plays.empty());
  EXPECT_DOUBLE_EQ(sound->plays.back().volume, 0) << "the sample at the volume set";
  // Loads the master volume again after the refused write. Taken from the record it would be 1.0
  // and the sound below would play at 0.8; taken from the store it is 0, and 0 times 0.8 is 0.
  poker::SoundManager::loadSoundEffectVolume();
  poker::SoundManager::play("kachi03.mp3", 0.8, poker::SoundManager::TAG_SYSTEM);
  EXPECT_DOUBLE_EQ(sound->plays.back().volume, 0) << "a later sound too";
}

TEST_F(SettingScreenTest, ToggleAndNameTypeAreStoredAtOnceTheNameTypeWithAnAlert) {
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  auto toggle = controlOf<uikit::ToggleSwitch>(*screen, "skipG");
  ASSERT_TRUE(toggle);
  harness->tapOn(*toggle);
  harness->step();
  EXPECT_EQ(poker::Setting::i().get("skipG"), 1);
  // A second tap shows that the switch also stores its way back, not just the first change.
  harness->tapOn(*toggle);
  harness->step();
  EXPECT_EQ(poker::Setting::i().get("skipG"), 0);

  auto names = controlOf<uikit::PickerList>(*screen, "nameType");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->selectedItem(), poker::_("ノーマル"));
  choose(*names, 0);
  // Checked while the alert is still open, before answer() closes it.
  EXPECT_EQ(poker::Setting::i().get("nameType"), 0) << "stored without waiting for the alert";
  ASSERT_TRUE(screen->alert() && screen->alert()->isOpen());
  EXPECT_EQ(screen->alert()->titleField()->text(), poker::_("アラート"));
  EXPECT_EQ(screen->alert()->messageField()->text(), poker::_("次回のゲームから有効になります"));
  ASSERT_EQ(screen->alert()->buttons().size(), 1u);
  EXPECT_EQ(screen->alert()->buttons()[0]->label(), "    OK    ");
  answer(*screen, 0);
  EXPECT_FALSE(screen->alert()->isOpen());
}

TEST_F(SettingScreenTest, TheTableAidsComeLastEachASwitchWithItsHelp) {
  // One aid starts switched on, so the loop below meets a switch that goes from 1 to 0 as well as
  // ones that go from 0 to 1.
  poker::Extra::i().set(poker::Extra::AID_DRAWS, 1);
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  auto& list = *screen->list();
  ASSERT_EQ(list.numGroups(), 3u) << "the plain screen's group, then the aids, then the records";
  const char* keys[] = {"aidAmounts", "aidHandName", "aidDraws",     "aidShowdown", "aidConfirmFold",
                        "aidSort",    "upright",     "reduceMotion", "coach",       "sideBands",
                        "deck4",      "bigIndex",    "history"};
  // Groups 1 and 2 together hold one row for each key in the list, so a new switch in either group
  // has to be added above.
  ASSERT_EQ(list.numRows(1) + list.numRows(2), std::size(keys));
  for (const char* key : keys) {
    auto toggle = controlOf<uikit::ToggleSwitch>(*screen, key);
    ASSERT_TRUE(toggle) << key;
    EXPECT_TRUE(screen->helpIcon(key)) << key;
    const bool was = poker::Extra::i().get(key) != 0;
    EXPECT_EQ(toggle->isSelected(), was) << key;
    // The switch carries its key with "Toggle" appended as its name. The lists are longer than the
    // view, so it is scrolled to before the tap.
    tapInList(*screen, std::string(key) + "Toggle");
    EXPECT_EQ(poker::Extra::i().get(key), was ? 0 : 1) << key;
  }
}

// What the desktop asks for, given by hand.
class FixedDesktop final : public platform::DesktopPrefs {
 public:
  // An empty optional stands for a desktop that states no preference, which differs from one that
  // answers false.
  explicit FixedDesktop(std::optional<bool> reduce) : mReduce(reduce) {}
  [[nodiscard]] std::optional<bool> reduceMotion() const override { return mReduce; }

 private:
  std::optional<bool> mReduce;
};

TEST_F(SettingScreenTest, TheMotionSwitchFollowsTheDesktopUntilThePlayerSetsIt) {
  struct Case {
    std::optional<bool> desktop;
    bool shown;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{std::nullopt, false}}) {
    SCOPED_TRACE(c.desktop ? (*c.desktop ? "reduce" : "animate") : "no preference");
    // This loop does not rebuild the fixture, so the choice made by the tap in the pass before is
    // cleared here. Otherwise it would win over the next desktop value.
    poker::Extra::i().resetExtra();
    platform::DesktopPrefs::install(std::make_shared<FixedDesktop>(c.desktop));
    auto screen = openSettings();
    ASSERT_TRUE(screen);
    auto toggle = controlOf<uikit::ToggleSwitch>(*screen, "reduceMotion");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->isSelected(), c.shown);
    // extraOn() gives the value in effect, with the desktop's wish taken in when the player has
    // not chosen.
    EXPECT_EQ(poker::EngineClient().extraOn(poker::Extra::REDUCE_MOTION), c.shown);
    EXPECT_EQ(poker::SceneManager::instance().shortTransitions() > 0, c.shown) << "and so do the scene switches";
    // The player's choice wins over the desktop from then on.
    tapInList(*screen, "reduceMotionToggle");
    // The tap reverses what the switch showed, not what was stored. With a desktop that asks for
    // less motion the switch shows on, so the tap stores 0 and motion returns against the
    // desktop's wish.
    EXPECT_EQ(poker::Extra::i().get(poker::Extra::REDUCE_MOTION), c.shown ? 0 : 1);
    EXPECT_EQ(poker::EngineClient().extraOn(poker::Extra::REDUCE_MOTION), !c.shown);
    EXPECT_TRUE(poker::Extra::i().isChosen(poker::Extra::REDUCE_MOTION));
    // The scene switches follow at once.
    EXPECT_EQ(poker::SceneManager::instance().shortTransitions() > 0, !c.shown);
  }
  // The installed preference outlives the fixture's objects, so the fake is taken out for the
  // tests that follow.
  platform::DesktopPrefs::install(nullptr);
}

// The cards the option screens show (the hand rankings) come from the app's
// store, so a card-set switch swaps the store's set at once.
TEST_F(SettingScreenTest, TheCardSetSwitchesSwapTheStoresCardsAtOnce) {
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  const auto store = app->context()->mainAssets();
  ASSERT_TRUE(store);
  using Choice = poker::card_sets::Choice;
  EXPECT_EQ(poker::card_sets::active(store), Choice{});
  tapInList(*screen, "deck4Toggle");
  // The first flag of Choice follows the deck4 switch and the second the bigIndex switch; each tap
  // changes one and keeps the other.
  EXPECT_EQ(poker::card_sets::active(store), (Choice{true, false}));
  tapInList(*screen, "bigIndexToggle");
  EXPECT_EQ(poker::card_sets::active(store), (Choice{true, true}));
  EXPECT_TRUE(store->findTexture("H01MC@4c-big"));
  tapInList(*screen, "deck4Toggle");
  EXPECT_EQ(poker::card_sets::active(store), (Choice{false, true}));
  EXPECT_FALSE(store->findTexture("H01MC@4c-big")) << "the set before is dropped";
  // An empty choice puts the plain cards back, and the call has to report success.
  EXPECT_TRUE(poker::card_sets::use(store, {}, platform::shareDir()));
}

TEST_F(SettingScreenTest, ConfirmedResetShowsTheDefaultsAgain) {
  // All four values differ from their defaults, so the checks after the reset cannot pass by
  // chance.
  poker::Setting::i().set("gSpeed", 250);
  poker::Setting::i().set("seVol", 10);
  poker::Setting::i().set("skipG", 1);
  poker::Setting::i().set("nameType", 0);
  auto screen = openSettings();
  ASSERT_TRUE(screen);
  tapInList(*screen, "resetButton");
  answer(*screen, 0);
  // The controls are looked up after the reset, so the checks hold whether the screen refreshes
  // its rows or builds new ones.
  EXPECT_EQ(controlOf<uikit::Slider>(*screen, "gSpeed")->value(), 100);
  EXPECT_EQ(controlOf<uikit::Slider>(*screen, "seVol")->value(), 100);
  EXPECT_FALSE(controlOf<uikit::ToggleSwitch>(*screen, "skipG")->isSelected());
  EXPECT_EQ(controlOf<uikit::PickerList>(*screen, "nameType")->selectedItem(), poker::_("ノーマル"));
  EXPECT_EQ(poker::Setting::i().get("gSpeed"), 100);
}

}  // namespace
