/*
 * Shows a playing card as four stacked images of which one is visible, and makes the timelines
 * that move it. createView must run before a card has pictures; until then the turning and graying
 * calls only record their state. The picture set is shared by the whole program, so a card already
 * built keeps its old textures until refreshPictures is called. Moves read their target from the
 * public mNext fields, which the caller fills in first or hands over as a parameter struct.
 */
#include "game/view/CardView.h"

#include "common/TimeLineCustom.h"
#include "display/Anchor.h"
#include "display/AssetManager.h"
#include "display/DisplayTween.h"

namespace poker {

namespace {

// One filter object serves every highlighted card, so changing its settings would alter them all.
const std::shared_ptr<display::Filter>& highlightGlow() {
  static const std::shared_ptr<display::Filter> glow =
      std::make_shared<display::GlowFilter>(16753920, 1.0, 0.5, 0.5, 5.0, 0.5);
  return glow;
}

struct PictureSet {
  std::string mark;
  bool bigIndex = false;
};

// A function-local static, created on first use with an empty mark and small indices.
PictureSet& pictureSet() {
  static PictureSet set;
  return set;
}

const std::string& markOfSet() {
  return pictureSet().mark;
}

// The name is put together as card, suffix, mark. The grayed back with an empty mark is looked up
// as "B02GRAYMC". Without a picture store the result is null.
std::shared_ptr<display::Texture> cardTexture(const std::string& name, const display::AssetManager* pictures) {
  if (!pictures) return nullptr;
  return pictures->findTexture(name + CardView::TEXTURE_SUFFIX + markOfSet());
}

std::shared_ptr<display::Image> cardImage(const std::string& name, const display::AssetManager* pictures) {
  auto texture = cardTexture(name, pictures);
  auto image = std::make_shared<display::Image>(texture);
  image->setName(name);
  // Anchored at the centre, so the card turns and scales about its middle and its position means
  // its centre.
  display::setAnchor(image.get(), 0.5, 0.5);
  image->setTouchable(false);
  return image;
}

}  // namespace

CardView::CardView() {
  setName("card");
}

CardView::~CardView() = default;

// Affects lookups made from now on. Cards that already have their pictures need refreshPictures to
// follow.
void CardView::setPictureSet(std::string mark, bool bigIndex) {
  pictureSet() = {std::move(mark), bigIndex};
}

CardView::IndexShare CardView::indexShare() {
  // Plain: the rank to 12.7 and the suit to 27 units of 60 x 90; large: to 18.5 and 42.5.
  return pictureSet().bigIndex ? IndexShare{0.32, 0.48} : IndexShare{0.24, 0.34};
}

const std::string& CardView::pictureMark() {
  return markOfSet();
}

std::string CardView::pictureName() const {
  // The second joker shows the first one's picture.
  return mCardStr == "J02" ? "J01" : mCardStr;
}

// Swaps textures in the existing images, so which one is visible, the card's place and its
// highlight stay as they are. The original scale is not measured again. A card without pictures,
// such as the pass card, is left alone.
void CardView::refreshPictures(const display::AssetManager* pictures) {
  if (!mFace) return;
  const std::string picture = pictureName();
  mFace->setTexture(cardTexture(picture, pictures));
  mBack->setTexture(cardTexture(BACK_NAME, pictures));
  mFaceGray->setTexture(cardTexture(picture + GRAY_SUFFIX, pictures));
  mBackGray->setTexture(cardTexture(std::string(BACK_NAME) + GRAY_SUFFIX, pictures));
}

void CardView::createView(const std::string& cardStr, const display::AssetManager* pictures) {
  // Allows a second call on the same card: the old images go before the new ones are added.
  removeChildren();
  mCardStr = cardStr;
  setName(cardStr);
  const std::string picture = pictureName();
  mFace = cardImage(picture, pictures);
  mBack = cardImage(BACK_NAME, pictures);
  mFaceGray = cardImage(picture + GRAY_SUFFIX, pictures);
  mBackGray = cardImage(std::string(BACK_NAME) + GRAY_SUFFIX, pictures);
  for (const auto& image : {mFace, mBack, mFaceGray, mBackGray})
    addChild(image);
  // The scale brings the back picture to 60 x 90 units, so a picture 120 wide gives 0.5. A size of
  // zero would divide by zero, so the scale is then 1.
  const double w = mBack->width(), h = mBack->height();
  mOrigScaleX = w > 0 ? CARD_WIDTH / w : 1;
  mOrigScaleY = h > 0 ? CARD_HEIGHT / h : 1;
  setScaleX(mOrigScaleX);
  setScaleY(mOrigScaleY);
  // Cleared before setFaceUp, which refreshes the visibility from both flags.
  mIsGray = false;
  setFaceUp(false);
}

void CardView::updateImages() {
  if (!mFace) return;
  mFace->setVisible(mIsFaceUp && !mIsGray);
  mBack->setVisible(!mIsFaceUp && !mIsGray);
  mFaceGray->setVisible(mIsFaceUp && mIsGray);
  mBackGray->setVisible(!mIsFaceUp && mIsGray);
}

void CardView::setFaceUp(bool val, bool /*animate*/, double /*time*/, double /*delay*/) {
  mIsFaceUp = val;
  updateImages();
}

// Graying is independent of the side shown: a gray card that is turned over stays gray.
void CardView::setGlay(bool val) {
  mIsGray = val;
  updateImages();
}

// The filter itself is the state. isHighlight only asks whether one is set.
void CardView::setHighlight(bool val) {
  setFilter(val ? highlightGlow() : nullptr);
}

const std::shared_ptr<display::Image>& CardView::shownImage() const {
  if (mIsFaceUp) return mIsGray ? mFaceGray : mFace;
  return mIsGray ? mBackGray : mBack;
}

// Restores side, colour, rotation, scale, joker part and highlight. The position and the mNext and
// selection coordinates are kept, so a caller that wants the card elsewhere must move it.
void CardView::reset() {
  mIsFaceUp = false;
  mIsGray = false;
  updateImages();
  setRotation(0);
  setScaleX(mOrigScaleX);
  setScaleY(mOrigScaleY);
  mJokerBehaveCardStr.reset();
  setHighlight(false);
}

// The tweens are built from the mNext values at the time of the call, so those must be set before.
// The card must be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<TimeLineCustom> CardView::getMoveTimeline(double time, double delay, tween::EaseFn ease, CardMove how) {
  using P = display::DisplayTween::Property;
  auto timeline = TimeLineCustom::create(mCardStr, {}, nullptr);
  const auto self = std::static_pointer_cast<display::DisplayObject>(shared_from_this());
  auto fade = [&](double alpha) {
    return display::DisplayTween::to(display::DisplayTween::create(self, JUMP_FADE), *this, P::ALPHA, alpha);
  };
  // The first step waits out the delay.
  if (how == CardMove::FADE) timeline->add(fade(0)->delay(delay));
  // Only a SLIDE takes time. With a duration of 0 the same tween puts the card in place at one
  // stroke, which for FADE happens while the alpha is 0.
  auto move = display::DisplayTween::create(self, how == CardMove::SLIDE ? time : 0, ease);
  display::DisplayTween::to(move, *this, P::X, mNextX);
  display::DisplayTween::to(move, *this, P::Y, mNextY);
  display::DisplayTween::to(move, *this, P::ROTATION, mNextRotation);
  display::DisplayTween::to(move, *this, P::SCALE_X, mNextScaleX);
  display::DisplayTween::to(move, *this, P::SCALE_Y, mNextScaleY);
  // A FADE has already spent the delay on its fade out, so adding it here would wait twice.
  if (how != CardMove::FADE) move->delay(delay);
  timeline->add(move);
  if (how == CardMove::FADE) timeline->add(fade(1));
  return timeline;
}

