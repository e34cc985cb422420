/*
 * Builds the frame the option screens share: a header and a grouped list, which each subclass
 * fills through setupHeader and buildGroups. initialize makes the engine client first, then the
 * header and the list, and ends in rebuildRows, which empties the maps of controls and help icons
 * and has buildGroups fill them again through addControl and row. showHelp uses the icon map to
 * find where its callout belongs. The open alert and callout are held here so that closeOverlays
 * can take them down when the screen leaves the stage.
 */
#include "game/ui/screens/OptionScreen.h"

#include "Translate.h"
#include "common/Share.h"
#include "common/SoundManager.h"
#include "common/admediation/MyAdConfig.h"
#include "display/AssetManager.h"
#include "display/ButtonCustom.h"
#include "display/FontRegistry.h"
#include "display/Labels.h"
#include "display/TextField.h"
#include "framework/SceneBase.h"
#include "game/EngineClient.h"
#include "platform/core/Browser.h"
#include "playingcards/util/WebLinks.h"
#include "uikit/Alert.h"
#include "uikit/Button.h"
#include "uikit/Callout.h"
#include "uikit/HorizontalGroup.h"
#include "widgets/ScreenDrawers.h"

namespace poker {

OptionScreen::OptionScreen(std::shared_ptr<const uikit::Theme> theme, std::shared_ptr<display::AssetManager> pictures)
    : uikit::PanelScreen(std::move(theme)), mPictures(std::move(pictures)) {
  // The alert and the callout live above the whole app: a screen that leaves
  // (its scene popped by the back key) takes them along, unanswered.
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { closeOverlays(); });
}

void OptionScreen::closeOverlays() {
  if (mAlert) {
    // The callback is cleared first, so closing cannot run the action of an alert nobody answered.
    mAlert->setCallback(nullptr);
    mAlert->close();
  }
  if (mCallout) mCallout->close();
}

OptionScreen::~OptionScreen() = default;

// The empty map is static because the result is a reference that must outlive the call. showHelp
// calls helps() twice and compares iterators from both results, so an override has to return the
// same map each time.
const std::map<std::string, std::string>& OptionScreen::helps() const {
  static const std::map<std::string, std::string> none;
  return none;
}

void OptionScreen::initialize() {
  uikit::PanelScreen::initialize();
  // Every message and prompt goes to the developer console, when there is one.
  mClient = std::make_unique<EngineClient>(EngineClient::Options{.echoToConsole = true});
  // client() dereferences mClient, so the client is made before setupHeader and buildGroups, the
  // hooks that may use it.
  setupHeader();
  mList = std::make_shared<uikit::GroupedList>(themePtr());
  mList->setName("list");
  addContent(mList, uikit::Anchors::fill());
  rebuildRows();
}

// The client is made in initialize, so this is null before then.
PokerGameEngine* OptionScreen::gameEngine() const {
  return mClient ? &mClient->engine() : nullptr;
}

void OptionScreen::rebuildRows() {
  // Before initialize has made the list there is nothing to fill, and an early call does nothing.
  if (!mList) return;
  // The callout is attached to an icon of the old rows, so it goes before they are replaced.
  if (mCallout) mCallout->close();
  mCallout.reset();
  // Both maps are emptied before buildGroups runs, so a key whose row is no longer built cannot
  // lead to an old control or icon.
  mControls.clear();
  mHelpIcons.clear();
  mList->setGroups(buildGroups());
}

std::shared_ptr<display::DisplayObject> OptionScreen::control(const std::string& key) const {
  auto it = mControls.find(key);
  return it == mControls.end() ? nullptr : it->second;
}

std::shared_ptr<display::DisplayObject> OptionScreen::helpIcon(const std::string& key) const {
  auto it = mHelpIcons.find(key);
  return it == mHelpIcons.end() ? nullptr : it->second;
}

void OptionScreen::addControl(const std::string& key, std::shared_ptr<display::DisplayObject> control) {
  mControls[key] = std::move(control);
}

// The key gives the row its name, so "share" becomes "shareRow"; an empty key leaves the row
// without name or icon. The icon also needs a non-empty help text and a "question" texture, and
// without either the row is still built.
uikit::ListRow OptionScreen::row(const std::string& label, std::shared_ptr<display::DisplayObject> accessory,
                                 const std::string& key) {
  uikit::ListRow r;
  r.label = label;
  r.accessory = std::move(accessory);
  r.name = key.empty() ? std::string() : key + "Row";
  const auto& texts = helps();
  auto help = key.empty() ? texts.end() : texts.find(key);
  auto texture = mPictures ? mPictures->getTexture("question") : nullptr;
  if (help != texts.end() && !help->second.empty() && texture) {
    auto icon = display::ButtonCustom::create(texture);
    if (icon) {
      icon->setName(key);
      icon->setScale(HELP_ICON_SCALE);
      icon->setIsDownDark(true);
      icon->addEventListener(display::Event::TRIGGERED, [this, key](display::Event& e) {
        // The event stops at the icon, so a tap for help does not also reach listeners further up.
        e.stopPropagation();
        showHelp(key);
      });
      // showHelp looks the icon up under this key; without the entry it would open nothing.
      mHelpIcons[key] = icon;
      r.icon = icon;
    }
  }
  return r;
}

