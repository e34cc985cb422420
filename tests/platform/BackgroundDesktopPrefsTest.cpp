/*
 * Checks that the desktop's motion preference is read on a worker thread without holding up the
 * caller. HeldDesktopPrefs plays a slow reader that gives its answer after release(), so a test
 * can look at the wrapper both before and after the answer exists. The test shares ownership of
 * it, and can still count reads and answers once the wrapper is gone.
 */
#include "platform/core/BackgroundDesktopPrefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "support/HeldDesktopPrefs.h"

namespace {

using platform::BackgroundDesktopPrefs;

// Until the reader's answer is in (or a generous bound for a broken worker).
bool waitForAnswer(const BackgroundDesktopPrefs& prefs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!prefs.answered() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return prefs.answered();
}

TEST(BackgroundDesktopPrefsTest, ReadsOnceOnAWorkerFromTheStartAndAnswersNothingUntilTheReaderHas) {
  for (const std::optional<bool> desktop :
       {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
    SCOPED_TRACE(desktop ? (*desktop ? "reduce" : "animate") : "no preference");
    auto held = std::make_shared<HeldDesktopPrefs>(desktop);
    const BackgroundDesktopPrefs prefs(held);
    // Asked before anyone wants the answer.
    ASSERT_TRUE(held->waitForRead());
    // Here nullopt means "not known yet". In the third case it is also the final answer, and
    // answered() alone tells the two apart.
    EXPECT_EQ(prefs.reduceMotion(), std::nullopt);
    EXPECT_FALSE(prefs.answered());
    EXPECT_EQ(held->answered(), 0) << "the caller waited for the reader";
    held->release();
    ASSERT_TRUE(waitForAnswer(prefs));
    EXPECT_EQ(prefs.reduceMotion(), desktop);
    EXPECT_EQ(prefs.reduceMotion(), desktop);
    // Two questions after the answer still make one read: the value is kept, not fetched again.
    EXPECT_EQ(held->reads(), 1);
  }
}

TEST(BackgroundDesktopPrefsTest, AReaderStillBusyWhenItIsDestroyedIsLeftToFinish) {
  auto held = std::make_shared<HeldDesktopPrefs>(true);
  { const BackgroundDesktopPrefs prefs(held); }
  ASSERT_TRUE(held->waitForRead());
  // The worker keeps what it needs: releasing the reader now is safe.
  held->release();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (held->answered() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(held->answered(), 1);
}

}  // namespace
