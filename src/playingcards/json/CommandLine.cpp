/*
 * Turns console text into a command with its parameters and back. The splitting keeps empty
 * pieces, and that lets join rebuild the same text from them.
 */
#include "playingcards/json/CommandLine.h"

namespace poker {

std::vector<std::string> CommandLine::splitAtBlanks(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) {
      // The rest after the last blank is a piece even when empty, so "a " gives "a" and "".
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, blank - start));
    start = blank + 1;
  }
}

std::string_view CommandLine::trimEnd(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
    line.remove_suffix(1);
  return line;
}

CommandLine CommandLine::parse(std::string_view line, std::size_t skip) {
  CommandLine out;
  std::vector<std::string> pieces = splitAtBlanks(line);
  // Guards the index and the iterator below: with skip 1, "> deal 3" gives command "deal" and
  // parameter "3", while ">" alone gives an empty command.
  if (pieces.size() <= skip) return out;
  out.command = std::move(pieces[skip]);
  out.params.assign(std::make_move_iterator(pieces.begin() + static_cast<std::ptrdiff_t>(skip) + 1),
                    std::make_move_iterator(pieces.end()));
  return out;
}

std::string CommandLine::join(const std::vector<std::string>& pieces) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i) out += ' ';
    out += pieces[i];
  }
  return out;
}

}  // namespace poker
