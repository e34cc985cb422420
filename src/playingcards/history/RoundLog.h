#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace poker {

class JsonCmd;
struct RecvDataSubPlayerInfo;

// The round in play in words, one line a move, read from the engine's replies
// as the table plays them: the ante, every bet, call, raise, fold and draw,
// and at the end the hands shown and who won. The wording is ActionWords'.
class RoundLog {
 public:
  // A reply of the round. A new round, or a game loaded in the middle of one
  // (whose earlier moves are unknown), starts the log anew; an ante, a
  // betting action or an exchange adds its line. False when nothing was added.
  bool add(const JsonCmd& reply);
  // The end of the round from the reply that ended it: the hands shown (when
  // two or more seats are left) and each winner's share. Once a round.
  bool end(const JsonCmd& reply);
  // A line of the caller's own (the showdown explained).
  void note(std::string line) { mLines.push_back(std::move(line)); }
  void clear();

  [[nodiscard]] const std::vector<std::string>& lines() const { return mLines; }

 private:
  struct Seat {
    std::string name;
    bool human = false;
    bool folded = false;
    // What the seat has put in during this betting round.
    std::int64_t stake = 0;
  };
  void begin(const std::vector<RecvDataSubPlayerInfo>& players);
  [[nodiscard]] Seat* seat(std::int32_t id);
  void newBettingRound();

  std::vector<Seat> mSeats;
  // The bet to match in this betting round.
  std::int64_t mTableBet = 0;
  // An exchange came since the last bet: the next bet opens a betting round.
  bool mDrawn = true;
  bool mEnded = false;
  std::vector<std::string> mLines;
};

}  // namespace poker
