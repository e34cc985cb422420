#include "playingcards/history/HandReplay.h"

#include <algorithm>
#include <exception>

#include "Translate.h"
#include "playingcards/PokerHand.h"

namespace poker {

namespace {

using Json = nlohmann::json;

std::vector<std::string> cardList(const Json& cards) {
  std::vector<std::string> out;
  if (!cards.is_array()) return out;
  for (const auto& c : cards) {
    if (c.is_string()) out.push_back(c.get<std::string>());
  }
  return out;
}

std::int64_t number(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::string actionLine(const std::string& name, const std::string& act, std::int64_t amount, std::int64_t count) {
  if (act == "ante") return _("{0}: アンティ {1}", name, amount);
  if (act == "check") return _("{0}: チェック", name);
  if (act == "call") return _("{0}: コール {1}", name, amount);
  if (act == "bet") return _("{0}: ベット {1}", name, amount);
  if (act == "raise") return _("{0}: レイズ {1}", name, amount);
  if (act == "fold") return _("{0}: フォールド", name);
  if (act == "draw") return count == 0 ? _("{0}: 交換なし", name) : _n("{0}: {1}枚交換", count, name, count);
  return name + ": " + act;
}

}  // namespace

std::vector<ReplayStep> HandReplay::steps(const Json& round) {
  std::vector<ReplayStep> out;
  try {
    const Json& seats = round.at("seats");
    const std::size_t n = seats.size();
    if (n == 0) return out;
    ReplayStep step;
    step.money.resize(n);
    step.folded.assign(n, false);
    step.cards.resize(n);
    std::vector<std::string> names(n);
    for (std::size_t i = 0; i < n; ++i) {
      step.money[i] = number(seats[i], "money");
      names[i] = seats[i].value("name", std::string());
      step.cards[i] = cardList(seats[i].value("dealt", Json::array()));
    }
    step.line = _("カードが配られました");
    out.push_back(step);

    std::int64_t street = -1;
    std::int64_t betTotal = 0;
    std::vector<std::int64_t> seatBet(n, 0);
    for (const Json& action : round.at("actions")) {
      const auto seat = static_cast<std::size_t>(number(action, "seat"));
      if (seat >= n) break;
      const std::string act = action.value("act", std::string());
      if (const std::int64_t s = number(action, "street"); s != street) {
        street = s;
        betTotal = 0;
        std::fill(seatBet.begin(), seatBet.end(), 0);
      }
      std::int64_t amount = number(action, "amount");
      std::int64_t paid = 0;
      if (act == "ante") {
        paid = amount;
      } else if (act == "check" || act == "call") {
        paid = betTotal - seatBet[seat];
        seatBet[seat] = betTotal;
        amount = paid;
      } else if (act == "bet" || act == "raise") {
        betTotal += amount;
        paid = betTotal - seatBet[seat];
        seatBet[seat] = betTotal;
      } else if (act == "fold") {
        step.folded[seat] = true;
      } else if (act == "draw") {
        std::vector<std::string>& hand = step.cards[seat];
        const auto gone = cardList(action.value("out", Json::array()));
        const auto drawn = cardList(action.value("in", Json::array()));
        for (std::size_t i = 0; i < gone.size() && i < drawn.size(); ++i)
          std::replace(hand.begin(), hand.end(), gone[i], drawn[i]);
      }
      step.money[seat] -= paid;
      step.pot += paid;
      step.seat = static_cast<std::int32_t>(seat);
      step.line = actionLine(names[seat], act, amount, number(action, "count"));
      out.push_back(step);
    }

    for (const Json& shown : round.value("showdown", Json::array())) {
      const auto seat = static_cast<std::size_t>(number(shown, "seat"));
      if (seat >= n) break;
      step.cards[seat] = cardList(shown.value("cards", Json::array()));
      step.seat = static_cast<std::int32_t>(seat);
      step.line = _("{0}: 手札は{1}", names[seat],
                    PokerHand::getHandRankName(static_cast<std::int32_t>(number(shown, "rank"))));
      out.push_back(step);
    }

    const Json winners = round.value("winners", Json::array());
    if (!winners.empty()) {
      // The remainder of an uneven split goes to nobody, as at the table.
      const std::int64_t share = step.pot / static_cast<std::int64_t>(winners.size());
      for (const Json& winner : winners) {
        const auto seat = winner.is_number_integer() ? winner.get<std::size_t>() : n;
        if (seat >= n) break;
        step.money[seat] += share;
        step.seat = static_cast<std::int32_t>(seat);
        step.line = _("{0}: {1}を獲得", names[seat], share);
        out.push_back(step);
      }
      out.back().pot = 0;
    }
  } catch (const std::exception&) {
    // A damaged round shows what could be read.
  }
  return out;
}

std::vector<std::int64_t> HandReplay::endMoney(const Json& round) {
  const auto all = steps(round);
  return all.empty() ? std::vector<std::int64_t>{} : all.back().money;
}

}  // namespace poker
