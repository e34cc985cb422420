/*
 * Rebuilds a recorded round as a list of table snapshots. One running ReplayStep is changed by
 * each event and copied into the output, so each snapshot carries everything before it. steps()
 * must deal first, because that sizes the per-seat lists the other methods index; then come the
 * actions, the showdown and the payouts. The recorded "paid", "payouts" and "end" values are not
 * read: payments are worked out from the bets, which keeps endMoney independent of them.
 */
#include "playingcards/history/HandReplay.h"

#include <algorithm>
#include <exception>

#include "Translate.h"
#include "playingcards/PokerHand.h"
#include "playingcards/history/ActionWords.h"

namespace poker {

namespace {

using Json = nlohmann::json;

std::vector<std::string> cardList(const Json& cards) {
  std::vector<std::string> out;
  // A value that is not an array gives no cards, and entries that are not strings are skipped.
  if (!cards.is_array()) return out;
  for (const auto& c : cards) {
    if (c.is_string()) out.push_back(c.get<std::string>());
  }
  return out;
}

std::int64_t number(const Json& object, const char* key) {
  const auto it = object.find(key);
  // A missing key, a fraction or a string reads as 0 instead of throwing.
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Plays a round's record forward, one step per event, each step the table after it.
struct Replayer {
  std::vector<ReplayStep> out;
  ReplayStep step;
  std::vector<std::string> names;
  std::int64_t human = -1;
  std::int64_t street = -1;
  // The total a seat must have put in this street to stay level; seatBet holds what each one has
  // put in so far.
  std::int64_t betTotal = 0;
  std::vector<std::int64_t> seatBet;

  [[nodiscard]] bool isHuman(std::size_t seat) const { return static_cast<std::int64_t>(seat) == human; }

  void deal(const Json& seats, std::int64_t humanSeat) {
    human = humanSeat;
    const std::size_t n = seats.size();
    step.money.resize(n);
    step.folded.assign(n, false);
    step.cards.resize(n);
    names.resize(n);
    seatBet.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      step.money[i] = number(seats[i], "money");
      // value() throws when the seat is not an object; steps() catches that.
      names[i] = seats[i].value("name", std::string());
      // Only the human's seat is recorded with "dealt", so the other hands start empty.
      step.cards[i] = cardList(seats[i].value("dealt", Json::array()));
    }
    step.line = _("カードが配られました");
    out.push_back(step);
  }

  // False at a seat the table does not have: the rest is not read.
  bool act(const Json& action) {
    // A negative seat becomes a huge unsigned number and fails the range check below.
    const auto seat = static_cast<std::size_t>(number(action, "seat"));
    if (seat >= names.size()) return false;
    const std::string act = action.value("act", std::string());
    // Bets count per street. As street starts at -1, the first action recorded with street 0 or
    // higher also passes here.
    if (const std::int64_t s = number(action, "street"); s != street) {
      street = s;
      betTotal = 0;
      std::fill(seatBet.begin(), seatBet.end(), 0);
    }
    std::int64_t amount = number(action, "amount");
    std::int64_t paid = 0;
    if (act == "ante") {
      // An ante goes to the pot but not into seatBet, so it does not count towards matching a bet.
      paid = amount;
    } else if (act == "check" || act == "call") {
      // After a bet of 100 and a raise of 200 the total is 300, so the first bettor's call pays
      // 300 - 100 = 200. A check with nothing to match pays 0.
      paid = betTotal - seatBet[seat];
      seatBet[seat] = betTotal;
      amount = paid;
    } else if (act == "bet" || act == "raise") {
      // The amount is what is added on top of the bet to match: raising 200 over 100 makes the
      // total 300, and a seat with nothing in yet pays all 300.
      betTotal += amount;
      paid = betTotal - seatBet[seat];
      seatBet[seat] = betTotal;
    } else if (act == "fold") {
      step.folded[seat] = true;
    } else if (act == "draw") {
      std::vector<std::string>& hand = step.cards[seat];
      const auto gone = cardList(action.value("out", Json::array()));
      const auto drawn = cardList(action.value("in", Json::array()));
      // Each card is swapped in its place, keeping the hand's order. An opponent's draw has no
      // lists, so its hand stays as it was.
      for (std::size_t i = 0; i < gone.size() && i < drawn.size(); ++i)
        std::replace(hand.begin(), hand.end(), gone[i], drawn[i]);
    }
    step.money[seat] -= paid;
    step.pot += paid;
    step.seat = static_cast<std::int32_t>(seat);
    step.line = ActionWords::action(names[seat], isHuman(seat), act, amount, number(action, "count"));
    out.push_back(step);
    return true;
  }

  bool show(const Json& shown) {
    const auto seat = static_cast<std::size_t>(number(shown, "seat"));
    if (seat >= names.size()) return false;
    // For an opponent this is where the cards first become known.
    step.cards[seat] = cardList(shown.value("cards", Json::array()));
    step.seat = static_cast<std::int32_t>(seat);
    step.line = ActionWords::shows(names[seat], isHuman(seat),
                                   PokerHand::getHandRankName(static_cast<std::int32_t>(number(shown, "rank"))));
    out.push_back(step);
    return true;
  }

  void pay(const Json& winners) {
    if (winners.empty()) return;
    // The remainder of an uneven split goes to nobody, as at the table.
    const std::int64_t share = step.pot / static_cast<std::int64_t>(winners.size());
    for (const Json& winner : winners) {
      const auto seat = winner.is_number_integer() ? winner.get<std::size_t>() : names.size();
      if (seat >= names.size()) break;
      // The share is a whole-number division: a pot of 100 among three winners pays 33 each.
      step.money[seat] += share;
      step.seat = static_cast<std::int32_t>(seat);
      step.line = ActionWords::wins(names[seat], isHuman(seat), share);
      out.push_back(step);
    }
    // The pot stays on view while the winners are paid one by one and is emptied in the last step
    // only. deal has already added a step, so out is not empty here.
    out.back().pot = 0;
  }
};

}  // namespace

std::vector<ReplayStep> HandReplay::steps(const Json& round) {
  Replayer r;
  try {
    const Json& seats = round.at("seats");
    if (seats.empty()) return r.out;
    // -1 matches no seat, so without a recorded human every line is in the third person.
    r.deal(seats, round.contains("human") ? number(round, "human") : -1);
    for (const Json& action : round.at("actions"))
      if (!r.act(action)) break;
    for (const Json& shown : round.value("showdown", Json::array()))
      if (!r.show(shown)) break;
    r.pay(round.value("winners", Json::array()));
  } catch (const std::exception&) {
    // A damaged round shows what could be read.
  }
  // A member of a local is not moved on return by itself; without std::move the whole list would
  // be copied.
  return std::move(r.out);
}

std::vector<std::int64_t> HandReplay::endMoney(const Json& round) {
  const auto all = steps(round);
  // Every step is built, wording included, just to take the money of the last.
  return all.empty() ? std::vector<std::int64_t>{} : all.back().money;
}

}  // namespace poker
