#include "game/view/GameCompletePopup.h"

#include "Config.h"
#include "EmbeddedAssets.h"
#include "Translate.h"
#include "ane/FakePlatform.h"
#include "common/Share.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "display/AssetManager.h"
#include "game/AppSceneServices.h"
#include "playingcards/gettext/GetText.h"
#include "ui/UiFixture.h"

namespace poker {
namespace {

// A headless stage with the embedded atlases loaded (the share buttons'
// pictures) and recording share routes on a chosen device.
class GameCompletePopupTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto store = std::make_shared<display::AssetManager>(2);
    for (const auto& atlas : EmbeddedAssets::atlases())
      store->enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
    // The queued atlases are loaded in one go before the store is handed to the app, so a popup
    // made right after SetUp finds its pictures.
    store->loadQueueNow();
    app.setMainAssets(store);
    app.setDisplayEngine(&harness->engine());
    platform::Browser::install(browser);
    platform::ShareSheet::install(shareSheet);
    useDevice(fakes::DESKTOP);
    GetText::i().init("ja");
  }
  void TearDown() override {
    // The popup goes first, while the stage and the app services it was built with still exist.
    // The installed platform objects and the language outlive a fixture, so they are reset for the
    // next test.
    popup.reset();
    UiFixture::TearDown();
    app.release();
    platform::Browser::install(nullptr);
    platform::ShareSheet::install(nullptr);
    platform::DeviceManufacturer::install(nullptr);
    GetText::i().init("ja");
  }
  static void useDevice(const char* maker) {
    // Replaces the maker installed before, so a test can change device halfway, even with a popup
    // already open.
    platform::DeviceManufacturer::install(std::make_shared<platform::FixedDeviceManufacturer>(maker));
  }
  // Builds a popup with one row per name and keeps it in the fixture, replacing the last one. The
  // rows' scores fall by 1500 from 5000, so five names give 5000, 3500, 2000, 500 and -1000; the
  // score argument is separate and does not alter them.
  std::shared_ptr<GameCompletePopup> make(double score = 1200, bool record = false, int streak = 0,
                                          std::vector<std::string> names = {"信長", "You", "秀吉", "家康", "信玄"}) {
    std::vector<std::string> ranks;
    std::vector<int> scores;
    for (std::size_t i = 0; i < names.size(); ++i) {
      ranks.push_back(GameCompletePopup::rankText(static_cast<int>(i) + 1));
      scores.push_back(5000 - static_cast<int>(i) * 1500);
    }
    popup = std::make_shared<GameCompletePopup>(
        app, _("ゲーム結果"), ranks, names, scores, score, record, streak, Popup::MODE_OK_CANCEL, _("成績"),
        _("次のゲーム"), [this] { ++oks; }, [this] { ++cancels; });
    return popup;
  }
  static double bottom(const display::DisplayObject& o) { return o.y() + o.height(); }

  std::shared_ptr<fakes::RecordingBrowser> browser = std::make_shared<fakes::RecordingBrowser>();
  std::shared_ptr<fakes::RecordingShareSheet> shareSheet = std::make_shared<fakes::RecordingShareSheet>();
  AppSceneServices app{"ja"};
  std::shared_ptr<GameCompletePopup> popup;
  int oks = 0, cancels = 0;
};

TEST_F(GameCompletePopupTest, FiveSeatsAreRankedInColumnsWithTheHumanInYellow) {
  auto p = make();
  const auto& rows = p->rows();
  ASSERT_EQ(rows.size(), 5u);
  const char* expected[] = {"1位", "2位", "3位", "4位", "5位"};
  // The columns are placed from the widest rank and the widest name, so both maxima are needed
  // before a single row can be checked.
  double widestRank = 0, widestName = 0;
  for (const auto& row : rows) {
    widestRank = std::max(widestRank, row[0]->width());
    widestName = std::max(widestName, row[1]->width());
  }
  // A row takes its text height plus 5 percent, so row r starts at r times that step.
  const double step = rows[0][0]->height() * 1.05;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r][0]->text(), expected[r]);
    EXPECT_NEAR(rows[r][0]->y(), static_cast<double>(r) * step, 1e-9);
    EXPECT_NEAR(rows[r][1]->x(), 1.3 * widestRank, 1e-9);
    EXPECT_NEAR(rows[r][2]->x(), 1.3 * widestRank + 1.3 * widestName, 1e-9);
    // The human's row is recognised by the name "You" alone; the other four names must stay white.
    EXPECT_EQ(rows[r][1]->color(), rows[r][1]->text() == "You" ? 0xFFFF00u : 0xFFFFFFu) << r;
  }
  EXPECT_EQ(rows[0][2]->text(), "5,000");
  // The fifth row has 5000 - 4 * 1500 = -1000, which covers the sign together with the thousands
  // separator.
  EXPECT_EQ(rows[4][2]->text(), "-1,000");

  GetText::i().init("en");
  EXPECT_EQ(GameCompletePopup::rankText(1), "1st");
  EXPECT_EQ(GameCompletePopup::rankText(5), "5th");
}

