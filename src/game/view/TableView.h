#pragma once

#include <string>
#include <vector>

namespace poker {

class CardViewManager;
class PlayerViewManager;
struct TableAids;
struct TableEvents;
struct TableStage;

// The table as the animation steps of a reply's timeline see it: the seats
// (with the pot and the round label), the cards, the stage the buttons and
// titles go on, the events a button of a step raises, and the three points
// of a timeline the director wants to hear about.
class TableView {
 public:
  virtual ~TableView() = default;

  [[nodiscard]] virtual PlayerViewManager& seats() const = 0;
  [[nodiscard]] virtual CardViewManager& cards() const = 0;
  [[nodiscard]] virtual const TableStage& stage() const = 0;
  [[nodiscard]] virtual const TableEvents& events() const = 0;
  // The aids switched on, as of the last settings change.
  [[nodiscard]] virtual const TableAids& aids() const = 0;
  // The showdown in words (the winner's hand and why it beats the best losing
  // one), fetched when the round ended and that aid is on; else empty.
  [[nodiscard]] virtual const std::string& showdownWords() const = 0;
  // The winner's cards that decide it, outlined with the banner.
  [[nodiscard]] virtual const std::vector<std::string>& showdownCards() const = 0;

  // A move has been shown: the human who folded may skip the rest of the round.
  virtual void moveShown() = 0;
  // The showdown has turned the cards: a skip ends here.
  virtual void showdown() = 0;
  // The game's result is about to show.
  virtual void gameOver() = 0;
};

}  // namespace poker
