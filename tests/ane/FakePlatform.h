/*
 * Replaces the device name, native extension, browser, share sheet, Game Center, clock and timers
 * with doubles that tests can steer and read. Building a PlatformDoubles installs the whole set in
 * the shared platform slots and destroying it sets them to null, so two should not be alive at
 * once: the later one takes over, and the first to die clears the slots for both. What the tested
 * code sends ends up in logs and vectors, post carries native status back in, and advance moves
 * time.
 */
#pragma once

// Recording doubles of the platform services the ad bridge, sharing and Game
// Center reach: header-only, so the ad mediation tests use them too.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Browser.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceManufacturer.h"
#include "platform/core/GameCenter.h"
#include "platform/core/NativeExtension.h"
#include "platform/core/ShareSheet.h"
#include "platform/core/Timers.h"

namespace fakes {

// The arguments are kept as a copy, so the log holds them as they were at the time of the call.
struct NativeCall {
  std::string operation;
  nlohmann::json arguments;
};

// Everything the bridge sends, in order, and what the fake answers.
struct NativeLog {
  std::vector<NativeCall> calls;
  std::string extensionId;
  std::string contextType;
  int contextsCreated = 0;
  bool disposed = false;
  // Answers by operation name; an operation not listed answers `true`.
  nlohmann::json answers = nlohmann::json::object();

  // Repeated calls stay in the list, so comparing it checks the number and the order of the calls
  // at once.
  [[nodiscard]] std::vector<std::string> operations() const {
    std::vector<std::string> names;
    for (const auto& c : calls)
      names.push_back(c.operation);
    return names;
  }
  [[nodiscard]] int count(const std::string& operation) const {
    int n = 0;
    for (const auto& c : calls)
      n += c.operation == operation ? 1 : 0;
    return n;
  }
};

// Shares ownership of the log with the extension that made it, so a test can still read the log
// after the bridge has destroyed its context.
class RecordingContext final : public platform::NativeExtensionContext {
 public:
  explicit RecordingContext(std::shared_ptr<NativeLog> log) : mLog(std::move(log)) {}
  nlohmann::json call(const std::string& operation, const nlohmann::json& arguments) override {
    // Logged before the answer is chosen, so an operation that is refused still counts as a call.
    mLog->calls.push_back({operation, arguments});
    // Looking with contains first keeps the table unchanged, because operator[] would insert a
    // null for a missing name. A name listed with null does answer null, not true.
    return mLog->answers.contains(operation) ? mLog->answers[operation] : nlohmann::json(true);
  }
  // Just notes the fact; a call made afterwards would still be logged and so be visible to a test.
  void dispose() override { mLog->disposed = true; }

 private:
  std::shared_ptr<NativeLog> mLog;
};

class RecordingExtension final : public platform::NativeExtension {
 public:
  std::shared_ptr<NativeLog> log = std::make_shared<NativeLog>();
  // The last context handed out, to post native status notifications on.
  RecordingContext* context = nullptr;

  std::unique_ptr<platform::NativeExtensionContext> createContext(const std::string& extensionId,
                                                                  const std::string& contextType) override {
    log->extensionId = extensionId;
    log->contextType = contextType;
    ++log->contextsCreated;
    auto made = std::make_unique<RecordingContext>(log);
    // Taken before the unique_ptr is returned and ownership passes to the caller.
    context = made.get();
    return made;
  }
};

// Records the address whatever the answer; setting answer to false plays a browser that could not
// open it.
class RecordingBrowser final : public platform::Browser {
 public:
  std::vector<std::string> opened;
  bool answer = true;
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    return answer;
  }
};

// Of the picture, just its presence is kept, not its content.
struct ShareCall {
  std::string route;  // "twitter", "facebook", "share"
  std::string text;
  std::string link;
  bool withPicture = false;
};

