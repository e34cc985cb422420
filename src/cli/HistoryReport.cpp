/*
 * Reads the recorded rounds and writes them as one JSON object or as readable text. For text, each
 * round is replayed into steps that carry a line and the money of the seats, and these are matched
 * by position with the actions and showdown hands in the record. An empty or reset history is
 * reported in the output and still ends with exit code 0.
 */
#include "cli/HistoryReport.h"

#include <ostream>
#include <string>

#include "Translate.h"
#include "playingcards/history/HandHistory.h"
#include "playingcards/history/HandReplay.h"
#include "playingcards/setting/Extra.h"

namespace poker {

namespace {

using Json = nlohmann::json;

// Entries that are not strings are skipped, so the separator depends on the text so far and not on
// the index: ["S01", null, "H05"] gives "[S01 H05]".
std::string cardsText(const Json& cards) {
  std::string out = "[";
  for (const auto& card : cards) {
    if (!card.is_string()) continue;
    if (out.size() > 1) out += ' ';
    out += card.get<std::string>();
  }
  return out + "]";
}

// Seats count from 0 in the record and from 1 in the text.
std::string seatLabel(std::int64_t seat) {
  return "Seat " + std::to_string(seat + 1) + ": ";
}

void printRound(const Json& round, std::ostream& out) {
  const std::vector<ReplayStep> steps = HandReplay::steps(round);
  // An empty result must stop here, because front() and back() below need at least one step.
  if (steps.empty()) {
    out << "(a round that cannot be read)\n\n";
    return;
  }
  const Json& seats = round["seats"];
  out << _("ゲーム{0} ラウンド{1}", round.value("game", 0), round.value("round", 0)) << " (ante "
      << round.value("ante", 0) << ", dealer: seat " << round.value("dealer", 0) + 1 << ")\n";
  for (std::size_t s = 0; s < seats.size(); ++s) {
    // A seat counts as human when the record holds its dealt cards.
    const bool human = seats[s].contains("dealt");
    out << seatLabel(static_cast<std::int64_t>(s)) << seats[s].value("name", std::string()) << ", "
        << (human ? "human" : "computer") << ", " << steps.front().money[s];
    if (human) out << ", dealt " << cardsText(seats[s]["dealt"]);
    out << '\n';
  }
  // Steps after the deal follow the actions, then the showdown hands, then the payouts.
  const Json& actions = round["actions"];
  const Json showdown = round.value("showdown", Json::array());
  // Step 0 is the deal, so step i belongs to event i - 1. With 6 actions and 2 showdown hands,
  // steps 1 to 6 use actions[0] to [5], steps 7 and 8 use showdown[0] and [1], and later ones
  // print only their line.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const ReplayStep& step = steps[i];
    out << seatLabel(step.seat) << step.line;
    const std::size_t a = i - 1;
    if (a < actions.size()) {
      if (actions[a].contains("out"))
        out << ' ' << cardsText(actions[a]["out"]) << " -> " << cardsText(actions[a]["in"]);
    } else if (a - actions.size() < showdown.size()) {
      out << ' ' << cardsText(showdown[a - actions.size()]["cards"]);
    }
    out << '\n';
  }
  if (round.value("cut", false)) out << "(the rest of this round was too long to keep)\n";
  for (std::size_t s = 0; s < seats.size(); ++s)
    out << seatLabel(static_cast<std::int64_t>(s)) << steps.front().money[s] << " -> " << steps.back().money[s] << '\n';
  out << '\n';
}

}  // namespace

int HistoryReport::run(bool json, std::ostream& out) {
  const RingRecord::Contents history = HandHistory::rounds().read();
  // Comes before the notices, so that the output stays one JSON object; a reset is told by its own
  // field.
  if (json) {
    out << Json{{"rounds", history.entries}, {"reset", history.reset}}.dump() << '\n';
    return 0;
  }
  if (history.reset)
    out << _("ハンド履歴の記録が壊れていたため、履歴をリセットしました。元のファイルは別名で残してあります") << "\n\n";
  if (history.entries.empty()) {
    out << _("記録されたラウンドはありません") << '\n';
    if (!Extra::i().isOn(Extra::HISTORY)) out << "(rounds are recorded while the option is on: setX history 1)\n";
    return 0;
  }
  for (const Json& round : history.entries)
    printRound(round, out);
  return 0;
}

}  // namespace poker
