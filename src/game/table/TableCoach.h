#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/CoachView.h"
#include "playingcards/DrawOdds.h"

namespace platform {
class SlicedWork;
}

namespace poker {

class EngineClient;
class PlayerView;

// The draw coach at the human's exchange (the Extra option "coach"): works out
// every hold's odds off the frame, in slices, shows the best holds on the
// coach view, and after the draw how the human's hold compared, counting in
// the Extra store the holds that matched the best. A result that comes after
// the human has acted is dropped.
class TableCoach {
 public:
  // A slice: a few milliseconds of work on this machine.
  static constexpr std::uint64_t DRAWS_PER_SLICE = 200000;
  static constexpr int DEALS_PER_SLICE = 300;
  // How often the table looks for the result: once a frame at 30 frames a second.
  static constexpr std::int64_t POLL_MS = 33;
  static constexpr std::int64_t VERDICT_MS = 2000;
  // The holds the strip names: the best and the next two.
  static constexpr std::size_t SHOWN_HOLDS = 3;

  enum class Phase {
    IDLE,
    // The odds are being worked out for the open turn.
    WORKING,
    // The advice is on the strip.
    READY,
    // The human exchanged with the advice in: the verdict follows the draw.
    ACTED,
  };

  TableCoach(EngineClient& client, CoachView& view);
  ~TableCoach();
  TableCoach(const TableCoach&) = delete;
  TableCoach& operator=(const TableCoach&) = delete;

  // Off drops whatever runs and hides the view.
  void setOn(bool on);
  [[nodiscard]] bool isOn() const { return mOn; }
  // The human's exchange turn is open (again, after a return to the table: the work goes on).
  void turnOpened(PlayerView& human);
  // The human's selection of cards to give away changed: the bars follow it.
  void selectionChanged(const std::vector<std::string>& given);
  void stripTouched();
  // The human's exchange: the cards given away joined by blanks, "all", or empty to keep all.
  void acted(const std::string& given);
  // The human's draw has been shown: the verdict for a moment, and the count.
  void drawShown(PlayerView& human);
  void relayout(PlayerView* human);
  void reset();

  [[nodiscard]] Phase phase() const { return mPhase; }
  // The holds once worked out (in mask order), else nothing.
  [[nodiscard]] const std::vector<DrawOdds::Hold>* holds() const;
  // The best hold first, then the next ones, by share (mask order among equals).
  [[nodiscard]] std::vector<unsigned> ranking() const;

 private:
  void poll();
  void drop();
  void showAdvice();
  void showBars();
  [[nodiscard]] unsigned maskKeeping(const std::string& given) const;
  [[nodiscard]] std::vector<std::string> keptCards(unsigned mask) const;

  EngineClient& mClient;
  CoachView& mView;
  bool mOn = false;
  Phase mPhase = Phase::IDLE;
  PlayerView* mHuman = nullptr;
  // The hand the work is for, in hand order.
  std::vector<std::string> mCards;
  std::unique_ptr<DrawOdds::Estimate> mEstimate;
  std::unique_ptr<platform::SlicedWork> mWork;
  std::uint64_t mPollTimer = 0;
  std::uint64_t mVerdictTimer = 0;
  // The cards selected to give away now, and whether the bars are asked for.
  std::vector<std::string> mGiven;
  bool mBarsWanted = false;
  std::optional<unsigned> mKept;
};

}  // namespace poker
