/*
 * Puts evaluated hands into catalogue words and explains why one beats another. A card code holds
 * its rank above the low four bits and a suit value in them, where zero marks a joker. explain()
 * joins describe(), jokers() and beats(), while beats() and decidingCards() both ask
 * decidingPlace() for the first place that differs. Nothing is kept between calls.
 */
#include "playingcards/ShowdownWords.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "Translate.h"

namespace poker {

namespace {

using Codes = std::vector<std::int32_t>;

int rankOf(std::int32_t code) {
  return code >> 4;
}
bool isJokerCode(std::int32_t code) {
  return (code & 15) == 0;
}
int suitOf(std::int32_t code) {
  // Maps suit values 4 to 1 onto indexes 0 to 3, used as bit numbers and for Card::SUIT_UNI_CHARS.
  // For natural cards only: a joker's 0 would give 4.
  return 4 - (code & 15);
}

// Ranks 1 and 14 both read "A", and rank 0 has no symbol.
constexpr std::array<std::string_view, 15> RANK_SYMBOLS = {"",  "A", "2",  "3", "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K", "A"};

std::string symbol(int rank) {
  return rank >= 0 && rank < static_cast<int>(RANK_SYMBOLS.size()) ? std::string(RANK_SYMBOLS[rank]) : std::string();
}

// A rank's name in a context of the catalogue ("rank" one card, "ranks"
// several); without a translation, the symbol itself.
std::string rankName(int rank, std::string_view context) {
  const std::string sym = symbol(rank);
  std::string key(context);
  key += '\x04';
  key += sym;
  const std::string_view text = catalogueText(key);
  // An empty answer and the key handed back unchanged both mean no translation, so "rank\x04K"
  // falls back to "K" and the context is never shown.
  return text.empty() || text == key ? sym : std::string(text);
}
std::string one(int rank) {
  return rankName(rank, "rank");
}
std::string many(int rank) {
  return rankName(rank, "ranks");
}

// Adjusted code as the total rank holds it: a natural card's suit bits all set.
std::int32_t adjusted(std::int32_t code) {
  // Natural cards of one rank become equal whatever their suit, while a joker stays below them:
  // king codes 209 and 212 both become 223, a joker king stays 208.
  return isJokerCode(code) ? code : (code | 15);
}

// What a ranking place is in its category, as a catalogue id.
const char* roleOf(std::int32_t category, int place) {
  static constexpr std::array<const char*, 5> ORDINAL = {"1枚目", "2枚目", "3枚目", "4枚目", "5枚目"};
  static constexpr std::array<const char*, 3> KICKER = {"キッカー", "2番目のキッカー", "3番目のキッカー"};
  // place runs from 0 to 4 and the tables are read unchecked. The made group comes first, so a
  // kicker's index is place less the group's size: place 3 beside a pair is KICKER[1].
  switch (category) {
    case PokerHand::HAND_RANK_ONE_PAIR:
      return place < 2 ? "ペアの札" : KICKER[static_cast<std::size_t>(place - 2)];
    case PokerHand::HAND_RANK_TWO_PAIR:
      return place < 2 ? "上のペア" : (place < 4 ? "下のペア" : KICKER[0]);
    case PokerHand::HAND_RANK_THREE_OF_A_KIND:
      return place < 3 ? "3枚組" : KICKER[static_cast<std::size_t>(place - 3)];
    case PokerHand::HAND_RANK_FULL_HOUSE:
      return place < 3 ? "3枚組" : "ペアの札";
    case PokerHand::HAND_RANK_FOUR_OF_A_KIND:
      return place < 4 ? "4枚組" : KICKER[0];
    default:
      return ORDINAL[static_cast<std::size_t>(place)];
  }
}

// A place's card in words: its rank, "joker K" for a joker, "a joker" for
// one that plays no rank (in a flush).
std::string cardWords(std::int32_t code) {
  if (!isJokerCode(code)) return symbol(rankOf(code));
  return rankOf(code) == 0 ? _("ジョーカーの札") : _("ジョーカーの{0}", symbol(rankOf(code)));
}

}  // namespace

std::string ShowdownWords::describe(const PokerHand& hand, bool withKicker) {
  const Codes c = hand.getCardRanks();
  const std::int32_t category = hand.getHandRank();
  // The cases below read fixed places up to 4, so a hand without the full set of codes gets only
  // its plain name.
  if (c.size() != static_cast<std::size_t>(PokerHand::CARDS_LENGTH)) return hand.getHandName();
  const auto r = [&](std::size_t place) { return rankOf(c[place]); };
  std::string text;
  int kickerPlace = -1;
  switch (category) {
    case PokerHand::HAND_RANK_HIGH_CARD:
      text = _("{0}ハイ", one(r(0)));
      kickerPlace = 1;
      break;
    case PokerHand::HAND_RANK_ONE_PAIR:
      text = _("{0}のワンペア", many(r(0)));
      kickerPlace = 2;
      break;
    case PokerHand::HAND_RANK_TWO_PAIR:
      // Places 0 and 1 hold the upper pair, 2 and 3 the lower: ranks 13 13 5 5 14 give kings and
      // fives with an ace kicker.
      text = _("{0}と{1}のツーペア", many(r(0)), many(r(2)));
      kickerPlace = 4;
      break;
    case PokerHand::HAND_RANK_THREE_OF_A_KIND:
      text = _("{0}のスリーカード", many(r(0)));
      kickerPlace = 3;
      break;
    case PokerHand::HAND_RANK_STRAIGHT:
      text = _("{0}ハイのストレート", one(r(0)));
      break;
    case PokerHand::HAND_RANK_FLUSH:
      text = _("{0}ハイのフラッシュ", one(r(0)));
      break;
    case PokerHand::HAND_RANK_FULL_HOUSE:
      text = _("{0}と{1}のフルハウス", many(r(0)), many(r(3)));
      break;
    case PokerHand::HAND_RANK_FOUR_OF_A_KIND:
      text = _("{0}のフォーカード", many(r(0)));
      kickerPlace = 4;
      break;
    case PokerHand::HAND_RANK_ST_FLUSH:
      text = _("{0}ハイのストレートフラッシュ", one(r(0)));
      break;
    case PokerHand::HAND_RANK_FIVE_OF_A_KIND:
      text = _("{0}のファイブカード", many(r(0)));
      break;
    default:
      return hand.getHandName();
  }
  if (withKicker && kickerPlace >= 0) text += _("、キッカー{0}", one(r(static_cast<std::size_t>(kickerPlace))));
  return text;
}

std::vector<std::string> ShowdownWords::jokers(const PokerHand& hand) {
  const Codes c = hand.getCardRanks();
  std::vector<std::string> out;
  if (c.size() != static_cast<std::size_t>(PokerHand::CARDS_LENGTH)) return out;
  const std::int32_t category = hand.getHandRank();
  const bool oneSuit = category == PokerHand::HAND_RANK_FLUSH || category == PokerHand::HAND_RANK_ST_FLUSH ||
                       category == PokerHand::HAND_RANK_ROYAL_ST_FLUSH_WILD;
  int handSuit = 0;
  // In a one-suit hand every natural card has the same suit, so the last one seen will do; jokers
  // alone leave 0.
  for (const std::int32_t code : c)
    if (!isJokerCode(code)) handSuit = suitOf(code);
  // Suits already held at each rank, so that a joker stands for a card the hand lacks.
  std::array<unsigned, 15> held{};
  for (const std::int32_t code : c)
    if (!isJokerCode(code)) held[static_cast<std::size_t>(rankOf(code))] |= 1u << suitOf(code);
  for (const std::int32_t code : c) {
    if (!isJokerCode(code)) continue;
    const int rank = rankOf(code);
    // A flush joker is described by the hand's suit alone, so the rank and free-suit steps are
    // skipped.
    if (category == PokerHand::HAND_RANK_FLUSH) {
      out.push_back(_("ジョーカーは最下位の{0}", Card::SUIT_UNI_CHARS[static_cast<std::size_t>(handSuit)]));
      continue;
    }
    int suit = handSuit;
    if (!oneSuit) {
      unsigned& taken = held[static_cast<std::size_t>(rank)];
      suit = 0;
      // Takes the lowest free suit and marks it, so a second joker of this rank gets another. With
      // suits 0 and 2 held the mask is 5; the first joker takes 1, the mask becomes 7 and the next
      // takes 3. With none free, suit ends at 4 and only the rank is named.
      while (suit < 4 && ((taken >> suit) & 1u) != 0)
        ++suit;
      if (suit < 4) taken |= 1u << suit;
    }
    std::string card = symbol(rank);
    if (suit < 4) card += Card::SUIT_UNI_CHARS[static_cast<std::size_t>(suit)];
    out.push_back(_("ジョーカーは{0}", card));
  }
  return out;
}

int ShowdownWords::decidingPlace(const PokerHand& winner, const PokerHand& loser) {
  if (winner.getHandRank() != loser.getHandRank()) return -1;
  const Codes w = winner.getCardRanks();
  const Codes l = loser.getCardRanks();
  if (w.size() != l.size()) return -1;
  for (std::size_t place = 0; place < w.size(); ++place)
    if (adjusted(w[place]) != adjusted(l[place])) return static_cast<int>(place);
  return -1;
}

std::vector<std::string> ShowdownWords::decidingCards(const PokerHand& winner, const PokerHand& loser) {
  const int place = decidingPlace(winner, loser);
  const auto byRank = winner.getCardsByRank();
  const Codes codes = winner.getCardRanks();
  if (place < 0 || !byRank || byRank->size() != codes.size()) return {};
  const std::int32_t rank = codes[static_cast<std::size_t>(place)] >> 4;
  CardList deciding;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A joker playing the rank is included, since its code carries the rank too.
    if (codes[i] >> 4 == rank) deciding.push_back((*byRank)[i]);
  }
  return Card::getCardStringArray(deciding);
}

std::string ShowdownWords::beats(const PokerHand& winner, const PokerHand& loser) {
  // Ties go first because decidingPlace() gives -1 for equal hands as well as for different
  // categories; after this test, -1 is read as the category deciding.
  if (PokerHand::compareTotalRanks(winner, loser) == 0) return _("引き分け:同じ強さの役");
  const std::string lost = describe(loser, false);
  const int place = decidingPlace(winner, loser);
  if (place < 0) return _("{0}に勝ち", lost);
  const Codes w = winner.getCardRanks();
  const Codes l = loser.getCardRanks();
  const auto at = static_cast<std::size_t>(place);
  return _("{0}に勝ち:{1}が{2}対{3}", lost, _(roleOf(winner.getHandRank(), place)), cardWords(w[at]), cardWords(l[at]));
}

std::string ShowdownWords::explain(const PokerHand& winner, const PokerHand& loser) {
  std::string text = describe(winner);
  for (const std::string& joker : jokers(winner)) {
    text += _("、");
    text += joker;
  }
  text += '\n';
  text += beats(winner, loser);
  return text;
}

}  // namespace poker
