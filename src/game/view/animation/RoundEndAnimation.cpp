/*
 * Plays the showdown for a round-end or game-end reply: title, opponents' cards, hand names,
 * banner and sound. execute() only builds the timeline; its callbacks later call showHands(),
 * showBanner() and putNextRoundButton(). After a round the sequence leaves the next-round button
 * on the table, while after a game its completion calls end(), guarded by mRootRun. The button is
 * made once and kept; the banner is built anew for each showdown. recalcLayout() places again
 * whichever of the two is on the table.
 */
#include "game/view/animation/RoundEndAnimation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Translate.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/NativeAdManager.h"
#include "display/Anchor.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableAids.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/StartAnimation.h"
#include "game/view/button/ButtonManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "tween/Tween.h"

namespace poker {

RoundEndAnimation::RoundEndAnimation(AnimationManager& manager) : AnimationBase(manager) {}

// Both may still be on the layer, and the button's click handler holds a raw this, so they are
// taken off here.
RoundEndAnimation::~RoundEndAnimation() {
  if (mNextRoundButton) mNextRoundButton->removeFromParent();
  if (mBanner) mBanner->removeFromParent();
}

std::shared_ptr<display::Sprite> RoundEndAnimation::banner() const {
  // A banner that has lost its parent counts as none, even while mBanner still holds it.
  return mBanner && mBanner->parent() ? mBanner : nullptr;
}

void RoundEndAnimation::showBanner(const std::string& words) {
  if (mBanner) mBanner->removeFromParent();
  mBanner = nullptr;
  // Empty words only take the old banner away.
  if (words.empty()) return;
  auto text = display::createTextField(BANNER_FONT_SIZE, 0xFFFFFF);
  text->setName("showdownBannerText");
  text->setHAlign(display::HAlign::CENTER);
  text->setText(words);
  // The padding counts on both sides: a text of 100 x 14 gets a back of 108 x 22, with the text at
  // 4, 4.
  const double w = text->width() + 2 * BANNER_PADDING, h = text->height() + 2 * BANNER_PADDING;
  auto back = std::make_shared<display::Quad>(w, h, 0x000000);
  back->setAlpha(BANNER_ALPHA);
  text->setPosition(BANNER_PADDING, BANNER_PADDING);
  mBanner = std::make_shared<display::Sprite>();
  mBanner->setName("showdownBanner");
  mBanner->setTouchable(false);
  mBanner->addChild(back);
  mBanner->addChild(text);
  // Placed before it joins the layer; on later calls shownBounds() leaves it out by its pointer,
  // so it never has to make way for itself.
  placeBanner();
  table().stage().layer->addChild(mBanner);
}

namespace {

// The bounds (in `space`) of every text and card shown under `node`, `skip` left out.
void shownBounds(const display::DisplayObject& node, const display::DisplayObject* skip,
                 const display::DisplayObject& space, std::vector<display::Rectangle>& out) {
  // A hidden or fully transparent node ends the walk here, so its children are not counted either.
  if (&node == skip || !node.visible() || node.alpha() <= 0) return;
  if (const auto* text = dynamic_cast<const display::TextField*>(&node)) {
    if (!text->text().empty()) out.push_back(text->getBounds(&space));
    return;
  }
  // A card is taken as one box and its parts are not walked.
  if (dynamic_cast<const CardView*>(&node)) {
    out.push_back(node.getBounds(&space));
    return;
  }
  // Anything that is neither text, card nor container adds no box, so the banner may cover plain
  // pictures and quads.
  if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node)) {
    for (const auto& child : container->children())
      shownBounds(*child, skip, space, out);
  }
}

