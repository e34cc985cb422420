/*
 * Follows a message, link and picture from the share calls to the place where the platform sends
 * them: a composer, the share sheet or a web address in the browser. The doubles stand in for
 * these services and record what they receive, so they must exist before the first call under
 * test. A web address carries the text percent-encoded, while the native routes get it plain. The
 * last tests cover the leaderboard service, which drops calls unless the platform supports it and
 * the player has signed in.
 */
#include "common/Share.h"

#include <gtest/gtest.h>

#include "Config.h"
#include "Translate.h"
#include "ane/AdANE/AdANE.h"
#include "ane/FakePlatform.h"
#include "common/GameCenterService.h"
#include "playingcards/util/WebLinks.h"

namespace poker {
namespace {

using fakes::PlatformDoubles;

// A single pixel is enough, because the tests ask only whether a picture was passed on.
std::shared_ptr<const platform::SharePicture> picture() {
  return std::make_shared<platform::SharePicture>(platform::SharePicture{1, 1, {0, 0, 0, 255}});
}

// Escapes work on bytes, not characters: the one katakana letter is three bytes in UTF-8 and
// becomes three escapes. The slash is kept and the colon is not, which is why links show up as
// "https%3A//" in the addresses below.
TEST(Share, PercentEncodesUtf8BytesKeepingOnlyTheSafeCharacters) {
  EXPECT_EQ(Share::percentEncode("AZaz09@*_+-./"), "AZaz09@*_+-./");
  EXPECT_EQ(Share::percentEncode("a b\nc"), "a%20b%0Ac");
  EXPECT_EQ(Share::percentEncode("#&=?%~!'()"), "%23%26%3D%3F%25%7E%21%27%28%29");
  EXPECT_EQ(Share::percentEncode("ポ"), "%E3%83%9D");
  EXPECT_EQ(Share::percentEncode("！"), "%EF%BC%81");
  EXPECT_EQ(Share::percentEncode(""), "");
}

// Message and link are joined by an encoded space. The newline must become %0A and the hash %23,
// as a bare hash would begin the URL's fragment and cut the message off there.
TEST(Share, DesktopTwitterOpensTheWebIntentWithTheEncodedMessageAndLink) {
  PlatformDoubles doubles(fakes::DESKTOP);
  Share::twitter("連勝\n#ポーカー", "https://s.example/p", picture());
  ASSERT_EQ(doubles.browser->opened.size(), 1u);
  EXPECT_EQ(doubles.browser->opened[0],
            std::string(WebLinks::TWITTER_HOST) +
                "/intent/tweet?text=%E9%80%A3%E5%8B%9D%0A%23%E3%83%9D%E3%83%BC%E3%82%AB%E3%83%BC"
                "%20https%3A//s.example/p");
  EXPECT_TRUE(doubles.shareSheet->calls.empty());
}

TEST(Share, DesktopWebRoutesForFacebookAndLine) {
  PlatformDoubles doubles(fakes::DESKTOP);
  Share::facebook("a b", "https://s.example/p?x=1", picture());
  Share::line("a b", "https://s.example/p");
  // An empty or omitted link must add no joining %20, so the text ends the address.
  Share::line("only", "");
  Share::twitter("only");
  EXPECT_EQ(doubles.browser->opened,
            (std::vector<std::string>{
                std::string(WebLinks::FACEBOOK_HOST) + "/share.php?u=https://s.example/p?x=1&t=a%20b",
                std::string(WebLinks::LINE_HOST) + "/R/msg/text/?a%20b%20https%3A//s.example/p",
                std::string(WebLinks::LINE_HOST) + "/R/msg/text/?only",
                std::string(WebLinks::TWITTER_HOST) + "/intent/tweet?text=only",
            }));
}

// Two sheet calls for three shares show that LINE went to the browser instead, where the address
// has room for text and link but not for the picture.
TEST(Share, IOSUsesTheComposersButLineDropsThePicture) {
  PlatformDoubles doubles(fakes::IOS);
  Share::twitter("m", "https://s.example/p", picture());
  Share::facebook("m", "", nullptr);
  Share::line("m", "https://s.example/p", picture());
  ASSERT_EQ(doubles.shareSheet->calls.size(), 2u);
  EXPECT_EQ(doubles.shareSheet->calls[0].route, "twitter");
  EXPECT_EQ(doubles.shareSheet->calls[0].link, "https://s.example/p");
  EXPECT_TRUE(doubles.shareSheet->calls[0].withPicture);
  EXPECT_EQ(doubles.shareSheet->calls[1].route, "facebook");
  EXPECT_FALSE(doubles.shareSheet->calls[1].withPicture);
  EXPECT_EQ(doubles.browser->opened,
            std::vector<std::string>{std::string(WebLinks::LINE_HOST) + "/R/msg/text/?m%20https%3A//s.example/p"});
}

// The named services and the general share all take the same "share" route here. Text and link
// stay separate: the third call's text is just "l", without the address.
TEST(Share, AndroidSendsEverythingThroughTheShareSheet) {
  PlatformDoubles doubles(fakes::ANDROID);
  Share::twitter("t", "https://s.example/p", picture());
  Share::facebook("f", "https://s.example/p", picture());
  Share::line("l", "https://s.example/p", picture());
  EXPECT_TRUE(Share::nativeShare("n", "https://s.example/p", picture()));
  // Fatal on a mismatch, because the third call is read by index below.
  ASSERT_EQ(doubles.shareSheet->calls.size(), 4u);
  for (const auto& call : doubles.shareSheet->calls) {
    EXPECT_EQ(call.route, "share");
    EXPECT_EQ(call.link, "https://s.example/p");
    EXPECT_TRUE(call.withPicture);
  }
  EXPECT_EQ(doubles.shareSheet->calls[2].text, "l");
  EXPECT_TRUE(doubles.browser->opened.empty());
}

TEST(Share, AMissingComposerFallsBackToTheWebPage) {
  for (const auto* maker : {fakes::IOS, fakes::ANDROID}) {
    PlatformDoubles doubles(maker);
    // The double now reports that it could not show a composer, and that result must send the
    // share on to the web page.
    doubles.shareSheet->answer = false;
    Share::twitter("m");
    ASSERT_EQ(doubles.browser->opened.size(), 1u) << maker;
    EXPECT_EQ(doubles.browser->opened[0], std::string(WebLinks::TWITTER_HOST) + "/intent/tweet?text=m");
  }
}

TEST(Share, NativeShareJoinsTextAndLinkOnIOSAndKeepsThemApartOnAndroid) {
  {
    PlatformDoubles doubles(fakes::IOS);
    EXPECT_TRUE(Share::nativeShare("m", "https://s.example/p", picture()));
    ASSERT_EQ(doubles.shareSheet->calls.size(), 1u);
    // On iOS the link moves into the text after a newline and the link field stays empty, so it is
    // not sent twice.
    EXPECT_EQ(doubles.shareSheet->calls[0].text, "m\nhttps://s.example/p");
    EXPECT_EQ(doubles.shareSheet->calls[0].link, "");
    // Off Android this call returns false and does nothing, so the count of sheet calls stays at
    // one.
    EXPECT_FALSE(Share::androidNativeShare("m", "u"));
    EXPECT_EQ(doubles.shareSheet->calls.size(), 1u);
  }
  {
    PlatformDoubles doubles(fakes::ANDROID);
    Share::reccomendFriends();
    ASSERT_EQ(doubles.shareSheet->calls.size(), 1u);
    EXPECT_EQ(doubles.shareSheet->calls[0].text, Config::appRecommendMsg());
    EXPECT_EQ(doubles.shareSheet->calls[0].link, Config::APP_BITLY_URL);
    EXPECT_FALSE(doubles.shareSheet->calls[0].withPicture);
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  // The desktop has no native share: the call reports false, and recommending the app does not
  // fall back to the browser either.
  EXPECT_FALSE(Share::nativeShare("m", "u", picture()));
  Share::reccomendFriends();
  EXPECT_TRUE(doubles.shareSheet->calls.empty());
  EXPECT_TRUE(doubles.browser->opened.empty());
}

// Only the iOS message has the catalogue's exclamation mark after the app name. Both end in a
// space, so text added after it does not run into the hashtag.
TEST(Share, SupportMessageMentionsTheMakerAndTagsTheApp) {
  {
    PlatformDoubles doubles(fakes::IOS);
    EXPECT_EQ(Share::supportMessage(),
              std::string("@") + WebLinks::MAKER_TWITTER_ACCOUNT + " #" + Config::appDispName() + _("！") + " ");
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  EXPECT_EQ(Share::supportMessage(),
            std::string("@") + WebLinks::MAKER_TWITTER_ACCOUNT + " #" + Config::appDispName() + " ");
}

// Every web path of sharing and the bridge ends in the platform's opener,
// and nothing else sees the address: no native call, no share sheet.
TEST(Share, WebPathsHandTheirAddressToThePlatformOpenerOnly) {
  PlatformDoubles doubles(fakes::DESKTOP);
  AdANE ane;
  Share::twitter("a");
  Share::facebook("b", "https://s.example/");
  Share::line("c");
  ane.openWebView("https://w.example/help", "Help");
  ASSERT_EQ(doubles.browser->opened.size(), 4u);
  for (const auto& url : doubles.browser->opened) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    // Blanks, line breaks, quotes and the other listed characters may appear in an address only in
    // encoded form.
    EXPECT_EQ(url.find_first_of(" \n\"'`$;|<>"), std::string::npos) << url;
  }
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  EXPECT_TRUE(doubles.shareSheet->calls.empty());
}

// A score reported before sign-in is dropped, not queued: after the successful sign-in only 1500
// has arrived, never 1200. The two requests counted at the end are the refused and the accepted
// sign-in, so reporting a score or showing the board does not ask for one.
TEST(GameCenterService, LeaderboardIsUnavailableUntilSignIn) {
  PlatformDoubles doubles(fakes::IOS);
  doubles.gameCenter->signInSucceeds = false;
  const std::string board = GameCenterService::BEST_GAME_SCORE_LEADERBOARD;
  EXPECT_FALSE(GameCenterService::gameCenterIsAvailable());
  GameCenterService::gameCenterReportScore(board, 1200);
  GameCenterService::gameCenterShowLeaderboard(board);
  GameCenterService::gameCenterAuthenticateLocalPlayer();
  EXPECT_FALSE(GameCenterService::gameCenterIsAvailable()) << "sign-in refused";
  doubles.gameCenter->signInSucceeds = true;
  GameCenterService::gameCenterAuthenticateLocalPlayer();
  EXPECT_TRUE(GameCenterService::gameCenterIsAvailable());
  GameCenterService::gameCenterReportScore(board, 1500);
  GameCenterService::gameCenterShowLeaderboard(board);
  EXPECT_EQ(doubles.gameCenter->reported, (std::vector<std::pair<std::string, std::int64_t>>{{board, 1500}}));
  EXPECT_EQ(doubles.gameCenter->shown, std::vector<std::string>{board});
  EXPECT_EQ(doubles.gameCenter->signInRequests, 2);
}

// Support is checked before the sign-in state, so not even a sign-in request gets through.
TEST(GameCenterService, WithoutGameCenterEveryCallIsDropped) {
  PlatformDoubles doubles(fakes::ANDROID);
  doubles.gameCenter->supported = false;
  doubles.gameCenter->signedIn = true;  // even a stale sign-in does not count
  GameCenterService::gameCenterAuthenticateLocalPlayer();
  GameCenterService::gameCenterReportScore("b", 1);
  GameCenterService::gameCenterShowLeaderboard("b");
  EXPECT_FALSE(GameCenterService::gameCenterIsAvailable());
  EXPECT_EQ(doubles.gameCenter->signInRequests, 0);
  EXPECT_TRUE(doubles.gameCenter->reported.empty());
  EXPECT_TRUE(doubles.gameCenter->shown.empty());
  // The desktop's own service is none at all.
  platform::GameCenter::install(nullptr);
  // With no service installed at all, the calls must still return quietly and report it as
  // unavailable.
  GameCenterService::gameCenterAuthenticateLocalPlayer();
  EXPECT_FALSE(GameCenterService::gameCenterIsAvailable());
}

}  // namespace
}  // namespace poker
