#include "game/view/animation/ChangeActionAnimation.h"

#include <algorithm>

#include "common/SoundManager.h"
#include "common/TimeLineCustom.h"
#include "game/table/TableStage.h"
#include "game/table/TableView.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "playingcards/json/recvData/RecvDataChange.h"

namespace poker {

namespace {

constexpr const char* SLIDE_SOUND = "cardSlide5.mp3";
constexpr double SLIDE_VOLUME = 0.3;
constexpr double STOCK_SHRINK = 0.8;

// Where a given-away card rested, so the drawn card takes the same fan place.
struct FanPlace {
  std::size_t index = 0;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  double selectedX = 0, selectedY = 0;
};

}  // namespace

void ChangeActionAnimation::execute() {
  auto data = RecvDataChange::get(param().recvData);
  if (!data) {
    end();
    return;
  }
  if (data->changeCards.empty()) {
    SoundManager::play(SLIDE_SOUND, SLIDE_VOLUME);
    end();
    return;
  }
  TableView& view = table();
  CardViewManager& cards = view.cards();
  auto seat = view.seats().getPlayerById(data->playerId);
  auto given = cards.getCardViewsFromStringArray(data->changeCards, true);
  auto drawn = cards.getCardViewsFromStringArray(data->changedCards, true);
  if (data->changedCards.empty() || !seat || !given || !drawn) {
    end();
    return;
  }
  auto layer = view.stage().layer;
  const display::Point stockOnLayer = cards.getCardPositionDeal();
  const display::Point stock = seat->globalToLocal(layer->localToGlobal(stockOnLayer));
  seat->effectGlow(false);

  auto& hand = seat->getCards();
  std::vector<FanPlace> places;
  for (const auto& card : *given) {
    auto it = std::find(hand.begin(), hand.end(), card);
    FanPlace place;
    place.index = static_cast<std::size_t>(it - hand.begin());
    if (card) {
      place.x = card->mUnSelectedX;
      place.y = card->mUnSelectedY;
      place.rotation = card->rotation();
      place.scaleX = card->scaleX();
      place.scaleY = card->scaleY();
      place.selectedX = card->mSelectedX;
      place.selectedY = card->mSelectedY;
    }
    places.push_back(place);
  }

  auto moves = TimeLineCustom::create("Change", {}, nullptr);
  const std::size_t n = given->size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& card = (*given)[i];
    if (!card || card->isPassCard()) continue;
    hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
    card->mNextX = stock.x;
    card->mNextY = stock.y;
    card->mNextRotation = -seat->rotation();
    card->mNextScaleX = card->scaleX() * STOCK_SHRINK;
    card->mNextScaleY = card->scaleY() * STOCK_SHRINK;
    const double start = CARD_INTERVAL * static_cast<double>(i);
    moves->insertCallback([] { SoundManager::play(SLIDE_SOUND, SLIDE_VOLUME); }, start);
    moves->insert(card->getMoveTimeline(MOVE_TIME, 0, tween::Ease::quartOut), start);
    moves->insertCallback([card] { card->removeFromParent(); }, start + MOVE_TIME);
  }

  const std::size_t m = std::min(n, drawn->size());
  moves->insertCallback(
      [seat, layer, drawn, places, m] {
        auto& cardsInHand = seat->getCards();
        for (std::size_t i = 0; i < m; ++i) {
          const auto& card = (*drawn)[i];
          if (!card || card->isPassCard()) continue;
          const std::size_t at = std::min(places[i].index, cardsInHand.size());
          cardsInHand.insert(cardsInHand.begin() + static_cast<std::ptrdiff_t>(at), card);
          // Keeps its place and size on screen while it moves into the seat.
          const display::Point onScreen =
              card->parent() ? card->parent()->localToGlobal({card->x(), card->y()}) : display::Point{};
          const double rotation = card->rotation() - seat->rotation();
          const double sx = card->scaleX() / seat->scaleX(), sy = card->scaleY() / seat->scaleY();
          seat->updateCardsOrder();
          const display::Point local = seat->globalToLocal(onScreen);
          card->setPosition(local.x, local.y);
          card->setRotation(rotation);
          card->setScaleX(sx);
          card->setScaleY(sy);
        }
      },
      CARD_INTERVAL * static_cast<double>(n));

  for (std::size_t i = 0; i < m; ++i) {
    const auto& card = (*drawn)[i];
    if (!card || card->isPassCard()) continue;
    const FanPlace& place = places[i];
    card->mUnSelectedX = place.x;
    card->mUnSelectedY = place.y;
    card->mSelectedX = place.selectedX;
    card->mSelectedY = place.selectedY;
    card->mNextX = place.x;
    card->mNextY = place.y;
    card->mNextRotation = place.rotation;
    card->mNextScaleX = place.scaleX;
    card->mNextScaleY = place.scaleY;
    const double start = CARD_INTERVAL * static_cast<double>(n + 1 + i);
    const bool faceUp = seat->isHuman();
    moves->insertCallback(
        [card, faceUp] {
          SoundManager::play(SLIDE_SOUND, SLIDE_VOLUME);
          card->setFaceUp(faceUp);
        },
        start);
    moves->insert(card->getMoveTimeline(MOVE_TIME, 0, tween::Ease::quartOut), start);
  }

  auto root = createTimelineRoot("ChangeAction");
  root->add(moves);
  playRoot(root);
}

}  // namespace poker
