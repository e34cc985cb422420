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

  // The next line without its newline, cut to at most `limit` + 1 bytes so
  // that an over-long line is refused as any other; nothing at the end of input.
  std::optional<std::string> read(const std::string& prompt, std::size_t limit);

  // Lines kept in the history file.
  static constexpr int HISTORY_LINES = 1000;

 private:
  std::string mHistoryFile;
};

}  // namespace poker