void OptionScreen::showHelp(const std::string& key) {
  auto icon = helpIcon(key);
  auto help = helps().find(key);
  // The key needs both an icon in the present rows and a help text; otherwise an open callout is
  // left as it is.
  if (!icon || help == helps().end()) return;
  if (mCallout) mCallout->close();
  auto label = std::make_shared<display::TextField>(0, 0, _(help->second), theme().fontName, theme().smallFontSize,
                                                    theme().labelColor);
  // Sizing in both directions first gives the text its natural width, which the limit is then
  // checked against.
  label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  if (label->width() > HELP_MAX_WIDTH) {
    // Long texts (English) break into lines rather than run off the screen.
    label->setAutoSize(display::AutoSize::VERTICAL);
    // A text 300 wide ends up 260 wide and grows in height instead; one 200 wide keeps its own
    // width.
    label->setWidth(HELP_MAX_WIDTH);
  }
  label->setName("helpText");
  mCallout = uikit::Callout::show(label, icon, themePtr());
}

std::shared_ptr<uikit::Button> OptionScreen::button(const std::string& label, std::function<void()> onClick,
                                                    uikit::ButtonStyle style) {
  auto b = std::make_shared<uikit::Button>(label, style, themePtr());
  // The click event is dropped, so callers pass a plain function; an empty one makes a button that
  // does nothing.
  b->addEventListener(uikit::Button::CLICK, [onClick = std::move(onClick)](display::Event&) {
    if (onClick) onClick();
  });
  return b;
}

// The header declares ButtonStyle without its values, so BORDERED cannot be a default argument
// there; this overload supplies it.
std::shared_ptr<uikit::Button> OptionScreen::button(const std::string& label, std::function<void()> onClick) {
  return button(label, std::move(onClick), uikit::ButtonStyle::BORDERED);
}

std::shared_ptr<display::DisplayObject> OptionScreen::hgroup(std::vector<std::shared_ptr<display::DisplayObject>> items,
                                                             bool alignBottom) {
  auto group = std::make_shared<uikit::HorizontalGroup>(
      CONTROL_GAP, uikit::HorizontalGroup::HAlign::CENTER,
      alignBottom ? uikit::HorizontalGroup::VAlign::BOTTOM : uikit::HorizontalGroup::VAlign::MIDDLE);
  for (auto& item : items)
    group->addItem(std::move(item));
  return group;
}

std::shared_ptr<display::DisplayObject> OptionScreen::smallLabel(const std::string& text, double size) {
  auto label = display::createTextField(size, 0x000000, display::FontRegistry::REGULAR, false);
  label->setText(text);
  return label;
}

std::vector<uikit::ListRow> OptionScreen::commonRows() {
  std::vector<uikit::ListRow> rows;
  auto friends = button(_("友人に勧める"), [] { Share::reccomendFriends(); });
  friends->setName("recommendButton");
  auto follow = button(_("フォローする"), [] {
    platform::Browser::current().openUrl(std::string(WebLinks::TWITTER_HOST) + "/" + WebLinks::MAKER_TWITTER_ACCOUNT);
  });
  follow->setName("followButton");
  // Two buttons share the row: smaller captions leave the row label readable.
  friends->setFontSize(SHARE_FONT_SIZE);
  follow->setFontSize(SHARE_FONT_SIZE);
  // The keys of these rows name them, and would also bring a help icon if a screen's helps() had a
  // text for them.
  rows.push_back(row(_("シェア"), hgroup({friends, follow}), "share"));
  auto review =
      button(_("書\u3000く"), [] { platform::Browser::current().openUrl(MyAdConfig::getReviewUrl(REVIEW_APP)); });
  review->setName("reviewButton");
  rows.push_back(row(_("レビューを書く"), review, "review"));
  auto support = button(_("Twitterで"), [] { Share::twitter(Share::supportMessage()); });
  support->setName("supportButton");
  rows.push_back(row(_("追加希望、バグ報告"), support, "support"));
  return rows;
}

uikit::ListRow OptionScreen::resetRow(const std::string& label, std::function<void()> reset) {
  auto b = button(_("リセット"), [this, reset = std::move(reset)] {
    // The alert's callback takes its own copy of `reset`, so it does not depend on the button,
    // which rebuildRows replaces.
    showAlert(_("アラート"), _("初期状態に戻しますか？"), {OK_LABEL, CANCEL_LABEL}, [this, reset](int index) {
      // Index 0 is the OK button; any other index leaves the store untouched.
      if (index != 0) return;
      if (reset) reset();
      // Rows take their values from the store when they are built, so they are built again to show
      // the reset ones.
      rebuildRows();
    });
  });
  b->setName("resetButton");
  return row(label, b, "reset");
}

void OptionScreen::showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                             std::function<void(int)> onClose) {
  // mAlert holds one alert, so an earlier one is closed before its pointer is overwritten and
  // closeOverlays can no longer reach it.
  if (mAlert) mAlert->close();
  mAlert = uikit::Alert::show(title, message, std::move(buttons), *this, std::move(onClose), themePtr());
}

void OptionScreen::raise(const std::string& event) {
  dispatchEventWith(event);
}

void OptionScreen::close() {
  SoundManager::play(CLOSE_SOUND, CLOSE_VOLUME, SoundManager::TAG_SYSTEM);
  // Outside a scene the sound still plays, but nothing is popped.
  if (SceneBase* scene = ScreenDrawers::hostScene(*this)) scene->popScene();
}

}  // namespace poker
