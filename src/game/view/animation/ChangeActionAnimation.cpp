/*
 * Plays one seat's exchange of cards. execute() notes the fan places of the given cards, then lays
 * three stages on one timeline: the given cards go to the stock, the drawn cards join the hand and
 * the seat, and they move on to the noted places. The places have to be read first, because
 * giveAway() takes the cards out of the hand while the timeline is still being built, whereas
 * takeIntoHand() runs during playback. Given cards, places and drawn cards are matched by index.
 */
#include "game/view/animation/ChangeActionAnimation.h"

#include <algorithm>

#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableAids.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "playingcards/json/recvData/RecvDataChange.h"

namespace poker {

namespace {

constexpr const char* SLIDE_SOUND = sounds::cardSlide5;
constexpr double SLIDE_VOLUME = 0.3;
constexpr double STOCK_SHRINK = 0.8;

// Where a given-away card rested, so the drawn card takes the same fan place.
struct FanPlace {
  std::size_t index = 0;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  double selectedX = 0, selectedY = 0;
};

using Cards = std::vector<std::shared_ptr<CardView>>;
constexpr double MOVE_TIME = ChangeActionAnimation::MOVE_TIME;
constexpr double CARD_INTERVAL = ChangeActionAnimation::CARD_INTERVAL;

std::vector<FanPlace> fanPlaces(const Cards& hand, const Cards& given) {
  std::vector<FanPlace> places;
  for (const auto& card : given) {
    auto it = std::find(hand.begin(), hand.end(), card);
    FanPlace place;
    // A card that is not in the hand gets the hand's size here, which takeIntoHand() later limits
    // to the end of the hand.
    place.index = static_cast<std::size_t>(it - hand.begin());
    if (card) {
      // The resting position is noted rather than the current one, so a card that is raised at
      // this moment still hands on its place in the fan.
      place.x = card->mUnSelectedX;
      place.y = card->mUnSelectedY;
      place.rotation = card->rotation();
      place.scaleX = card->scaleX();
      place.scaleY = card->scaleY();
      place.selectedX = card->mSelectedX;
      place.selectedY = card->mSelectedY;
    }
    // A null card adds an entry too, so places[i] belongs to given[i].
    places.push_back(place);
  }
  return places;
}

// The given cards leave the hand and fly to the stock, one after another.
void giveAway(TimeLineCustom& moves, PlayerView& seat, const Cards& given, display::Point stock, CardMove how) {
  auto& hand = seat.getCards();
  for (std::size_t i = 0; i < given.size(); ++i) {
    const auto& card = given[i];
    if (!card || card->isPassCard()) continue;
    // The hand shrinks now, at build time; only the flight and the removal from the screen wait
    // for the timeline.
    hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
    card->mNextX = stock.x;
    card->mNextY = stock.y;
    // Cancels the seat's own rotation, so the card lies upright at the stock: in a seat turned by
    // 90 degrees the target is -90.
    card->mNextRotation = -seat.rotation();
    card->mNextScaleX = card->scaleX() * STOCK_SHRINK;
    card->mNextScaleY = card->scaleY() * STOCK_SHRINK;
    // The first three cards start at 0, 0.11 and 0.22 s; each flight lasts 0.5 s, so they overlap.
    const double start = CARD_INTERVAL * static_cast<double>(i);
    moves.insertCallback([] { SoundManager::play(SLIDE_SOUND, SLIDE_VOLUME); }, start);
    moves.insert(card->getMoveTimeline(MOVE_TIME, 0, tween::Ease::quartOut, how), start);
    moves.insertCallback([card] { card->removeFromParent(); }, start + MOVE_TIME);
  }
}

// The drawn cards join the hand at the given-away cards' places.
void takeIntoHand(PlayerView& seat, const Cards& drawn, const std::vector<FanPlace>& places, std::size_t m) {
  auto& cardsInHand = seat.getCards();
  for (std::size_t i = 0; i < m; ++i) {
    const auto& card = drawn[i];
    if (!card || card->isPassCard()) continue;
    // A hand of five that gave places 1 and 3 has three cards left: inserting at 1 makes four,
    // then inserting at 3 makes five, and both gaps are filled. The limit keeps the iterator in
    // range when the hand is shorter than the noted place.
    const std::size_t at = std::min(places[i].index, cardsInHand.size());
    cardsInHand.insert(cardsInHand.begin() + static_cast<std::ptrdiff_t>(at), card);
    // Keeps its place and size on screen while it moves into the seat.
    const display::Point onScreen =
        card->parent() ? card->parent()->localToGlobal({card->x(), card->y()}) : display::Point{};
    // Angle and size are converted to the seat's terms before the seat reorders its cards: a card
    // of scale 0.5 in a seat of scale 0.8 gets 0.625 and looks the same size.
    const double rotation = card->rotation() - seat.rotation();
    const double sx = card->scaleX() / seat.scaleX(), sy = card->scaleY() / seat.scaleY();
    seat.updateCardsOrder();
    const display::Point local = seat.globalToLocal(onScreen);
    card->setPosition(local.x, local.y);
    card->setRotation(rotation);
    card->setScaleX(sx);
    card->setScaleY(sy);
  }
}

// The drawn cards fly from the stock to the fan places, after the given ones have left.
void drawIn(TimeLineCustom& moves, bool faceUp, const Cards& drawn, const std::vector<FanPlace>& places, std::size_t n,
            std::size_t m, CardMove how) {
  for (std::size_t i = 0; i < m; ++i) {
    const auto& card = drawn[i];
    if (!card || card->isPassCard()) continue;
    const FanPlace& place = places[i];
    // The card inherits the resting and selected spots as well as the target of the move, so a
    // later selection works from the same fan place.
    card->mUnSelectedX = place.x;
    card->mUnSelectedY = place.y;
    card->mSelectedX = place.selectedX;
    card->mSelectedY = place.selectedY;
    card->mNextX = place.x;
    card->mNextY = place.y;
    card->mNextRotation = place.rotation;
    card->mNextScaleX = place.scaleX;
    card->mNextScaleY = place.scaleY;
    // With two given cards the hand is joined at 0.22 s, and the drawn cards start one interval
    // later, at 0.33 and 0.44 s.
    const double start = CARD_INTERVAL * static_cast<double>(n + 1 + i);
    moves.insertCallback(
        [card, faceUp] {
          SoundManager::play(SLIDE_SOUND, SLIDE_VOLUME);
          card->setFaceUp(faceUp);
        },
        start);
    moves.insert(card->getMoveTimeline(MOVE_TIME, 0, tween::Ease::quartOut, how), start);
  }
}

}  // namespace

void ChangeActionAnimation::execute() {
  auto data = RecvDataChange::get(param().recvData);
  if (!data) {
    end();
    return;
  }
  // Comes before the check for an empty exchange, so a player who kept every card is shown with a
  // count of 0.
  if (table().aids().draws) {
    if (auto seat = table().seats().getPlayerById(data->playerId)) {
      seat->showDrawText(static_cast<int>(data->changeCards.size()));
    }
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
  // The deal position is in the layer's coordinates, but the given cards move inside the seat, so
  // the point goes through global coordinates into the seat's.
  const display::Point stock = seat->globalToLocal(layer->localToGlobal(stockOnLayer));
  seat->effectGlow(false);

  const std::vector<FanPlace> places = fanPlaces(seat->getCards(), *given);
  auto moves = TimeLineCustom::create("Change", {}, nullptr);
  const std::size_t n = given->size();
  giveAway(*moves, *seat, *given, stock, view.stage().cardMove());
  // Drawn cards beyond the number given have no fan place and are left out; this also keeps the
  // index into places in range.
  const std::size_t m = std::min(n, drawn->size());
  // The captures are copies, since the locals of execute() are gone when this fires.
  moves->insertCallback([seat, drawn, places, m] { takeIntoHand(*seat, *drawn, places, m); },
                        CARD_INTERVAL * static_cast<double>(n));
  drawIn(*moves, seat->isHuman(), *drawn, places, n, m, view.stage().cardMove());

  auto root = createTimelineRoot("ChangeAction");
  root->add(moves);
  playRoot(root);
}

}  // namespace poker
