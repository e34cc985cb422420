/*
 * Drives popups on a headless stage of 320 x 480 units and checks their stacking, touches, layout
 * and native ads. Popups on show share one static list and one dimmed background, so hiding the
 * top one brings back the one beneath. The second half swaps the native extension for a recorder
 * and hands the ad manager a real bridge, so showing or hiding a popup ends as a list of operation
 * names and arguments. Device manufacturer, extension and bridge are process-wide and have to be
 * taken out again after use.
 */
#include "widgets/Popup.h"

#include "ane/AdANE/AdANE.h"
#include "common/admediation/NativeAdManager.h"
#include "platform/core/DeviceManufacturer.h"
#include "platform/core/NativeExtension.h"
#include "ui/UiFixture.h"

using poker::Popup;

namespace {

class PopupTest : public UiFixture {
 protected:
  // Compares addresses, so an object that is off the stage, or on another one, gives false. The
  // pointer itself must not be null, as it is dereferenced.
  bool onStage(const std::shared_ptr<display::DisplayObject>& o) { return o->stage() == &harness->stage(); }
};

TEST_F(PopupTest, OnlyTheTopPopupIsOnScreenWithTheDimmedBackgroundUnderIt) {
  auto first = std::make_shared<Popup>("First", "one", Popup::MODE_OK);
  auto second = std::make_shared<Popup>("Second", "two", Popup::MODE_OK_CANCEL);
  first->show(0.4, &harness->stage());
  second->show(0.45, &harness->stage());
  ASSERT_EQ(Popup::popups().size(), 2u);
  // The first popup stays in the list of two but leaves the stage while another is above it.
  EXPECT_FALSE(onStage(first));
  EXPECT_TRUE(onStage(second));
  auto& stage = harness->stage();
  const auto bgIndex = stage.getChildIndex(Popup::modalBackground().get());
  ASSERT_GE(bgIndex, 0);
  // Adjacent indices prove that nothing sits between the dimming and the popup it belongs to.
  EXPECT_EQ(stage.getChildIndex(second.get()), bgIndex + 1);

  second->hide();
  EXPECT_TRUE(onStage(first));
  EXPECT_FALSE(onStage(second));
  EXPECT_EQ(stage.getChildIndex(first.get()), stage.getChildIndex(Popup::modalBackground().get()) + 1);
  EXPECT_EQ(second->getPopupParent(), nullptr);

  first->hide();
  EXPECT_TRUE(Popup::popups().empty());
  EXPECT_FALSE(onStage(Popup::modalBackground()));
}

// Without a mode argument the popup is not modal: the table under it must still receive the touch.
TEST_F(PopupTest, PlainModePopupHasNoButtonsNoDimmingAndLetsTouchesThrough) {
  auto table = std::make_shared<display::Quad>(320, 480, 0x006600);
  harness->stage().addChild(table);
  int touches = 0;
  table->addEventListener(display::TouchEvent::TOUCH, [&](display::Event& e) {
    if (e.as<display::TouchEvent>()->phase() == display::TouchPhase::BEGAN) ++touches;
  });
  auto pause = std::make_shared<Popup>("Paused", "tap to go on");
  EXPECT_FALSE(pause->isModal());
  EXPECT_EQ(pause->okButton(), nullptr);
  pause->show(0.4, &harness->stage());
  // The background may not exist yet when no modal popup has been shown, so it is tested for null
  // before onStage dereferences it.
  EXPECT_FALSE(Popup::modalBackground() && onStage(Popup::modalBackground()));
  harness->tap(160, 192);  // the popup's centre
  EXPECT_EQ(touches, 1);
}

TEST_F(PopupTest, ButtonsRunTheirCallbacksAndAutoHideIgnoresButtonTouches) {
  int ok = 0, cancel = 0;
  // Declared before it is built because the cancel callback hides it. The callback captures this
  // variable by reference, so it sees the finished popup when it runs and adds no owner that would
  // keep the popup alive.
  std::shared_ptr<Popup> popup;
  popup = std::make_shared<Popup>(
      "Title", "Message", Popup::MODE_OK_CANCEL, std::nullopt, std::nullopt, [&] { ++ok; },
      [&] {
        ++cancel;
        popup->hide();
      });
  popup->setIsAutoHide(true);
  popup->show(0.4, &harness->stage());
  // The buttons are 100 units wide, so local x 50 is the middle; converting to stage coordinates
  // keeps the tap right wherever the layout puts the button.
  const auto okCentre = popup->okButton()->localToGlobal({50, 15});
  harness->tap(okCentre.x, okCentre.y);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(popup->isShownOnTop()) << "a button does not close its popup";
  const auto cancelCentre = popup->cancelButton()->localToGlobal({50, 15});
  harness->tap(cancelCentre.x, cancelCentre.y);
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(Popup::popups().empty());

  // The same popup object can be shown again after hide, here to test the auto-hide that the
  // button taps did not trigger.
  popup->show(0.4, &harness->stage());
  harness->tap(5, 5);  // the dimmed surroundings
  EXPECT_TRUE(Popup::popups().empty());
}

TEST_F(PopupTest, LayoutWidensToBothButtonsAndCentresThem) {
  auto popup = std::make_shared<Popup>("T", "m", Popup::MODE_OK_CANCEL, std::string("A rather long OK label"),
                                       std::string("Cancel"));
  popup->show(0.4, &harness->stage());
  const double w = popup->background()->quadWidth();
  // Two buttons of 100 with a gap of 10 need 210, less than the minimum width of 0.78 * 320 =
  // 249.6, so the background is 249.6 + 14 = 263.6 wide.
  EXPECT_DOUBLE_EQ(w, std::max(popup->minWidth(), 100.0 + 10 + 100) + 14);
  EXPECT_NEAR(popup->minWidth(), 0.78 * 320, 1e-9);
  // A button's x is its centre: half the gap (5) and half its width (50) from the popup's middle,
  // so 131.8 - 55 = 76.8 here and 186.8 for the other.
  EXPECT_DOUBLE_EQ(popup->okButton()->x(), w / 2 - 5 - 50);
  EXPECT_DOUBLE_EQ(popup->cancelButton()->x(), w / 2 + 5 + 50);
  EXPECT_DOUBLE_EQ(popup->x(), 160);
  EXPECT_DOUBLE_EQ(popup->y(), 480 * 0.4);
}

TEST_F(PopupTest, ModalPopupNearTheBottomMovesUpToFitItsNativeAd) {
  // Process-wide, and cleared by the last line of the test. The checks here are EXPECTs, which do
  // not return early, so that line is reached even when one of them fails.
  platform::DeviceManufacturer::install(std::make_shared<platform::FixedDeviceManufacturer>("Apple iOS"));
  auto popup = std::make_shared<Popup>("Title", "Message", Popup::MODE_OK);
  // Asks for a centre at 0.9 * 480 = 432, where a slot of 115 below the popup cannot fit.
  popup->show(0.9, &harness->stage());
  const double h = popup->background()->quadHeight();
  // Bottom + 115 would lie below 480: moved up by the excess and 7 more.
  EXPECT_NEAR(popup->y() + h / 2 + 115, 480 - 7, 1e-9);
  EXPECT_EQ(ads->unitOf(*popup).empty(), false);
  popup->hide();

  auto plain = std::make_shared<Popup>("Title", "Message");
  plain->show(0.9, &harness->stage());
  EXPECT_DOUBLE_EQ(plain->y(), 480 * 0.9) << "no ad slot, no move";
  plain->hide();
  platform::DeviceManufacturer::install(nullptr);
}

}  // namespace