std::shared_ptr<TimeLineCustom> CardView::getMoveTimelineFromCardAnimationParam(const CardAnimationParam& param,
                                                                                double time, double delay,
                                                                                tween::EaseFn ease, CardMove how) {
  // The card jumps to the start during this call, even when a delay holds the movement back. The
  // mNext values are overwritten and stay so afterwards.
  setPosition(param.mFromPosition.x, param.mFromPosition.y);
  setScaleX(param.mFromScaleX);
  setScaleY(param.mFromScaleY);
  setRotation(param.mFromRotation);
  mNextX = param.mToPosition.x;
  mNextY = param.mToPosition.y;
  mNextScaleX = param.mToScaleX;
  mNextScaleY = param.mToScaleY;
  mNextRotation = param.mToRotation;
  return getMoveTimeline(time, delay, ease, how);
}

// One object for the whole program, made on first use without createView. It has no images, so
// shownImage gives null for it, and passes from several players all refer to this same card.
const std::shared_ptr<CardView>& CardView::getPathCard() {
  static const std::shared_ptr<CardView> pass = [] {
    auto card = std::make_shared<CardView>();
    card->mCardStr = PATH_CARD_STR;
    card->setName(PATH_CARD_STR);
    card->setVisible(false);
    return card;
  }();
  return pass;
}

}  // namespace poker
