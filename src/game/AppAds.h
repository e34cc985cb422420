#pragma once

#include <map>
#include <memory>
#include <string>

#include "widgets/Popup.h"

namespace poker {

class AdMediation;
class SceneBase;

// The app's ads beside its popups and its web view: a modal popup or the
// game's result has its native-ad slot placed below it while shown and
// reloaded when hidden; a page opened for a scene goes to the ad bridge's web
// view, which on iOS hides the scene while it is open.
class AppAds : public PopupObserver {
 public:
  [[nodiscard]] double roomBelow(const Popup& popup) override;
  void popupShown(Popup& popup) override;
  void popupHidden(Popup& popup) override;
  void popupToggled(Popup& popup) override;

  // The slot given to the popup when last shown; empty for none.
  [[nodiscard]] std::string unitOf(const Popup& popup) const;

  // Opens the page in the bridge's web view of `mediation`.
  static void openWebView(AdMediation& mediation, SceneBase& scene, const std::string& url, const std::string& title);

 private:
  // The modal-popup slot for a modal popup, the game-end slot for the result.
  [[nodiscard]] static std::string slotFor(const Popup& popup);
  // The native ad's height below the popup.
  [[nodiscard]] static double adHeight();
  void place(Popup& popup, const std::string& unit) const;

  struct Shown {
    std::weak_ptr<display::DisplayObject> popup;
    std::string unit;
  };
  std::map<const Popup*, Shown> mShown;
};

}  // namespace poker
