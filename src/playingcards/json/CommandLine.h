#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace poker {

// The text form of a command as typed on the developer console and on
// poker-cli: pieces split at every single blank, so two blanks in a row give
// an empty parameter; the first piece is the command, the rest its parameters.
struct CommandLine {
  std::string command;
  std::vector<std::string> params;

  // "a  b" gives "a", "", "b"; an empty text gives one empty piece.
  [[nodiscard]] static std::vector<std::string> splitAtBlanks(std::string_view text);
  // Splits `line` and drops its first `skip` pieces (the console's prompt);
  // the command is "" when no piece is left.
  [[nodiscard]] static CommandLine parse(std::string_view line, std::size_t skip = 0);
  // Trailing blanks and carriage returns cut.
  [[nodiscard]] static std::string_view trimEnd(std::string_view line);
  // The parameters joined by single blanks (the inverse of splitAtBlanks).
  [[nodiscard]] static std::string join(const std::vector<std::string>& pieces);
  [[nodiscard]] std::string joinedParams() const { return join(params); }
};

}  // namespace poker
