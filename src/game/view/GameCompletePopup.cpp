/*
 * Lays out the result of a finished game as a column of areas: title, ranking, score, share
 * buttons and action buttons. The constructor creates the areas first, because the build methods
 * fill them by index, and each build method places its items relative to its own area.
 * recalcLayout then measures the areas, centers them one below the other and sizes the background
 * to fit. A click on a share button composes a message from the stored score, record flag and
 * streak, adds a picture of the stage where the platform and route take one, and hands both to the
 * matching share call.
 */
#include "game/view/GameCompletePopup.h"

#include <algorithm>
#include <cmath>

#include "Config.h"
#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/Share.h"
#include "display/AssetManager.h"
#include "display/DisplayEngine.h"
#include "display/Labels.h"
#include "display/PixelOps.h"
#include "display/ScreenShot.h"
#include "framework/SceneServices.h"
#include "platform/core/DeviceManufacturer.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

constexpr std::uint32_t YELLOW = 0xFFFF00;
constexpr double ROW_STEP = 1.05;
constexpr double COLUMN_STEP = 1.3;
constexpr double CANCEL_SPREAD = 1.1;

// Touch is switched off so that a label does not take touches meant for what lies around it.
std::shared_ptr<display::TextField> text(double size, std::uint32_t color = 0xFFFFFF, const std::string& value = "") {
  auto t = display::createTextField(size, color);
  t->setText(value);
  t->setTouchable(false);
  return t;
}

// The local bounds of an area (its children, visible or not).
display::Rectangle boundsOf(const display::Sprite& area) {
  return area.getBounds(&area);
}

// The stage as a picture for a share route, in straight-alpha RGBA.
std::shared_ptr<const platform::SharePicture> stagePicture(display::DisplayEngine* engine) {
  // Null stands for no picture, whether the engine is absent, the shot fails or the pixel
  // conversion fails; the caller shares without one.
  if (!engine) return nullptr;
  display::SurfacePtr shot = display::shotFromTop(*engine, engine->stage(), MultipleScreenSizeHelper::DESIGN_WIDTH);
  if (!shot) return nullptr;
  auto picture = std::make_shared<platform::SharePicture>();
  if (!display::straightRgbaBytes(shot.get(), picture->width, picture->height, picture->rgba)) return nullptr;
  return picture;
}

}  // namespace

GameCompletePopup::GameCompletePopup(const SceneServices& app, const std::string& title, std::vector<std::string> ranks,
                                     std::vector<std::string> names, std::vector<int> scores, double score,
                                     bool isScoreUpdating, int streak, const std::string& mode,
                                     std::optional<std::string> okLabel, std::optional<std::string> cancelLabel,
                                     Callback okCallback, Callback cancelCallback)
    : Popup(title, "", mode, std::move(okLabel), std::move(cancelLabel), std::move(okCallback),
            std::move(cancelCallback)),
      mScore(score),
      mIsScoreUpdating(isScoreUpdating),
      mStreak(streak),
      mEngine(app.displayEngine()) {
  // The base class is given an empty message, and its text field is taken out because the areas
  // carry the content instead.
  removeChild(messageTextField().get());
  for (auto& area : mAreas) {
    area = std::make_shared<display::Sprite>();
    addChild(area);
  }
  buildTitle(title);
  buildRanking(ranks, names, scores);
  buildScore();
  buildShareButtons(app);
  buildButtons();
}

// The first three places have texts of their own, so a translation can use irregular ordinals;
// other numbers go through the placeholder, 4 giving "4位" untranslated.
std::string GameCompletePopup::rankText(int place) {
  switch (place) {
    case 1:
      return _("1位");
    case 2:
      return _("2位");
    case 3:
      return _("3位");
    default:
      return _("{0}位", place);
  }
}

