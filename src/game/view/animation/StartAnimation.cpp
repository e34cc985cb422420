/*
 * Shows a title when a reply opens an ante, betting or exchange phase, and supplies the title
 * pieces that the round-start and showdown animations share. execute() picks the words from the
 * engine state, ends at once if there is nothing to show, and otherwise plays
 * getTextAnimationTimeLine() inside a root. Timelines built there share one text object, mText.
 */
#include "game/view/animation/StartAnimation.h"

#include "Translate.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "display/Anchor.h"
#include "display/DisplayTween.h"
#include "display/Labels.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "tween/Tween.h"

namespace poker {

namespace {
constexpr double TITLE_SIZE = 25;
constexpr std::uint32_t TITLE_COLOR = 16776960;
constexpr double PAUSE_ANTE = 0.1;
constexpr double PAUSE = 0.8;
constexpr double FADE_IN = 0.01;
constexpr double HOLD = 0.6;
constexpr double FADE_OUT = 0.3;
constexpr double AFTER = 0.1;
}  // namespace

std::shared_ptr<display::TextField> StartAnimation::createTitleText(const std::string& name) {
  auto text = display::createTextField(TITLE_SIZE, TITLE_COLOR);
  text->setName(name);
  text->setTouchable(false);
  text->setText(_("スタート"));
  display::setAnchor(text.get(), 0.5, 0.5);
  return text;
}

void StartAnimation::placeTitle(display::TextField& text, const std::string& value, const display::Rectangle& area) {
  text.setText(value);
  // The anchor is set again after the text, since new words change the size it is worked out from.
  // In an area of 320 x 400 the centre lands at 160, 140.
  display::setAnchor(&text, 0.5, 0.5);
  text.setPosition(area.width * 0.5, area.height * 0.3 + 20);
}

void StartAnimation::replaceTitle(display::TextField* text, const display::Rectangle& area) {
  // A title off the table is skipped, because its next showing places it anyway.
  if (text && text->parent()) placeTitle(*text, text->text(), area);
}

void StartAnimation::recalcLayout() {
  replaceTitle(mText.get(), table().stage().gameArea());
}

std::shared_ptr<tween::Tween> StartAnimation::fade(const std::shared_ptr<display::TextField>& text, double time,
                                                   double alpha) {
  return display::DisplayTween::to(display::DisplayTween::create(text, time), *text,
                                   display::DisplayTween::Property::ALPHA, alpha);
}

const std::shared_ptr<display::TextField>& StartAnimation::text() {
  if (!mText) mText = createTitleText("phaseTitle");
  return mText;
}

std::shared_ptr<TimeLineCustom> StartAnimation::getTextAnimationTimeLine(const std::string& value) {
  TableView& view = table();
  auto title = text();
  // The words and place change now, while the timeline is being built, not when it plays; a title
  // from this object still on the table would change at once.
  placeTitle(*title, value, view.stage().gameArea());
  auto layer = view.stage().layer;
  PlayerViewManager* seats = &view.seats();
  auto timeline = TimeLineCustom::create("StartText", {}, nullptr);
  // The ante's title comes sooner: its fixed waits add up to 0.8 seconds (0.1 + 0.6 + 0.1), those
  // of other titles to 1.5.
  timeline->add(tween::Tween::wait(param().engineState == PokerGameEngine::STATE_WAIT_ANTE ? PAUSE_ANTE : PAUSE));
  timeline->addCallback([title, layer, seats] {
    title->setAlpha(0);
    layer->addChild(title);
    // The bets go as the title appears, not when the timeline is built, so they stay readable
    // through the first wait.
    seats->hideBetViewAll();
    SoundManager::play(sounds::kachi38, 0.5);
  });
  const TableStage& stage = view.stage();
  timeline->add(fade(title, stage.motionSeconds(FADE_IN), 1));
  timeline->add(tween::Tween::wait(HOLD));
  timeline->add(fade(title, stage.motionSeconds(FADE_OUT), 0));
  timeline->add(tween::Tween::wait(AFTER));
  // Without a parent, the title is then left alone by replaceTitle() on a new layout.
  timeline->addCallback([title] { title->removeFromParent(); });
  return timeline;
}

void StartAnimation::execute() {
  auto info = param().recvData ? param().recvData->getGameInfo() : nullptr;
  const std::string& state = param().engineState;
  // Stays empty for a state without a title, which the check below takes as a reason to end.
  std::string value;
  if (state == PokerGameEngine::STATE_WAIT_ANTE) {
    value = _("アンティ");
  } else if (state == PokerGameEngine::STATE_WAIT_BETTING) {
    value = _("ベッティンググラウンド");
  } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
    value = _("交   換");
  }
  if (!info || !info->isPokerRoundStart || value.empty()) {
    end();
    return;
  }
  auto root = createTimelineRoot("Start");
  root->add(getTextAnimationTimeLine(value));
  playRoot(root);
}

}  // namespace poker
