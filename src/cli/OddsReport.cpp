/*
 * Checks the options, turns the card text into a hand and prints one entry for each hold that the
 * odds code returns, as JSON or as a tab-separated table. The exact counts are always computed;
 * the pot share is simulated only when a number of opponents is given, and is written into the
 * same entries. Bad input is reported on the error stream with exit code 2 before any odds are
 * computed.
 */
#include "cli/OddsReport.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/CardManager.h"
#include "playingcards/DrawOdds.h"

namespace poker {

namespace {

// The five cards of the text, or nothing with the reason in `error`.
std::optional<CardList> readHand(const std::string& text, std::int64_t jokers, std::string& error) {
  // Holds both jokers whatever the option says, so that a joker outside the chosen deck gets its
  // own message instead of "is no card".
  CardList deck;
  for (std::int32_t suit = Card::CARD_SUIT_SPADE; suit <= Card::CARD_SUIT_CLUB; ++suit)
    for (std::int32_t number = 1; number <= 13; ++number)
      deck.push_back(Card::create(number, suit));
  for (std::int32_t joker = 1; joker <= OddsReport::JOKERS_MAX; ++joker)
    deck.push_back(Card::create(joker, Card::CARD_SUIT_JOKER));
  CardList hand;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const CardPtr card = word.size() == 3 ? CardManager::findCardFromString(word, deck) : nullptr;
    if (!card) {
      error = "\"" + word + "\" is no card (S01-S13, H01-H13, D01-D13, C01-C13, J01, J02)";
      return std::nullopt;
    }
    // Jokers are numbered from 1: with one joker in the deck, number 1 passes and number 2 is
    // refused.
    if (card->isJoker() && card->mNumber > jokers) {
      error =
          word + " is not in a deck of " + std::to_string(jokers) + " joker" + (jokers == 1 ? "" : "s") + " (--jokers)";
      return std::nullopt;
    }
    // Compares pointers and not faces, which relies on the lookup returning the deck's own entry
    // each time a word is repeated.
    for (const CardPtr& held : hand)
      if (held == card) {
        error = word + " is given twice";
        return std::nullopt;
      }
    hand.push_back(card);
  }
  if (hand.size() != static_cast<std::size_t>(PokerHand::CARDS_LENGTH)) {
    error = "--odds needs five cards, not " + std::to_string(hand.size());
    return std::nullopt;
  }
  return hand;
}

std::string cardsText(const CardList& cards) {
  std::string text;
  for (const CardPtr& card : cards) {
    if (!text.empty()) text += ' ';
    text += card->print();
  }
  // The dash keeps the table column filled for a hold that keeps no card.
  return text.empty() ? "-" : text;
}

}  // namespace

int OddsReport::run(const Options& options, std::ostream& out, std::ostream& err) {
  // The range checks come first because the casts to int further down rely on them, and readHand()
  // needs a valid joker count for its message.
  if (options.jokers < 0 || options.jokers > JOKERS_MAX) {
    err << "poker-cli: --jokers needs 0, 1 or 2\n";
    return 2;
  }
  if (options.opponents && (*options.opponents < OPPONENTS_MIN || *options.opponents > OPPONENTS_MAX)) {
    err << "poker-cli: --opponents needs a number from " << OPPONENTS_MIN << " to " << OPPONENTS_MAX << '\n';
    return 2;
  }
  if (options.samples < 1 || options.samples > SAMPLES_MAX) {
    err << "poker-cli: --samples needs a number from 1 to " << SAMPLES_MAX << '\n';
    return 2;
  }
  std::string error;
  const auto hand = readHand(options.cards, options.jokers, error);
  if (!hand) {
    err << "poker-cli: " << error << '\n';
    return 2;
  }
  const CardList unseen = DrawOdds::unseenCards(*hand, static_cast<int>(options.jokers));
  auto holds = DrawOdds::exactOdds(*hand, unseen);
  // Fills share, standardError and tie in the existing entries, so these are printed only under
  // the same condition. A negative seed wraps to a large unsigned one: -1 becomes 2^64 - 1.
  if (options.opponents)
    DrawOdds::estimateShares(holds, *hand, unseen, static_cast<int>(*options.opponents),
                             static_cast<int>(options.samples), static_cast<std::uint64_t>(options.seed));

  if (options.json) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& hold : holds) {
      nlohmann::json counts = nlohmann::json::object();
      for (std::int32_t c = PokerHand::HAND_RANK_HIGH_CARD; c < PokerHand::HAND_RANK_COUNT; ++c)
        counts[std::to_string(c)] = hold.counts[static_cast<std::size_t>(c)];
      // Each entry has the same keys with or without opponents; without them the last three values
      // are null.
      list.push_back({{"mask", hold.mask},
                      {"keep", Card::getCardStringArray(hold.keep)},
                      {"draws", hold.draws},
                      {"counts", std::move(counts)},
                      {"share", options.opponents ? nlohmann::json(hold.share) : nlohmann::json()},
                      {"stderr", options.opponents ? nlohmann::json(hold.standardError) : nlohmann::json()},
                      {"tie", options.opponents ? nlohmann::json(hold.tie) : nlohmann::json()}});
    }
    out << nlohmann::json{{"unseen", unseen.size()}, {"holds", std::move(list)}}.dump() << '\n';
    return 0;
  }

  out << "unseen " << unseen.size() << " cards";
  if (options.opponents)
    out << "; pot share against " << *options.opponents << " opponent" << (*options.opponents == 1 ? "" : "s")
        << " from " << options.samples << " samples, seed " << options.seed
        << " (* best, ~ within two standard errors)";
  out << "\nmask\tkeep\tdraws";
  for (std::int32_t c = PokerHand::HAND_RANK_HIGH_CARD; c < PokerHand::HAND_RANK_COUNT; ++c)
    out << '\t' << c;
  if (options.opponents) out << "\tshare\tstderr";
  out << '\n';
  // Starts below any share, since a share can be 0.
  double best = -1;
  for (const auto& hold : holds)
    best = std::max(best, hold.share);
  for (const auto& hold : holds) {
    out << hold.mask << '\t' << cardsText(hold.keep) << '\t' << hold.draws;
    for (std::int32_t c = PokerHand::HAND_RANK_HIGH_CARD; c < PokerHand::HAND_RANK_COUNT; ++c)
      out << '\t' << hold.counts[static_cast<std::size_t>(c)];
    if (options.opponents) {
      // The fixed format with four digits also covers the standard error, until defaultfloat ends
      // it: 0.25318 prints as 0.2532.
      out << '\t' << std::fixed << std::setprecision(4) << hold.share << '\t' << hold.standardError
          << std::defaultfloat;
      // Exact comparison works here because best is a copy of one of these values. Holds that
      // share the highest value all get the star, and the star takes precedence over the tie mark.
      if (hold.share == best) {
        out << "\t*";
      } else if (hold.tie) {
        out << "\t~";
      }
    }
    out << '\n';
  }
  return 0;
}

}  // namespace poker
