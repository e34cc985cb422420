#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace poker {

// The terminal's input line: editing, history kept in a file across runs and
// Tab completion, through libedit's readline interface. One at a time.
class LineEditor {
 public:
  // Words Tab offers: for the first word of the line, and for the word after
  // a given first word (none when the list is empty).
  using Completions = std::function<std::vector<std::string>(const std::string& firstWord, bool firstWordItself)>;

  // `historyFile` empty: no history kept across runs.
  LineEditor(std::string historyFile, Completions completions);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // The next line without its newline, kept to at most `limit` bytes (`cut`
  // set when it was longer); nothing at the end of input.
  std::optional<std::string> read(const std::string& prompt, std::size_t limit, bool& cut);

  // Lines kept in the history file.
  static constexpr int HISTORY_LINES = 1000;

 private:
  std::string mHistoryFile;
};

}  // namespace poker