// One answer serves all three routes, and false plays a device where no composer or sheet is
// available.
class RecordingShareSheet final : public platform::ShareSheet {
 public:
  std::vector<ShareCall> calls;
  bool answer = true;
  bool composeTwitter(const std::string& m, const std::string& l,
                      std::shared_ptr<const platform::SharePicture> p) override {
    calls.push_back({"twitter", m, l, p != nullptr});
    return answer;
  }
  bool composeFacebook(const std::string& m, const std::string& l,
                       std::shared_ptr<const platform::SharePicture> p) override {
    calls.push_back({"facebook", m, l, p != nullptr});
    return answer;
  }
  bool share(const std::string& t, const std::string& l, std::shared_ptr<const platform::SharePicture> p) override {
    calls.push_back({"share", t, l, p != nullptr});
    return answer;
  }
};

// The flags are independent and reportScore and showStandardLeaderboard check none of them, so an
// empty list proves that the calling code held the request back.
class FakeGameCenter final : public platform::GameCenter {
 public:
  bool supported = true;
  bool signInSucceeds = true;
  bool signedIn = false;
  int signInRequests = 0;
  std::vector<std::pair<std::string, std::int64_t>> reported;
  std::vector<std::string> shown;

  bool isSupported() const override { return supported; }
  void authenticateLocalPlayer() override {
    ++signInRequests;
    // Sign-in is settled within the call, so a test can read the result straight away. A refused
    // attempt does not undo an earlier success.
    if (signInSucceeds) signedIn = true;
  }
  bool isAuthenticated() const override { return signedIn; }
  void reportScore(const std::string& id, std::int64_t value) override { reported.emplace_back(id, value); }
  void showStandardLeaderboard(const std::string& id) override { shown.push_back(id); }
};

constexpr const char* IOS = "Apple iOS";
constexpr const char* ANDROID = "Android Linux";
constexpr const char* DESKTOP = "Linux Desktop";

// Installs fresh doubles for one test and puts the defaults back afterwards.
struct PlatformDoubles {
  std::shared_ptr<RecordingExtension> extension = std::make_shared<RecordingExtension>();
  std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
  std::shared_ptr<RecordingShareSheet> shareSheet = std::make_shared<RecordingShareSheet>();
  std::shared_ptr<FakeGameCenter> gameCenter = std::make_shared<FakeGameCenter>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  std::shared_ptr<platform::Timers> timers = std::make_shared<platform::Timers>();

  // Has to run before the tested code is built, so that whatever it looks up on construction is
  // already a double.
  explicit PlatformDoubles(const std::string& manufacturer) {
    platform::DeviceManufacturer::install(std::make_shared<platform::FixedDeviceManufacturer>(manufacturer));
    platform::NativeExtension::install(extension);
    platform::Browser::install(browser);
    platform::ShareSheet::install(shareSheet);
    platform::GameCenter::install(gameCenter);
    platform::Clock::install(clock);
    platform::Timers::install(timers);
  }
  ~PlatformDoubles() {
    platform::DeviceManufacturer::install(nullptr);
    platform::NativeExtension::install(nullptr);
    platform::Browser::install(nullptr);
    platform::ShareSheet::install(nullptr);
    platform::GameCenter::install(nullptr);
    platform::Clock::install(nullptr);
    platform::Timers::install(nullptr);
  }
  // A copy would clear the platform slots when it dies, while the original is still in use.
  PlatformDoubles(const PlatformDoubles&) = delete;
  PlatformDoubles& operator=(const PlatformDoubles&) = delete;

  // Moves the clock on and fires what is due, as the frame loop does.
  void advance(std::int64_t ms) {
    // The clock moves first, so that update sees the new time. There is one update for the whole
    // step, however long it is.
    clock->advance(ms);
    timers->update();
  }
  // A status notification from the native side.
  void post(const std::string& code, const std::string& level) {
    // Without a context, as on desktop, there is nobody to notify and the call does nothing.
    if (extension->context) extension->context->dispatchStatus(code, level);
  }
};

}  // namespace fakes
