/*
 * Forwards ad operations to the native extension as named calls with a JSON array of arguments,
 * and hands the extension's status notifications to listeners as events. A banner is recorded in
 * mAdMap once the native side accepts it, with a timer that a show starts and a hide or an
 * ad-network answer stops. Answers arrive in onStatus(), which settles that timer before it
 * dispatches the event. While mContext is null, as on an unsupported system or after dispose(),
 * nothing is sent to the native side.
 */
#include "ane/AdANE/AdANE.h"

#include <algorithm>

#include "platform/core/Browser.h"
#include "platform/core/DeviceManufacturer.h"
#include "platform/core/NativeExtension.h"

namespace poker {

namespace {

// A native result counts as yes unless it is null, false, zero or empty text.
bool truthy(const nlohmann::json& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) return !value.get<std::string>().empty();
  // Arrays and objects count as yes even when they are empty.
  return true;
}

// Accepts an object with x, y, width and height, or an array of exactly four numbers in that
// order. [0, 50, 320, 60] gives a rectangle at 0, 50 that is 320 by 60; a missing or non-numeric
// part gives nothing.
std::optional<AdRect> toRect(const nlohmann::json& value) {
  const auto num = [](const nlohmann::json& v) {
    return v.is_number() ? std::optional<double>(v.get<double>()) : std::nullopt;
  };
  std::optional<double> x, y, w, h;
  if (value.is_object()) {
    // The contains() check is needed because operator[] on a const JSON object must not be given a
    // missing key.
    const auto field = [&](const char* key) { return value.contains(key) ? num(value[key]) : std::nullopt; };
    x = field("x");
    y = field("y");
    w = field("width");
    h = field("height");
  } else if (value.is_array() && value.size() == 4) {
    x = num(value[0]);
    y = num(value[1]);
    w = num(value[2]);
    h = num(value[3]);
  }
  // Tests presence, not value, so a coordinate of 0 is kept.
  if (!x || !y || !w || !h) return std::nullopt;
  return AdRect{*x, *y, *w, *h};
}

}  // namespace

AdANE::AdANE() {
  const auto& manufacturer = platform::DeviceManufacturer::current();
  mIsIOS = manufacturer.isIOS();
  mIsAndroid = manufacturer.isAndroid();
  mIsSupported = mIsIOS || mIsAndroid;
  if (!mIsSupported) return;
  mContext = platform::NativeExtension::current().createContext(EXTENSION_ID, "");
  if (mContext) {
    // The handler holds a bare this, so the destructor and dispose() both take it back.
    mContext->setStatusHandler([this](const std::string& code, const std::string& level) { onStatus(code, level); });
  }
}

AdANE::~AdANE() {
  // Timers first: none may fire into a half-destroyed bridge.
  mAdMap.clear();
  if (mContext) mContext->setStatusHandler(nullptr);
}

bool AdANE::usable() const {
  return mIsSupported && mContext != nullptr;
}

// Without a context the answer is JSON null, which truthy() reads as no and toRect() as no
// rectangle.
nlohmann::json AdANE::callNative(const std::string& operation, nlohmann::json arguments) {
  if (!mContext) return nullptr;
  return mContext->call(operation, arguments);
}

// The native answer is dropped, so true does not mean that the operation succeeded.
bool AdANE::callIfUsable(const std::string& operation, nlohmann::json arguments) {
  if (!usable()) return false;
  callNative(operation, std::move(arguments));
  return true;
}

AdInfo* AdANE::registered(const std::string& adName) {
  auto it = mAdMap.find(adName);
  return it == mAdMap.end() ? nullptr : it->second.get();
}

const AdInfo* AdANE::adInfo(const std::string& adName) const {
  auto it = mAdMap.find(adName);
  return it == mAdMap.end() ? nullptr : it->second.get();
}