// A stretch from top to bottom that touches none of `taken`: the nearest to x
// of those at least `need` wide, else the widest; empty when the whole width is taken.
std::pair<double, double> freeSpan(std::vector<display::Rectangle> taken, double x, double top, double bottom,
                                   double width, double need) {
  // Only boxes crossing the strip count; one whose bottom just meets the strip's top is dropped.
  std::erase_if(taken, [&](const display::Rectangle& r) { return r.bottom() <= top || r.y >= bottom; });
  std::sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  std::pair<double, double> best{x, x};
  auto consider = [&](double left, double right) {
    // Sizes are capped at need, so all stretches wide enough tie and the distance to x decides.
    // With need 100 and x 160, the stretches 0 to 120 and 150 to 300 both count as 100, and the
    // second wins because x lies inside it. The 1e-9 below keeps rounding from breaking such a
    // tie.
    const double size = std::min(right - left, need), bestSize = std::min(best.second - best.first, need);
    const auto away = [x](double l, double r) { return x < l ? l - x : (x > r ? x - r : 0.0); };
    if (size > bestSize + 1e-9 || (size > bestSize - 1e-9 && away(left, right) < away(best.first, best.second)))
      best = {left, right};
  };
  double edge = 0;
  // Edge is the furthest right end so far, which copes with overlapping boxes. In a width of 320,
  // boxes at 0 to 80, 60 to 100 and 200 to 260 leave 100 to 200 and 260 to 320.
  for (const auto& r : taken) {
    if (r.x > edge) consider(edge, std::min(r.x, width));
    edge = std::max(edge, r.right());
  }
  if (edge < width) consider(edge, width);
  return best;
}

}  // namespace

// Needs a banner: callers make sure mBanner is set. It first fits the banner to the width, then
// searches heights outward from the usual one for a free stretch.
void RoundEndAnimation::placeBanner() {
  const auto& area = table().stage().gameArea();
  const auto& layer = table().stage().layer;
  mBanner->setScale(1);
  const display::Rectangle b = mBanner->getBounds(mBanner.get());
  // With the pivot in the middle, the position below is the banner's centre at whatever scale.
  mBanner->setPivotX(b.width * 0.5);
  mBanner->setPivotY(b.height * 0.5);
  const double x = area.width * 0.5, y = area.height * BANNER_Y;
  // A long line at a narrow table shrinks rather than leave the screen.
  const double fit = b.width > 0 ? std::min(1.0, area.width * BANNER_WIDTH / b.width) : 1;
  // For example, a banner 400 wide in an area 320 wide may take 300.8, so fit is 0.752.
  mBanner->setScale(fit);
  mBanner->setPosition(x, y);
  if (b.width <= 0) return;
  // The table's middle when clear, else the nearest height above or below it
  // where the banner, shrunk no further than BANNER_MIN_SCALE, covers no text or card.
  std::vector<display::Rectangle> taken;
  // Measured in the layer's own coordinates, the ones the banner's position is given in.
  shownBounds(*layer, mBanner.get(), *layer, taken);

  // Nowhere that wide: the height where it keeps the most of its size. A free
  // stretch off the middle (the side seats' labels crowd it at eight seats, a
  // squat window fills it) takes the banner moved sideways as little as it can be.
  double bestScale = 0, bestY = y, bestX = x;
  // In an area 400 high this looks up to 120 above and below the usual height, 2 at a time. A fit
  // already below BANNER_MIN_SCALE can never stop the search early, so then every height is tried.
  for (double d = 0; d <= area.height * BANNER_SEARCH; d += BANNER_STEP) {
    for (const double at : {y - d, y + d}) {
      // The strip has the height of the fitted banner; a smaller scale found below only makes the
      // banner lower, so it still lies inside the strip.
      const double h = b.height * fit;
      const auto [left, right] =
          freeSpan(taken, x, at - h * 0.5, at + h * 0.5, area.width, b.width * fit + 2 * BANNER_GAP);
      // A banner 200 wide in a stretch of 154 gets (154 - 4) / 200 = 0.75, just enough to be
      // accepted. A stretch narrower than the two gaps gives a negative scale, which never beats
      // the starting 0.
      const double scale = std::min(fit, (right - left - 2 * BANNER_GAP) / b.width);
      // Strictly greater, so among equal scales the height nearest the middle wins, and the upper
      // one before the lower.
      if (scale > bestScale) {
        const double half = b.width * scale * 0.5;
        bestScale = scale;
        bestY = at;
        // The centre stays at x if it can. For a stretch from 170 to 320, a half width of 50 and x
        // at 160, it moves to 170 + 2 + 50 = 222.
        bestX = std::min(std::max(x, left + BANNER_GAP + half), right - BANNER_GAP - half);
      }
      // This leaves only the pair of heights; the same test after the pair ends the whole search.
      if (scale >= BANNER_MIN_SCALE) break;
    }
    if (bestScale >= BANNER_MIN_SCALE) break;
  }
  // No room anywhere: better no banner than one over the hands.
  mBanner->setVisible(bestScale > 0);
  if (bestScale <= 0) return;
  mBanner->setScale(bestScale);
  mBanner->setPosition(bestX, bestY);
}

