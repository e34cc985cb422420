/*
 * Tests the web view component against a fake native view, and the desktop's native view by
 * itself. Calls on the component show up in the fake's log, while the fake's own triggers, such as
 * a followed link, come back as events that the fixture collects as text. The placement test adds
 * a headless stage, because attaching and moving the native view depend on the display list and on
 * frames passing.
 */
#include "widgets/webview/WebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "common/MultipleScreenSizeHelper.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "support/FakeWebView.h"
#include "support/HeadlessHarness.h"
#include "support/TestDoubles.h"

namespace {

using testsupport::FakeWebView;

class WebViewTest : public ::testing::Test {
 protected:
  // The events the component sent, "type data" each.
  void listen(poker::WebView& view) {
    for (const char* type :
         {poker::WebView::WEB_VIEW_COMPLETE, poker::WebView::WEB_VIEW_ERROR, poker::WebView::WEB_VIEW_FOCUS_IN,
          poker::WebView::WEB_VIEW_FOCUS_OUT, poker::WebView::WEB_VIEW_LOCATION_CHANGE,
          poker::WebView::WEB_VIEW_LOCATION_CHANGING, poker::WebView::WEB_VIEW_URL_SCHEME_TRIGGERED}) {
      view.addEventListener(type, [this](display::Event& e) {
        // The pointer form of any_cast gives null when an event carries no string, where the
        // reference form would throw. Such events are recorded by type alone, without a trailing
        // space.
        const auto* text = std::any_cast<std::string>(&e.data());
        events.push_back(e.type() + (text ? " " + *text : std::string()));
      });
    }
  }
  // Valid only while a component holds its native view; live is null once the component is
  // disposed.
  FakeWebView& fake() { return *installed.log->live; }
  [[nodiscard]] long count(const std::string& call) const {
    return std::count(installed.log->calls.begin(), installed.log->calls.end(), call);
  }

  // Set up before each test body, so a component created there gets the fake as its native view.
  FakeWebView::Installed installed;
  std::vector<std::string> events;
};

// A followed link either stays on the page and sends the scheme event, or opens after a changing
// event. The expected event has to be the first one, ahead of any location change.
TEST_F(WebViewTest, InterceptedPrefixesStayOnThePageOthersAreAnnounced) {
  poker::WebView view;
  listen(view);
  view.loadURL("https://example.com/help");
  struct Case {
    const char* location;
    bool opens;
    const char* event;
  };
  const Case cases[] = {
      {"mailto:someone@example.com", false, "webViewUrlSchemeTriggered mailto:someone@example.com"},
      {"tel:0123", false, "webViewUrlSchemeTriggered tel:0123"},
      {"https://example.com/next", true, "webViewLocationChanging https://example.com/next"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so after the loop the list holds the last case alone, which is the
    // full sequence for a page that opens.
    events.clear();
    const std::string before = view.location();
    EXPECT_EQ(fake().followLink(c.location), c.opens) << c.location;
    // Fatal on purpose: calling front() on an empty vector is undefined.
    ASSERT_FALSE(events.empty()) << c.location;
    EXPECT_EQ(events.front(), c.event);
    EXPECT_EQ(view.location(), c.opens ? c.location : before) << c.location;
  }
  EXPECT_EQ(events, (std::vector<std::string>{"webViewLocationChanging https://example.com/next",
                                              "webViewLocationChange", "webViewComplete"}));

  // Setting the prefixes replaces the list instead of adding to it, so mailto: now opens like any
  // page.
  view.setUrlSchemes({"myapp:"});
  EXPECT_TRUE(fake().followLink("mailto:a@b.c")) << "only the prefixes set are intercepted";
  EXPECT_FALSE(fake().followLink("myapp:open"));
}

TEST_F(WebViewTest, ForwardsErrorsAndFocusAndStopsForwardingWhenDisposed) {
  poker::WebView view;
  listen(view);
  fake().raiseError("404");
  fake().raiseFocus(true);
  fake().raiseFocus(false);
  EXPECT_EQ(events, (std::vector<std::string>{"webViewError 404", "webViewFocusIn", "webViewFocusOut"}));

  view.dispose();
  EXPECT_EQ(installed.log->live, nullptr) << "the native view is released";
  EXPECT_EQ(count("loadString text/html "), 1) << "an empty page is loaded first";
  EXPECT_FALSE(installed.log->attached);
  view.historyBack();  // no native view any more: nothing happens
  EXPECT_FALSE(view.isSupported());
}

// An unmoved address alone would not tell whether the native view was asked, so the call log is
// checked as well.
TEST_F(WebViewTest, BackGoesOneStepOnlyWhenThereIsHistory) {
  poker::WebView view;
  view.loadURL("https://example.com/a");
  view.historyBack();
  EXPECT_EQ(count("historyBack"), 0) << "no history: the native view is not asked";
  EXPECT_EQ(view.location(), "https://example.com/a");

  fake().followLink("https://example.com/b");
  EXPECT_TRUE(view.isHistoryBackEnabled());
  view.historyBack();
  EXPECT_EQ(view.location(), "https://example.com/a");
  EXPECT_TRUE(view.isHistoryForwardEnabled());
  view.historyForward();
  EXPECT_EQ(view.location(), "https://example.com/b");
}

// Attaching, moving and hiding are expected after a frame step, but removal from the stage has to
// detach at once, with no step in between.
TEST_F(WebViewTest, NativeViewFollowsTheComponentAndItsVisibility) {
  testsupport::HeadlessHarness harness(640, 960, 320);
  auto holder = std::make_shared<display::Sprite>();
  holder->setPosition(10, 20);
  auto view = std::make_shared<poker::WebView>();
  view->setPosition(5, 30);
  view->setSize(100, 200);
  holder->addChild(view);
  EXPECT_FALSE(installed.log->attached) << "not on the display yet";

  harness.stage().addChild(holder);
  harness.step();
  EXPECT_TRUE(installed.log->attached);
  EXPECT_EQ(count("assignFocus none"), 1) << "focused when shown";
  // Design units to window pixels, as the screen fitting of earlier tests left it.
  const double scale = poker::MultipleScreenSizeHelper::contentScaleFactor() > 0
                           ? poker::MultipleScreenSizeHelper::contentScaleFactor()
                           : 1.0;
  const auto& area = poker::MultipleScreenSizeHelper::appScreenRect();
  // Rounds each edge and size to the nearest pixel. At scale 2 the size 320.4 x 400.6 becomes 641
  // x 801.
  const auto pixels = [&](double x, double y, double w, double h) {
    return platform::WebViewPort{static_cast<int>(std::lround(area.x + x * scale)),
                                 static_cast<int>(std::lround(area.y + y * scale)),
                                 static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale))};
  };
  // The component's place on the stage is the sum of both positions: 10 + 5 and 20 + 30.
  EXPECT_EQ(installed.log->port, pixels(15, 50, 100, 200));