bool AdANE::createBanner(const std::string& adName, const std::optional<Ids>& ids, double timeout) {
  if (!usable() || !ids) return false;
  // A known name keeps its first ids and timeout; the new ones are ignored.
  if (registered(adName)) return true;
  // The name is recorded only after a yes, so a refused banner can be tried again.
  if (!truthy(callNative("CreateBanner", {adName, *ids}))) return false;
  // adName is captured by value because the timer can fire long after this call's reference is
  // gone.
  mAdMap[adName] = std::make_unique<AdInfo>(adName, *ids, timeout, [this, adName] {
    // The timeout travels the same path as the native side's answers.
    if (mContext) mContext->dispatchStatus(AdANEEvent::SHOW_AD_TIMEOUT, adName);
  });
  return true;
}

bool AdANE::showBanner(const std::string& adName, const std::optional<Ids>& ids,
                       const std::optional<Positions>& positions, double timeout) {
  if (!usable()) return false;
  // A registered banner needs no ids here, and the timeout it was created with stays in force over
  // the one passed.
  if (!registered(adName) && !createBanner(adName, ids, timeout)) return false;
  if (positions) setPosition(adName, *positions);
  callNative("ShowBanner", {adName});
  if (AdInfo* info = registered(adName)) info->startTimer();
  return true;
}

bool AdANE::hideBanner(const std::string& adName) {
  if (!usable()) return false;
  AdInfo* info = registered(adName);
  if (!info) return false;
  // Stopped before hiding, so that a hidden banner reports no timeout.
  info->stopTimer();
  callNative("HideBanner", {adName});
  return true;
}

// Needs exactly two entries, while getAdScreenRect() takes the first two of a longer list.
bool AdANE::setPosition(const std::string& adName, const Positions& positions) {
  if (!usable() || !registered(adName) || positions.size() != 2) return false;
  callNative("SetPosition", {adName, positions[0], positions[1]});
  return true;
}

bool AdANE::pause(const std::string& adName) {
  if (!usable() || !registered(adName)) return false;
  callNative("Pause", {adName});
  return true;
}

bool AdANE::resume(const std::string& adName) {
  if (!usable() || !registered(adName)) return false;
  callNative("Resume", {adName});
  return true;
}

bool AdANE::destroy(const std::string& adName) {
  if (!usable() || !registered(adName)) return false;
  callNative("Destroy", {adName});
  return true;
}

std::optional<AdRect> AdANE::getScreenRect() {
  if (!usable()) return std::nullopt;
  // An explicit empty array, because empty braces would make JSON null.
  return toRect(callNative("GetScreenRect", nlohmann::json::array()));
}

std::optional<AdRect> AdANE::getAdScreenRect(const Positions& positions) {
  if (!usable() || positions.size() < 2) return std::nullopt;
  return toRect(callNative("GetAdScreenRect", {positions[0], positions[1]}));
}

bool AdANE::openAppStore(const std::string& appStoreId) {
  if (!mIsIOS || !mContext) return false;
  callNative("OpenAppStore", {appStoreId});
  return true;
}

// On iOS without a context this also falls back to the system browser, where title and style are
// not used.
bool AdANE::openWebView(const std::string& url, const std::string& title, const std::string& style) {
  if (mIsIOS && mContext) {
    callNative("OpenWebView", {url, title, style});
    return true;
  }
  return platform::Browser::current().openUrl(url);
}

// Returns true even when nothing was sent.
bool AdANE::iVersionLoad() {
  if (mIsIOS) callNative("IVersionLoad", nlohmann::json::array());
  return true;
}

bool AdANE::rateExecute(const std::string& appId, int day, int times, int remaindDay, bool debug) {
  // debug travels as the number 1 or 0, not as a JSON boolean.
  return callIfUsable("RateExecute", {appId, day, times, remaindDay, debug ? 1 : 0});
}

// Placement ids are not looked up in mAdMap, so these ads need no createBanner() and have no show
// timer.
bool AdANE::fBNativeAdLoad(const std::string& placementID) {
  return callIfUsable("FBNativeAdLoad", {placementID});
}

bool AdANE::fBNativeAdShow(const std::string& placementID, int x, int y, int width, int height, double alpha,
                           const std::string& color) {
  return callIfUsable("FBNativeAdShow", {placementID, x, y, width, height, alpha, color});
}