namespace {

// Records what goes to the native ad extension.
struct NativeRecorder final : platform::NativeExtension {
  // Writes into the recorder's list through a plain pointer, so the recorder must outlive the
  // contexts it creates.
  struct Context final : platform::NativeExtensionContext {
    explicit Context(std::vector<std::pair<std::string, nlohmann::json>>* calls) : mCalls(calls) {}
    nlohmann::json call(const std::string& operation, const nlohmann::json& arguments) override {
      mCalls->emplace_back(operation, arguments);
      // Each operation is answered with a JSON true, whatever its name or arguments.
      return true;
    }
    void dispose() override {}
    std::vector<std::pair<std::string, nlohmann::json>>* mCalls;
  };
  // Ignores both names: whichever extension is asked for, its calls land in the same list.
  std::unique_ptr<platform::NativeExtensionContext> createContext(const std::string&, const std::string&) override {
    return std::make_unique<Context>(&calls);
  }
  [[nodiscard]] std::vector<std::string> operations() const {
    std::vector<std::string> names;
    for (const auto& c : calls)
      names.push_back(c.first);
    return names;
  }
  std::vector<std::pair<std::string, nlohmann::json>> calls;
};

class PopupNativeAdTest : public UiFixture {
 protected:
  // The recorder is installed before the bridge is made, so that the bridge finds it. Clearing the
  // calls last drops whatever the set-up itself sent, and a test starts from an empty list.
  void SetUp() override {
    UiFixture::SetUp();
    platform::DeviceManufacturer::install(std::make_shared<platform::FixedDeviceManufacturer>("Apple iOS"));
    recorder = std::make_shared<NativeRecorder>();
    platform::NativeExtension::install(recorder);
    bridge = std::make_shared<poker::AdANE>();
    poker::NativeAdManager::i().setBridge(bridge);
    recorder->calls.clear();
  }
  // Popups go first, while the bridge and recorder still stand to take their ad calls. The base
  // class comes last because it destroys the stage.
  void TearDown() override {
    Popup::hideAll();
    poker::NativeAdManager::i().setBridge({});
    bridge.reset();
    platform::NativeExtension::install(nullptr);
    platform::DeviceManufacturer::install(nullptr);
    UiFixture::TearDown();
  }
  std::shared_ptr<NativeRecorder> recorder;
  std::shared_ptr<poker::AdANE> bridge;
};

TEST_F(PopupNativeAdTest, ModalPopupPlacesItsAdBelowItselfAndReloadsItWhenHidden) {
  auto popup = std::make_shared<Popup>("Title", "Message", Popup::MODE_OK);
  popup->show(0.4, &harness->stage());
  ASSERT_EQ(recorder->operations(), (std::vector<std::string>{"AdMobNativeAdLoad", "AdMobNativeAdShow"}));
  // Refers to an element inside the recorder's list, so it is valid until the list is cleared or
  // grows.
  const auto& show = recorder->calls[1].second;
  const double w = popup->background()->quadWidth(), h = popup->background()->quadHeight();
  EXPECT_EQ(show[0], ads->unitOf(*popup));
  // Arguments go by position: unit, left, top, width, height and two style values. The popup's x
  // and y are its centre, so the ad starts at its left and bottom edges. Positions are cut to
  // whole units while the width is rounded: a width of 263.6 gives 160 - 131.8 = 28.2, sent as 28,
  // and a width of 264.
  EXPECT_EQ(show[1].get<int>(), static_cast<int>(popup->x() - w / 2));
  EXPECT_EQ(show[2].get<int>(), static_cast<int>(popup->y() + h / 2));
  EXPECT_EQ(show[3].get<int>(), static_cast<int>(std::lround(w)));
  EXPECT_EQ(show[4].get<int>(), 115);
  EXPECT_DOUBLE_EQ(show[5].get<double>(), 0.7);
  EXPECT_EQ(show[6], "000080");

  recorder->calls.clear();
  // Takes the popup and its ad out of sight without hiding the popup in the sense of the stack; a
  // second toggle brings both back.
  popup->toggleVisible();
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(recorder->operations(), std::vector<std::string>{"AdMobNativeAdHide"});
  EXPECT_TRUE(popup->isShownOnTop()) << "the stack is not touched";
  popup->toggleVisible();
  EXPECT_EQ(recorder->operations().back(), "AdMobNativeAdShow");

  recorder->calls.clear();
  popup->hide();
  // The order matters: the ad is taken down first, then loaded anew for the next show.
  EXPECT_EQ(recorder->operations(), (std::vector<std::string>{"AdMobNativeAdHide", "AdMobNativeAdLoad"}));
}

TEST_F(PopupNativeAdTest, PlainPopupAsksForNoAd) {
  auto popup = std::make_shared<Popup>("Paused", "");
  popup->show(0.4, &harness->stage());
  popup->hide();
  // Covers show and hide together, since the list is not cleared between them.
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
