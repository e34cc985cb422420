#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display/Filter.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "game/view/CardAnimationParam.h"
#include "game/view/Motion.h"
#include "tween/Ease.h"

namespace display {
class AssetManager;
}  // namespace display

namespace poker {

class TimeLineCustom;

// One physical card on the table, made once per table scene and moved
// between the stock, the seats and the game layer. Exactly one of its four
// pictures shows: face or back, each plain or grayed.
class CardView : public display::Sprite {
 public:
  static constexpr const char* PATH_CARD_STR = "pass";
  static constexpr double CARD_WIDTH = 60;
  static constexpr double CARD_HEIGHT = 90;
  static constexpr const char* BACK_NAME = "B02";
  static constexpr const char* GRAY_SUFFIX = "GRAY";
  static constexpr const char* TEXTURE_SUFFIX = "MC";

  CardView();
  ~CardView() override;

  // Builds the four pictures for the card string from `pictures` (none
  // without it) and turns it face down.
  void createView(const std::string& cardStr, const display::AssetManager* pictures);
  // The pictures are looked up as "<card>MC" followed by the mark of the card
  // set the main store holds ("" for the plain deck); a set with large
  // indices has larger corners.
  static void setPictureSet(std::string mark, bool bigIndex);
  [[nodiscard]] static const std::string& pictureMark();
  // The rank index in a card's top-left corner (rank and suit), as a part of its face.
  struct IndexShare {
    double width, height;
  };
  [[nodiscard]] static IndexShare indexShare();
  // Takes the four pictures from `pictures` again (after the set changed).
  void refreshPictures(const display::AssetManager* pictures);
  // Turns the card over at once; the animation arguments have no effect.
  void setFaceUp(bool val, bool animate = false, double time = 0.2, double delay = 0);
  [[nodiscard]] bool getFaceUp() const { return mIsFaceUp; }
  void setGlay(bool val);
  [[nodiscard]] bool isGray() const { return mIsGray; }
  void setHighlight(bool val);
  [[nodiscard]] bool isHighlight() const { return filter() != nullptr; }
  [[nodiscard]] bool isJoker() const { return !mCardStr.empty() && mCardStr[0] == 'J'; }
  [[nodiscard]] bool isPassCard() const { return mCardStr == PATH_CARD_STR; }
  void reset();
  [[nodiscard]] double getOrigScaleX() const { return mOrigScaleX; }
  [[nodiscard]] double getOrigScaleY() const { return mOrigScaleY; }

  // A timeline with one tween of position, rotation and scale to the mNext
  // values; as a FADE or JUMP the card is put there instead (FADE: between a
  // fade out and in of JUMP_FADE each), whatever `time` says.
  [[nodiscard]] std::shared_ptr<TimeLineCustom> getMoveTimeline(double time, double delay = 0,
                                                                tween::EaseFn ease = tween::Ease::quadOut,
                                                                CardMove how = CardMove::SLIDE);
  // Puts the card at the parameter's start at once and moves it to its end.
  [[nodiscard]] std::shared_ptr<TimeLineCustom> getMoveTimelineFromCardAnimationParam(
      const CardAnimationParam& param, double time, double delay = 0, tween::EaseFn ease = tween::Ease::quadOut,
      CardMove how = CardMove::SLIDE);
  static constexpr double JUMP_FADE = 0.05;

  // The one invisible pass card.
  [[nodiscard]] static const std::shared_ptr<CardView>& getPathCard();

  // The picture shown now (for diagnostics and tests).
  [[nodiscard]] const std::shared_ptr<display::Image>& shownImage() const;

  [[nodiscard]] std::string typeName() const override { return "CardView"; }

  std::string mCardStr;
  double mNextX = 0;
  double mNextY = 0;
  double mNextRotation = 0;
  double mNextScaleX = 1;
  double mNextScaleY = 1;
  double mUnSelectedX = 0;
  double mUnSelectedY = 0;
  double mSelectedX = 0;
  double mSelectedY = 0;
  std::optional<std::string> mJokerBehaveCardStr;

 private:
  void updateImages();
  [[nodiscard]] std::string pictureName() const;

  std::shared_ptr<display::Image> mFace;
  std::shared_ptr<display::Image> mBack;
  std::shared_ptr<display::Image> mFaceGray;
  std::shared_ptr<display::Image> mBackGray;
  bool mIsFaceUp = false;
  bool mIsGray = false;
  double mOrigScaleX = 1;
  double mOrigScaleY = 1;
};

}  // namespace poker
