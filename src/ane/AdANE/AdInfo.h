#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace poker {

// One registered banner and its show timeout: if the ad network has not
// answered within the timeout after a show, `onTimeout` runs once.
class AdInfo {
 public:
  // `timeout` is in seconds; 0 or less means no timeout.
  AdInfo(std::string adName, std::vector<std::string> ids, double timeout, std::function<void()> onTimeout);
  ~AdInfo();
  AdInfo(const AdInfo&) = delete;
  AdInfo& operator=(const AdInfo&) = delete;

  // Restarts the timeout from zero. Nothing for "AdLantis…" banners or
  // without a timeout.
  void startTimer();
  // The timer will not fire.
  void stopTimer();
  [[nodiscard]] bool isTimerRunning() const { return mTimerId != 0; }

  [[nodiscard]] const std::string& adName() const { return mAdName; }
  [[nodiscard]] const std::vector<std::string>& ids() const { return mIds; }

  std::string mAdName;
  std::vector<std::string> mIds;
  // Milliseconds, despite the name: the timeout × 1000.
  std::int64_t mTimeoutSec;

 private:
  double mTimeout;
  std::function<void()> mOnTimeout;
  std::uint64_t mTimerId = 0;
  // Lets a pending timer callback notice that this AdInfo is gone.
  std::shared_ptr<AdInfo*> mSelf;
};

}  // namespace poker
