#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace poker {

// The console's command line: a prompt and what is typed after it, held to
// the engine's line limit (the one poker-cli has). Typing and pasting cost
// what they add, never the length of the line before, so a long paste or a
// flood of typed text stays linear; work() counts the bytes handled for that.
class LineEditor {
 public:
  LineEditor();

  static constexpr std::string_view PROMPT = "> ";

  // The prompt and the typed text, as shown.
  [[nodiscard]] const std::string& line() const { return mLine; }
  [[nodiscard]] std::string_view typed() const { return std::string_view(mLine).substr(PROMPT.size()); }
  // The first word typed (the command) and whether a blank follows it.
  [[nodiscard]] std::string_view commandWord() const;
  [[nodiscard]] bool hasParams() const { return mCommandEnd != std::string::npos; }
  [[nodiscard]] std::size_t limit() const { return mLimit; }
  void setLimit(std::size_t bytes) { mLimit = bytes; }

  // Appends the printable characters of `text` (whole code points) while the
  // line has room; returns whether the line changed.
  bool type(std::string_view text);
  // Line breaks and tabs become blanks, other control characters go; then typed.
  bool paste(std::string_view text);
  // Removes the last code point typed.
  bool backspace();
  // Replaces the typed text (a recalled or completed line), cut to the limit.
  void set(std::string_view typed);
  void clear() { set({}); }
  // Replaces the command word by `command` (its completion).
  void replaceCommandWord(std::string_view command);

  [[nodiscard]] std::size_t work() const { return mWork; }

 private:
  void findCommandEnd(std::size_t from);

  std::string mLine{PROMPT};
  std::size_t mLimit;
  // Where the first blank after the prompt is (npos: none yet).
  std::size_t mCommandEnd = std::string::npos;
  std::size_t mWork = 0;
};

}  // namespace poker