bool AdANE::fBNativeAdHide(const std::string& placementID) {
  return callIfUsable("FBNativeAdHide", {placementID});
}

bool AdANE::fBNativeAdHideAll() {
  if (!mIsIOS || !mContext) return false;
  callNative("FBNativeAdHideAll", nlohmann::json::array());
  return true;
}

bool AdANE::fBNativeAdSuppress(const std::string& placementID) {
  return callIfUsable("FBNativeAdSuppress", {placementID});
}

bool AdANE::fBNativeAdResume(const std::string& placementID) {
  return callIfUsable("FBNativeAdResume", {placementID});
}

bool AdANE::InitLineAd(const std::string& appId, const std::string& bannerId) {
  return callIfUsable("InitLineAd", {appId, bannerId});
}

bool AdANE::adMobConfigure(const std::string& id) {
  return callIfUsable("AdMobConfigure", {id});
}

bool AdANE::adMobNativeAdLoad(const std::string& unitID) {
  return callIfUsable("AdMobNativeAdLoad", {unitID});
}

bool AdANE::adMobNativeAdShow(const std::string& unitID, int x, int y, int width, int height, double alpha,
                              const std::string& color) {
  return callIfUsable("AdMobNativeAdShow", {unitID, x, y, width, height, alpha, color});
}

bool AdANE::adMobNativeAdHide(const std::string& unitID) {
  return callIfUsable("AdMobNativeAdHide", {unitID});
}

bool AdANE::adMobNativeAdSuppress(const std::string& unitID) {
  return callIfUsable("AdMobNativeAdSuppress", {unitID});
}

bool AdANE::adMobNativeAdResume(const std::string& unitID) {
  return callIfUsable("AdMobNativeAdResume", {unitID});
}

// Registered names and listeners are kept. A second call finds no context and returns early.
void AdANE::dispose() {
  for (auto& [name, info] : mAdMap)
    info->stopTimer();
  if (!mContext) return;
  // Detached first, so a status raised while the context closes does not reach this object.
  mContext->setStatusHandler(nullptr);
  mContext->dispose();
  mContext.reset();
}

AdANE::ListenerId AdANE::addEventListener(const std::string& type, Listener listener) {
  const ListenerId id = mNextListenerId++;
  // Shared ownership lets a snapshot in dispatch() keep a slot alive after its removal.
  mListeners.push_back(std::make_shared<Slot>(Slot{id, type, std::move(listener)}));
  return id;
}

bool AdANE::removeEventListener(ListenerId id) {
  const auto it = std::find_if(mListeners.begin(), mListeners.end(), [id](const auto& s) { return s->id == id; });
  if (it == mListeners.end()) return false;
  mListeners.erase(it);
  return true;
}

bool AdANE::hasEventListener(const std::string& type) const {
  return std::any_of(mListeners.begin(), mListeners.end(), [&](const auto& s) { return s->type == type; });
}

// A removed listener is skipped even in the middle of a dispatch, and an added one waits for the
// next event. With A, B and C registered, if A removes B and adds D, only C still runs.
void AdANE::dispatch(const AdANEEvent& event) {
  // A snapshot: listeners may add or remove listeners while this runs.
  const auto snapshot = mListeners;
  for (const auto& slot : snapshot) {
    if (slot->type != event.type) continue;
    const bool stillThere =
        std::any_of(mListeners.begin(), mListeners.end(), [&](const auto& s) { return s.get() == slot.get(); });
    if (!stillThere) continue;
    const Listener fn = slot->fn;
    if (fn) fn(event);
  }
}

void AdANE::onStatus(const std::string& code, const std::string& level) {
  AdANEEvent event = AdANEEvent::fromStatus(code, level);
  if (code == AdANEEvent::RECEIVE_AD || code == AdANEEvent::RECEIVE_AD_FIRST || code == AdANEEvent::RECEIVE_AD_FAILED) {
    // Done before the dispatch, so a listener that shows the banner again does not have its new
    // timer stopped.
    if (AdInfo* info = registered(event.adName)) info->stopTimer();
  }
  dispatch(event);
}

}  // namespace poker