// The parts follow a fixed order: streak, record, points, then the app name as a hashtag. A streak
// of 0 or less and a missing record leave out their sentences, and the score is rounded to the
// nearest whole number, so 1234.6 is sent as 1235 points.
std::string GameCompletePopup::shareMessage(double score, bool isScoreUpdating, int streak) {
  std::string message;
  if (streak > 0) message += _("只今、{0}連勝中！！", streak);
  if (isScoreUpdating) message += _("自己ベスト更新！ ");
  Common::appendNumber(message, static_cast<std::int64_t>(std::llround(score)));
  message += _("点 ");
  const bool ios = platform::DeviceManufacturer::current().isIOS();
  message += formatText("#{0}{1} ", Config::appDispName(), ios ? _("！") : std::string());
  return message;
}

void GameCompletePopup::buildTitle(const std::string& title) {
  auto field = text(18, 0xFFFFFF, title);
  setTitleTextField(field);
  mAreas[0]->addChild(field);
  field->setPosition(0, 0);
}

void GameCompletePopup::buildRanking(const std::vector<std::string>& ranks, const std::vector<std::string>& names,
                                     const std::vector<int>& scores) {
  // Lists of unequal length are cut to the shortest, so the indexing below stays in range.
  const std::size_t n = std::min({ranks.size(), names.size(), scores.size()});
  for (std::size_t i = 0; i < n; ++i) {
    auto rank = text(13, 0xFFFFFF, ranks[i]);
    auto name = text(13, names[i] == HUMAN_NAME ? YELLOW : 0xFFFFFF, names[i]);
    auto value = text(13, 0xFFFFFF, Common::getCommaNumber(scores[i]));
    // The widest entry of each column has to be known before a row can be placed, hence the second
    // loop.
    mMaxRankWidth = std::max(mMaxRankWidth, rank->width());
    mMaxNameWidth = std::max(mMaxNameWidth, name->width());
    mMaxScoreWidth = std::max(mMaxScoreWidth, value->width());
    mRows.push_back({rank, name, value});
  }
  // Without rows there is no front() to take the row height from.
  if (mRows.empty()) return;
  const double rowHeight = mRows.front()[0]->height() * ROW_STEP;
  for (std::size_t r = 0; r < mRows.size(); ++r) {
    const double y = static_cast<double>(r) * rowHeight;
    auto& [rank, name, value] = mRows[r];
    rank->setPosition(0, y);
    name->setPosition(COLUMN_STEP * mMaxRankWidth, y);
    // With a widest rank of 20 and a widest name of 100, names start at 26 and scores at 26 + 130
    // = 156.
    value->setPosition(COLUMN_STEP * mMaxRankWidth + COLUMN_STEP * mMaxNameWidth, y);
    mAreas[1]->addChild(rank);
    mAreas[1]->addChild(name);
    mAreas[1]->addChild(value);
  }
}

void GameCompletePopup::buildScore() {
  auto& area = *mAreas[2];
  mScoreText = text(18, 0xFFFFFF, Common::getCommaNumber(mScore));
  mUnitText = text(12, 0xFFFFFF, _("点"));
  mRecordText = text(12, YELLOW, _("スコア記録更新！！"));
  mStreakText = text(12, YELLOW, mStreak != 0 ? _n("{0}連勝中！！", mStreak, mStreak) : "");
  // Hidden rather than left out, so the record line still counts in the area's bounds and the
  // popup keeps the same height with or without a record.
  mRecordText->setVisible(mIsScoreUpdating);
  for (const auto& t : {mScoreText, mUnitText, mRecordText, mStreakText})
    area.addChild(t);
  // The score is laid out and then emptied: the area keeps its room, the
  // lines below it stay where they were, and no number is shown.
  const double areaWidth =
      std::max({mScoreText->width() + mUnitText->width(), mRecordText->width(), mStreakText->width()});
  // The factor 0.4 sets the score left of center to leave room for the unit: in an area 200 wide,
  // a score 100 wide starts at 40 and the unit at 140.
  mScoreText->setPosition((areaWidth - mScoreText->width()) * 0.4, 0);
  // Lowers the smaller unit to nearly the bottom of the score: heights of 20 and 14 give an offset
  // of 5.4.
  mUnitText->setPosition(mScoreText->x() + mScoreText->width(), (mScoreText->height() - mUnitText->height()) * 0.9);
  const double scoreBottom = mScoreText->y() + mScoreText->height();
  mRecordText->setPosition((areaWidth - mRecordText->width()) * 0.5, scoreBottom);
  const double recordBottom = mRecordText->y() + mRecordText->height();
  // An empty streak text goes to the top, where it does not stretch the area below the record
  // line.
  mStreakText->setPosition((areaWidth - mStreakText->width()) * 0.5, mStreak != 0 ? recordBottom : 0);
  mScoreText->setText("");
  mUnitText->setText("");
}