const std::shared_ptr<display::ButtonCustom>& RoundEndAnimation::nextRoundButton() {
  // The handlers below are added only when the button is made, so using it again does not double
  // them. If creation fails the result is null, and the next call tries again.
  if (mNextRoundButton) return mNextRoundButton;
  mNextRoundButton = ButtonManager::createActionButton(_("次のラウンド"), table().stage().pictures());
  if (!mNextRoundButton) return mNextRoundButton;
  auto& b = *mNextRoundButton;
  b.setName("nextRoundButton");
  display::setAnchor(&b, 0.5, 0.5);
  b.setScale(BUTTON_SCALE);
  b.addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { table().events().onNextRound(); });
  // The round-end native ad is up while the button is.
  b.addEventListener(display::Event::ADDED_TO_STAGE, [](display::Event&) {
    const std::string slot = PokerAdConfig::NATIVE_AD_ROUND_END();
    NativeAdManager::i().nativeAdLoad(slot);
    NativeAdManager::i().nativeAdShow(slot, static_cast<int>(AD_X), static_cast<int>(AD_Y), AD_WIDTH, AD_HEIGHT,
                                      AD_ALPHA);
  });
  // Tied to leaving the stage rather than to reset(), so the ad goes however the button is taken
  // off.
  b.addEventListener(display::Event::REMOVED_FROM_STAGE, [](display::Event&) {
    const std::string slot = PokerAdConfig::NATIVE_AD_ROUND_END();
    NativeAdManager::i().nativeAdHide(slot);
    // Loaded again straight after hiding, ahead of the button's next appearance.
    NativeAdManager::i().nativeAdLoad(slot);
  });
  return mNextRoundButton;
}

void RoundEndAnimation::execute() {
  const JsonCmd& reply = param();
  const bool roundEnd = reply.engineState == PokerGameEngine::STATE_ROUND_END;
  const bool gameEnd = reply.engineState == PokerGameEngine::STATE_GAME_END;
  auto info = reply.recvData ? reply.recvData->getGameInfo() : nullptr;
  if ((!roundEnd && !gameEnd) || !info) {
    end();
    return;
  }
  TableView* view = &table();
  // No spacer: the showdown title starts at once.
  auto root = TimeLineCustom::create("RoundEnd", {}, nullptr);
  if (gameEnd) {
    const std::uint64_t run = ++mRootRun;
    // If this root has run 5 and end() has since made mRootRun 6, its late completion does
    // nothing.
    root->eventCallback("onComplete", [this, run] {
      if (mRootRun == run) end();
    });
  }
  // This title also hides all bet views as it appears; showHands() later shows the winners' again.
  root->add(mManager.startAnimation()->getTextAnimationTimeLine(_("ショーダウン")));

  root->add(tween::Tween::wait(PAUSE));
  auto faceUp = TimeLineCustom::create("RoundEndFaceUp", {}, nullptr);
  faceUp->addCallback([] { SoundManager::play(sounds::cardSlide5, 0.3); });
  for (const auto& seat : view->seats().getPlayers()) {
    if (seat->isHuman()) continue;
    const auto cards = seat->getCards();
    // Time starts at 0 again for each seat, so the opponents turn together, each from the last
    // card to the first: five cards turn at 0 to 0.004.
    double at = 0;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it, at += FACE_UP_STEP) {
      // The timeline must not keep a card alive; one gone before its turn is skipped.
      std::weak_ptr<CardView> card = *it;
      faceUp->insertCallback(
          [card] {
            if (auto c = card.lock()) c->setFaceUp(true);
          },
          at);
    }
  }
  root->add(faceUp);
  root->addCallback([view] { view->showdown(); });

  root->add(tween::Tween::wait(PAUSE));
  auto hands = TimeLineCustom::create("RoundEndHands", {}, nullptr);
  hands->insertCallback([this] { showHands(); }, HAND_TIME);
  if (view->aids().showdown) {
    // The words and cards are asked for when this callback runs, after view->showdown(), not while
    // the timeline is built.
    hands->insertCallback(
        [this, view] {
          showBanner(view->showdownWords());
          for (const auto& str : view->showdownCards()) {
            if (auto card = view->cards().getCardViewFromString(str)) card->setHighlight(true);
          }
        },
        HAND_TIME);
  }
  hands->insertCallback(
      [view, info] {
        auto human = view->seats().getHumanPlayer();
        const auto& winners = info->winnerListIds.value_or(std::vector<std::int32_t>{});
        const bool won = human && std::find(winners.begin(), winners.end(), human->getId()) != winners.end();
        // A human who folded hears the winning sound too; the losing one is for a human who stayed
        // in without winning, or when there is no human seat.
        SoundManager::play(won || (human && human->isFold()) ? WIN_SOUND : LOSE_SOUND, 1);
      },
      SOUND_TIME);
  root->add(hands);
  // After a round the sequence stays open until the button resets the scene.
  if (roundEnd) root->addCallback([this] { putNextRoundButton(); });
  playRoot(root);
}

