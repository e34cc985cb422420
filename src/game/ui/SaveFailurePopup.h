#pragma once

#include <memory>
#include <string>

namespace display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace display

namespace poker {

class Popup;

// Tells the player once a run, in a popup over whatever is on screen, that
// progress cannot be saved and why (another program holds the data folder,
// the folder is read-only, the disk is full). It hears every write the records
// do not make from the moment it is made; what it hears before the app's
// screens are up waits until then.
class SaveFailurePopup {
 public:
  SaveFailurePopup();
  ~SaveFailurePopup();
  SaveFailurePopup(const SaveFailurePopup&) = delete;
  SaveFailurePopup& operator=(const SaveFailurePopup&) = delete;

  // The app's screens are up on `host` (the stage), where the popup opens: a
  // failure heard so far is shown now.
  void setReady(display::DisplayObjectContainer* host);
  // The popup once shown (and not closed), for tests.
  [[nodiscard]] const std::shared_ptr<Popup>& popup() const { return mPopup; }

  // The popup's message for a reason: the reason on lines of at most about `width` characters.
  [[nodiscard]] static std::string messageFor(const std::string& why, std::size_t width = 30);

 private:
  void heard(const std::string& why);
  void show();

  bool mReady = false;
  std::weak_ptr<display::DisplayObject> mHost;
  bool mShown = false;
  std::string mWhy;
  std::shared_ptr<Popup> mPopup;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poker
