#include "ane/AdANE/AdInfo.h"

#include <cmath>

#include "platform/core/Timers.h"

namespace poker {

AdInfo::AdInfo(std::string adName, std::vector<std::string> ids, double timeout, std::function<void()> onTimeout)
    : mAdName(std::move(adName)),
      mIds(std::move(ids)),
      mTimeoutSec(static_cast<std::int64_t>(std::llround(timeout * 1000))),
      mTimeout(timeout),
      mOnTimeout(std::move(onTimeout)),
      mSelf(std::make_shared<AdInfo*>(this)) {}

// The timer service is not touched here: at program exit it may already be
// gone. A pending timer finds this AdInfo gone and does nothing.
AdInfo::~AdInfo() = default;

void AdInfo::startTimer() {
  if (mAdName.rfind("AdLantis", 0) == 0 || !(mTimeout > 0)) return;
  stopTimer();
  std::weak_ptr<AdInfo*> self = mSelf;
  mTimerId = platform::Timers::current().after(mTimeoutSec, [self] {
    const auto alive = self.lock();
    if (!alive) return;
    AdInfo* info = *alive;
    info->mTimerId = 0;
    // Moved out: the handler may stop, restart or destroy this timer's owner.
    auto handler = info->mOnTimeout;
    if (handler) handler();
  });
}

void AdInfo::stopTimer() {
  if (mTimerId == 0) return;
  platform::Timers::current().cancel(mTimerId);
  mTimerId = 0;
}

}  // namespace poker
