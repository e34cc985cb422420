/*
 * Shows the number of a new round as a title that fades in, holds and fades out. execute() ends at
 * once when the reply carries no new-round data; otherwise it fills the title, and the timeline
 * puts it on the layer and takes it off again. The title is made on first use and reused by later
 * rounds.
 */
#include "game/view/animation/RoundStartAnimation.h"

#include "Translate.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "display/DisplayTween.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/StartAnimation.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "tween/Tween.h"

namespace poker {

namespace {
constexpr double PAUSE = 0.5;
constexpr double FADE_IN = 0.05;
constexpr double HOLD = 0.6;
constexpr double FADE_OUT = 0.3;
}  // namespace

const std::shared_ptr<display::TextField>& RoundStartAnimation::text() {
  if (!mText) mText = StartAnimation::createTitleText("roundTitle");
  return mText;
}

void RoundStartAnimation::execute() {
  auto data = RecvDataNewRound::get(param().recvData);
  if (!data) {
    end();
    return;
  }
  const TableStage& stage = table().stage();
  auto title = text();
  StartAnimation::placeTitle(*title, _("第{0}ラウンド", data->roundNum), stage.gameArea());
  auto layer = stage.layer;
  auto root = createTimelineRoot("RoundStart");
  root->add(tween::Tween::wait(PAUSE));
  root->addCallback([title, layer] {
    // Cleared before it joins the layer, as the title would otherwise show at full strength before
    // fading in.
    title->setAlpha(0);
    layer->addChild(title);
    SoundManager::play(sounds::small_bell02, 0.5);
  });
  // Only the fades go through motionSeconds(); the waits of 0.5 and 0.6 are fixed.
  root->add(StartAnimation::fade(title, stage.motionSeconds(FADE_IN), 1));
  root->add(tween::Tween::wait(HOLD));
  root->add(StartAnimation::fade(title, stage.motionSeconds(FADE_OUT), 0));
  root->addCallback([title] { title->removeFromParent(); });
  playRoot(root);
}

void RoundStartAnimation::recalcLayout() {
  // mText is null until the first title; replaceTitle() skips that, and a title off the table.
  StartAnimation::replaceTitle(mText.get(), table().stage().gameArea());
}

}  // namespace poker