TEST_F(GameCompletePopupTest, ScoreAreaShowsTheRecordAndStreakLinesOnlyWhenThereIsSomething) {
  struct Case {
    bool record;
    int streak;
  };
  for (const Case c : {Case{false, 0}, Case{true, 0}, Case{false, 3}, Case{true, 2}}) {
    SCOPED_TRACE(testing::Message() << "record " << c.record << " streak " << c.streak);
    auto p = make(800, c.record, c.streak);
    EXPECT_EQ(p->recordText()->visible(), c.record);
    EXPECT_EQ(p->streakText()->text(), c.streak ? _("{0}連勝中！！", c.streak) : "");
    // A streak hangs under the record line even when that line is hidden, as in the case without a
    // record and a streak of 3. Without a streak the empty text stays at 0.
    if (c.streak) {
      EXPECT_NEAR(p->streakText()->y(), bottom(*p->recordText()), 1e-9);
    } else {
      EXPECT_EQ(p->streakText()->y(), 0);
    }
    EXPECT_GT(p->recordText()->y(), 0) << "the record line sits below the (emptied) score";
    // The score itself is laid out and then emptied: no number is on show.
    for (const auto& child : p->areas()[2]->children()) {
      const auto* t = dynamic_cast<const display::TextField*>(child.get());
      // A child that is not a text field fails here too, so a number could not slip past in
      // another kind of object.
      ASSERT_TRUE(t);
      EXPECT_EQ(t->text().find("800"), std::string::npos);
    }
  }
}

TEST_F(GameCompletePopupTest, AreasAreStackedCentredWithTheirGapsAndTheButtonsSitInTheLastOne) {
  auto p = make(1200, true, 2, {"You", "A very long computer player name", "B"});
  p->show(0.45, &harness->stage());
  const auto& areas = p->areas();
  const double w = p->background()->quadWidth();
  EXPECT_GE(w, p->minWidth());
  // y walks down the popup as the layout does: the margin, then for each area its gap and its
  // height. Area 0 therefore starts at MARGIN + AREA_GAPS[0], and a last margin closes the
  // background.
  double y = GameCompletePopup::MARGIN, widest = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const auto b = areas[i]->getBounds(p.get());
    widest = std::max(widest, b.width);
    y += GameCompletePopup::AREA_GAPS[i];
    EXPECT_NEAR(b.y, y, 1e-6) << "area " << i;
    EXPECT_NEAR(b.x + b.width / 2, w / 2, 1e-6) << "area " << i;
    y += b.height;
  }
  EXPECT_NEAR(p->background()->quadHeight(), y + GameCompletePopup::MARGIN, 1e-6);
  // The background is 20 wider than the widest area but does not shrink below minWidth(); the long
  // computer name is there to stretch the rows.
  EXPECT_NEAR(w, std::max(widest + 20, p->minWidth()), 1e-6);

  ASSERT_EQ(p->shareButtons().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p->shareButtons()[i]->name(), GameCompletePopup::SHARE_BUTTON_NAMES[i]);
    // The buttons start at 0, 64 and 128 and are 32 wide, which leaves 32 between neighbours.
    EXPECT_NEAR(p->shareButtons()[i]->x(), 64.0 * static_cast<double>(i), 1e-9);
    EXPECT_NEAR(p->shareButtons()[i]->width(), 32, 1e-6);
  }
  const auto& ok = *p->okButton();
  const auto& cancel = *p->cancelButton();
  EXPECT_EQ(ok.parent(), areas[4].get());
  EXPECT_EQ(ok.text(), "成績");
  EXPECT_EQ(cancel.text(), "次のゲーム");
  // Cancel ends at 1.1 times the two widths together. With widths of 100 and 100 it starts at 220
  // - 100 = 120.
  EXPECT_NEAR(cancel.x(), (ok.width() + cancel.width()) * 1.1 - cancel.width(), 1e-9);
  EXPECT_EQ(p->messageTextField()->parent(), nullptr);
  EXPECT_EQ(ads->unitOf(*p), PokerAdConfig::NATIVE_AD_GAME_END());

  harness->tapOn(ok);
  harness->tapOn(cancel);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
}

