#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "playingcards/PokerHand.h"

namespace poker {

class PlayerView;
struct TableEvents;
struct TableStage;

// The draw coach's strip above the human's fan: "working it out" while the
// odds are being worked out, then the best hold (its cards outlined where
// they would rise, not selected) with its share of the pot and the next two
// holds; a touch on it raises onCoachStrip. Above it, on request, the
// category odds of one hold as bars; after the draw, how the human's hold
// compared, for a moment.
class CoachView {
 public:
  static constexpr double MIN_WIDTH = 120;
  static constexpr double FONT_SIZE = 11;
  static constexpr double SMALL_FONT_SIZE = 9;
  static constexpr double PADDING = 4;
  static constexpr double GAP = 2;
  static constexpr double BACK_ALPHA = 0.6;
  static constexpr double BARS_ALPHA = 1;
  static constexpr std::uint32_t OUTLINE_COLOR = 0x7FE0FF;
  static constexpr double OUTLINE_WIDTH = 1.5;
  static constexpr double BAR_WIDTH = 56;
  static constexpr double BAR_HEIGHT = 6;
  static constexpr std::uint32_t BAR_COLOR = 0x7FE0FF;
  // A category shows among the bars from this probability up.
  static constexpr double BAR_FLOOR = 0.001;
  // The bars shrink no further than this to stay clear of the texts above them.
  static constexpr double MIN_BARS_SCALE = 0.8;

  // One hold as the strip names it.
  struct Hold {
    // The cards kept, in the card notation, in hand order.
    std::vector<std::string> keep;
    double share = 0;
    // Within two standard errors of the best.
    bool tie = false;
  };

  CoachView(const TableStage& stage, const TableEvents& events);
  ~CoachView();
  CoachView(const CoachView&) = delete;
  CoachView& operator=(const CoachView&) = delete;

  void showWorking(PlayerView& human);
  // `ranked`: the best hold first, then the next ones.
  void showAdvice(PlayerView& human, const std::vector<Hold>& ranked);
  // The probability of each category (index 1-12) for the hold keeping `keep`.
  void showBars(const std::vector<std::string>& keep,
                const std::array<double, PokerHand::HAND_RANK_COUNT>& probabilities);
  void hideBars();
  [[nodiscard]] bool barsShown() const;
  // After the draw: the human's hold against the best, or "Best hold" when it was among the ties.
  void showVerdict(PlayerView& human, double yours, double best, bool matched);
  // Strip, bars and outlines go.
  void hide();
  // Everything shown moves with the seat after a new layout or a reordered fan.
  void relayout(PlayerView& human);

  [[nodiscard]] bool stripShown() const;
  [[nodiscard]] const display::TextField& mainText() const { return *mMainText; }
  [[nodiscard]] const display::TextField& nextText() const { return *mNextText; }

  // A card as the strip writes it: rank and suit symbol, "Jk" for a joker.
  [[nodiscard]] static std::string cardLabel(const std::string& card);
  // The kept cards, or the words of the buttons that keep all or none.
  [[nodiscard]] static std::string holdLabel(const std::vector<std::string>& keep);

 private:
  void showStrip(PlayerView& human, const std::string& main, const std::string& next);
  void placeStrip(PlayerView& human);
  void placeBars();
  void outline(PlayerView& human, const std::vector<std::string>& keep);
  void clearOutlines();

  const TableStage& mStage;
  const TableEvents& mEvents;
  std::shared_ptr<display::Sprite> mStrip;
  std::shared_ptr<display::Quad> mStripBack;
  std::shared_ptr<display::TextField> mMainText;
  std::shared_ptr<display::TextField> mNextText;
  std::shared_ptr<display::Sprite> mBars;
  std::shared_ptr<display::Quad> mBarsBack;
  std::vector<std::string> mOutlined;
  std::vector<std::shared_ptr<display::Sprite>> mOutlines;
};

}  // namespace poker