void GameCompletePopup::buildShareButtons(const SceneServices& app) {
  const auto store = app.mainAssets();
  double x = 0;
  for (const char* name : SHARE_BUTTON_NAMES) {
    auto button = store ? display::ButtonCustom::create(store->getTexture(std::string(name) + "_button")) : nullptr;
    // A missing picture leaves its button out; the others keep their places.
    if (button) {
      button->setName(name);
      button->setWidth(SHARE_BUTTON_SIZE);
      button->setHeight(SHARE_BUTTON_SIZE);
      button->setIsDownDark(true);
      button->setScaleWhenDown(1);
      button->setIsStopPropagation(true);
      button->setTouchable(true);
      button->setPosition(x, 0);
      const std::string key = name;
      // The listener takes the key by value but refers to the popup through this, so the button
      // must not be clicked after the popup is gone.
      button->addEventListener(CLICK, [this, key](display::Event&) { onSocialButtonClick(key); });
      mAreas[3]->addChild(button);
      mShareButtons.push_back(button);
    }
    x += SHARE_BUTTON_STEP;
  }
}

void GameCompletePopup::buildButtons() {
  const auto& ok = okButton();
  const auto& cancel = cancelButton();
  if (ok) {
    mAreas[4]->addChild(ok);
    ok->setPosition(0, 0);
  }
  if (ok && cancel) {
    mAreas[4]->addChild(cancel);
    // Leaves a gap of a tenth of both widths: with ok at 100 and cancel at 80, cancel starts at
    // 180 * 1.1 - 80 = 118, which is 18 after ok ends.
    cancel->setPosition((ok->width() + cancel->width()) * CANCEL_SPREAD - cancel->width(), 0);
  }
}

// Two passes, because centering needs the final width, which depends on the widest area. Bounds
// are taken in each area's own coordinates, so earlier positions do not affect a repeated call.
void GameCompletePopup::recalcLayout() {
  double widest = 0;
  for (const auto& area : mAreas)
    widest = std::max(widest, boundsOf(*area).width);
  const double w = std::max(widest + 2 * MARGIN, minWidth());
  double y = MARGIN;
  for (std::size_t i = 0; i < mAreas.size(); ++i) {
    auto& area = *mAreas[i];
    const display::Rectangle b = boundsOf(area);
    y += AREA_GAPS[i];
    // Subtracting the bounds' origin aligns the content rather than the area's zero point: with w
    // 300, width 100 and b.x -10, the area goes to 110 and its content starts at 100.
    area.setPosition((w - b.width) * 0.5 - b.x, y - b.y);
    y += b.height;
  }
  // Here y is the bottom of the last area, so the margin below matches the one at the top.
  background()->setSize(w, y + MARGIN);
}

void GameCompletePopup::onSocialButtonClick(const std::string& name) {
  const std::string message = shareMessage(mScore, mIsScoreUpdating, mStreak);
  const auto& device = platform::DeviceManufacturer::current();
  const bool mobile = device.isIOS() || device.isAndroid();
  // The "line" route gets a picture on Android but not on iOS; the other routes get one on both,
  // and elsewhere the message goes without.
  const bool withPicture = name == "line" ? device.isAndroid() : mobile;
  Share::Picture picture = withPicture ? stagePicture(mEngine) : nullptr;
  if (name == "twitter") {
    Share::twitter(message, Config::APP_BITLY_URL, std::move(picture));
  } else if (name == "facebook") {
    Share::facebook(message, Config::APP_BITLY_URL, std::move(picture));
  } else if (name == "line") {
    Share::line(message, Config::APP_BITLY_URL, std::move(picture));
  }
}

}  // namespace poker