// The streak line reads as a player would write it in each language.
TEST_F(GameCompletePopupTest, TheStreakLineTakesThePluralFormOfItsNumber) {
  struct Case {
    const char* lang;
    int streak;
    const char* line;
  };
  // 11 ends in 1 but still takes the English plural, so a rule that looked at the last digit would
  // fail. Japanese has one form for both numbers.
  for (const Case& c :
       {Case{"en", 1, "1 win in a row!!"}, Case{"en", 2, "2 wins in a row!!"}, Case{"en", 11, "11 wins in a row!!"},
        Case{"ja", 1, "1連勝中！！"}, Case{"ja", 2, "2連勝中！！"}}) {
    GetText::i().init(c.lang);
    EXPECT_EQ(make(800, false, c.streak)->streakText()->text(), c.line) << c.lang;
  }
}

TEST_F(GameCompletePopupTest, ShareMessageCarriesStreakAndRecordOnlyWhenThereAreSome) {
  struct Case {
    const char* device;
    double score;
    bool record;
    int streak;
    const char* message;
  };
  // The parts keep a fixed order: streak, record, score, hashtag. A part with nothing to say
  // leaves no gap, and the hashtag differs between desktop and iOS.
  const Case cases[] = {
      {fakes::DESKTOP, 1234, false, 0, "1234点 #ポーカー "},
      {fakes::DESKTOP, 1234, true, 0, "自己ベスト更新！ 1234点 #ポーカー "},
      {fakes::DESKTOP, -50, false, 3, "只今、3連勝中！！-50点 #ポーカー "},
      {fakes::IOS, 9000, true, 2, "只今、2連勝中！！自己ベスト更新！ 9000点 #ポーカー！ "},
  };
  for (const auto& c : cases) {
    useDevice(c.device);
    EXPECT_EQ(GameCompletePopup::shareMessage(c.score, c.record, c.streak), c.message) << c.message;
  }
  GetText::i().init("en");
  useDevice(fakes::DESKTOP);
  // The expected text is put together from the same translation keys, so this checks the order of
  // the parts in English and not the wording of the translations.
  EXPECT_EQ(GameCompletePopup::shareMessage(700, true, 4), _("只今、{0}連勝中！！", 4) + _("自己ベスト更新！ ") +
                                                               "700" + _("点 ") + "#" + Config::appDispName() + " ");
}

TEST_F(GameCompletePopupTest, ShareButtonsPostTheMessageWithThePictureWhereThePlatformTakesOne) {
  // Desktop: each button opens its service's web page with the message and the store link.
  auto p = make(1500, true, 0);
  p->show(0.45, &harness->stage());
  for (const auto& b : p->shareButtons())
    harness->tapOn(*b);
  const std::string message = GameCompletePopup::shareMessage(1500, true, 0);
  // The pages must come in button order, because the buttons were tapped from first to last.
  EXPECT_EQ(browser->opened, (std::vector<std::string>{Share::twitterWebUrl(message, Config::APP_BITLY_URL),
                                                       Share::facebookWebUrl(message, Config::APP_BITLY_URL),
                                                       Share::lineUrl(message, Config::APP_BITLY_URL)}));
  EXPECT_TRUE(shareSheet->calls.empty());
  // Both counters only go up, so a sum of 0 means that neither callback ran.
  EXPECT_EQ(oks + cancels, 0) << "share buttons are not the popup's buttons";

  struct Case {
    const char* device;
    const char* button;
    const char* route;
    bool picture;
  };
  const Case cases[] = {
      {fakes::IOS, "twitter", "twitter", true},
      {fakes::IOS, "facebook", "facebook", true},
      {fakes::ANDROID, "twitter", "share", true},
      {fakes::ANDROID, "line", "share", true},
  };
  for (const auto& c : cases) {
    useDevice(c.device);
    // Emptied for each case, so the single call found below belongs to this click. The handler is
    // called directly with the button's name, on the popup that was opened as on a desktop.
    shareSheet->calls.clear();
    p->onSocialButtonClick(c.button);
    ASSERT_EQ(shareSheet->calls.size(), 1u) << c.device << " " << c.button;
    EXPECT_EQ(shareSheet->calls[0].route, c.route);
    EXPECT_EQ(shareSheet->calls[0].withPicture, c.picture);
    EXPECT_EQ(shareSheet->calls[0].link, Config::APP_BITLY_URL);
  }
  // LINE on iOS goes to the message link: no picture can travel.
  useDevice(fakes::IOS);
  shareSheet->calls.clear();
  // The browser list still holds the three desktop pages and has to be emptied before a single new
  // one can be counted.
  browser->opened.clear();
  p->onSocialButtonClick("line");
  EXPECT_TRUE(shareSheet->calls.empty());
  ASSERT_EQ(browser->opened.size(), 1u);
  EXPECT_EQ(browser->opened[0], Share::lineUrl(GameCompletePopup::shareMessage(1500, true, 0), Config::APP_BITLY_URL));
}

}  // namespace
}  // namespace poker