  // Moved and resized, as after a display resize: the next frame follows.
  holder->setPosition(0, 0);
  view->setSize(320.4, 400.6);
  harness.step();
  EXPECT_EQ(installed.log->port, pixels(5, 30, 320.4, 400.6));
  // The counter is needed because a port set again to the same numbers would look unchanged.
  const int changes = installed.log->portChanges;
  harness.step(3);
  EXPECT_EQ(installed.log->portChanges, changes) << "an unchanged component leaves the view alone";

  holder->setVisible(false);
  harness.step();
  EXPECT_FALSE(installed.log->attached) << "an invisible ancestor hides the view";
  holder->setVisible(true);
  harness.step();
  EXPECT_TRUE(installed.log->attached);
  // Showing the view again gives the page the focus a second time, as on first display.
  EXPECT_EQ(count("assignFocus none"), 2);

  holder->removeFromParent();
  EXPECT_FALSE(installed.log->attached) << "taken off the display";
}

// Stands outside the fixture so that no fake is installed and create() gives the platform default.
// After the one load, placing, going back and loading a string must add no browser call and leave
// the address as it was.
TEST(DesktopWebViewTest, ReportsUnsupportedAndHandsEachAddressToTheBrowserOnce) {
  testsupport::Installed<platform::Browser, testsupport::RecordingBrowser> browser(
      std::make_shared<testsupport::RecordingBrowser>());
  auto view = platform::WebView::create();
  ASSERT_TRUE(dynamic_cast<platform::DesktopWebView*>(view.get())) << "the desktop's by default";
  EXPECT_FALSE(view->isSupported());
  view->loadURL("https://example.com/help");
  view->attach();
  view->setViewPort({0, 100, 640, 1000});
  view->historyBack();
  view->loadString("", "text/html");
  view->detach();
  EXPECT_EQ(browser->urls(), std::vector<std::string>{"https://example.com/help"});
  EXPECT_FALSE(view->isHistoryBackEnabled());
  EXPECT_EQ(view->location(), "https://example.com/help");
}

}  // namespace
