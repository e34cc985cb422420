/*
 * Connects the editor to a C interface whose completion hooks are plain functions without a
 * context argument. The word source and the current matches therefore live in file-level
 * variables, which the constructor fills and the destructor clears. Tab runs complete(), which
 * collects the words, and the library then draws the fitting ones from nextMatch().
 */
#include "cli/LineEditor.h"

#include <editline/readline.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace poker {

namespace {

LineEditor::Completions gCompletions;
std::vector<std::string> gMatches;

// The library calls this until it returns null; state 0 starts a new scan. Each match is a
// malloc'ed copy because the library frees it.
char* nextMatch(const char* text, int state) {
  static std::size_t index = 0;
  if (state == 0) index = 0;
  const std::size_t length = std::strlen(text);
  while (index < gMatches.size()) {
    const std::string& word = gMatches[index++];
    if (word.compare(0, length, text) == 0) return ::strdup(word.c_str());
  }
  return nullptr;
}

char** complete(const char* text, int start, int /*end*/) {
  // Keeps the library from offering file names when nothing matches.
  rl_attempted_completion_over = 1;
  const std::string line(rl_line_buffer ? rl_line_buffer : "");
  const std::string first = line.substr(0, line.find(' '));
  // Only the command word and the word right after it are completed.
  const bool firstWord = start == 0;
  // In "ba 1 2" the space at 4 lies before the word starting at 5, so that third word gets no
  // completion.
  if (!firstWord && line.find(' ', first.size() + 1) < static_cast<std::size_t>(start)) return nullptr;
  gMatches = gCompletions ? gCompletions(first, firstWord) : std::vector<std::string>{};
  if (gMatches.empty()) return nullptr;
  return rl_completion_matches(text, nextMatch);
}

}  // namespace

LineEditor::LineEditor(std::string historyFile, Completions completions) : mHistoryFile(std::move(historyFile)) {
  gCompletions = std::move(completions);
  rl_readline_name = "poker-cli";
  rl_attempted_completion_function = complete;
  rl_basic_word_break_characters = " ";
  using_history();
  stifle_history(HISTORY_LINES);
  if (!mHistoryFile.empty()) read_history(mHistoryFile.c_str());
}

LineEditor::~LineEditor() {
  rl_attempted_completion_function = nullptr;
  gCompletions = nullptr;
  gMatches.clear();
}

std::optional<std::string> LineEditor::read(const std::string& prompt, std::size_t limit, bool& cut) {
  char* raw = readline(prompt.c_str());
  if (!raw) return std::nullopt;
  // One byte past the limit is enough to tell that the line is too long.
  const std::size_t length = ::strnlen(raw, limit + 1);
  cut = length > limit;
  std::string line(raw, std::min(length, limit));
  std::free(raw);
  if (!line.empty() && !cut) {
    add_history(line.c_str());
    // Written at once: a terminal closed or a Ctrl+C loses no line.
    if (!mHistoryFile.empty()) write_history(mHistoryFile.c_str());
  }
  return line;
}

}  // namespace poker