void RoundEndAnimation::showHands() {
  auto info = param().recvData ? param().recvData->getGameInfo() : nullptr;
  if (!info) return;
  PlayerViewManager& seats = table().seats();
  const auto& names = info->handNameList.value_or(std::vector<std::string>{});
  const auto& winners = info->winnerListIds.value_or(std::vector<std::int32_t>{});
  // The lists are indexed by player id: entry i of the names, scores and highlighted cards belongs
  // to the seat with id i.
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto seat = seats.getPlayerById(static_cast<int>(i));
    if (!seat) continue;
    const bool winner = std::find(winners.begin(), winners.end(), static_cast<std::int32_t>(i)) != winners.end();
    seat->hideBettingActionView();
    seat->setOwnHandName("");
    seat->setHandName(names[i], winner);
    seat->showHandView();
    // The score list may be missing or shorter than the names; such a seat gets no new score.
    if (info->gameScoreList && i < info->gameScoreList->size()) seat->setGameScore((*info->gameScoreList)[i]);
    if (winner) {
      // There is one winnerScore for all: if it is 40 and two seats win, both show 40.
      seat->setBet(info->winnerScore.value_or(0), true);
      seat->showBetView();
    }
    if (info->hilightCardsList && i < info->hilightCardsList->size()) {
      for (const auto& str : (*info->hilightCardsList)[i]) {
        if (auto card = table().cards().getCardViewFromString(str)) card->setHighlight(true);
      }
    }
  }
}

void RoundEndAnimation::putNextRoundButton() {
  auto button = nextRoundButton();
  if (!button) return;
  const auto& area = table().stage().gameArea();
  // In an area of 320 x 400 this is 256, 360, the button's centre because of its anchor.
  button->setPosition(BUTTON_X * area.width, BUTTON_Y * area.height);
  table().stage().layer->addChild(button);
  // The labels of the showdown make way for it.
  table().seats().arrangeLabels();
}

void RoundEndAnimation::recalcLayout() {
  // The button goes first: placing it rearranges the seats' labels, and placeBanner() has to look
  // for room among them where they end up.
  if (mNextRoundButton && mNextRoundButton->parent()) putNextRoundButton();
  if (banner()) placeBanner();
}

void RoundEndAnimation::reset() {
  // The button is kept for the next round and only leaves the table, while the banner is let go.
  if (mNextRoundButton) mNextRoundButton->removeFromParent();
  if (mBanner) mBanner->removeFromParent();
  mBanner = nullptr;
}

void RoundEndAnimation::end() {
  // Raised before the base class ends, so a completion fired from there already finds its run out
  // of date.
  ++mRootRun;
  AnimationBase::end();
}

}  // namespace poker
