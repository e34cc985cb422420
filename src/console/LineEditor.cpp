/*
 * Edits one line made of a fixed prompt and the typed text, and remembers where the command word
 * ends. Changes to the text go through type() or backspace(); paste() and set() clean or reset
 * first and then call type(), so the limit and the character filter hold for them too. mCommandEnd
 * has to follow every change of the line, because commandWord() and hasParams() rely on it.
 */
#include "console/LineEditor.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "playingcards/PokerGameEngine.h"

namespace poker {

LineEditor::LineEditor() : mLimit(PokerGameEngine::MAX_LINE_BYTES) {}

std::string_view LineEditor::commandWord() const {
  const std::size_t end = hasParams() ? mCommandEnd : mLine.size();
  // In "> bet 5" the blank is at 5, so the word is the 3 bytes from 2. The view points into the
  // line and does not survive a change to it.
  return std::string_view(mLine).substr(PROMPT.size(), end - PROMPT.size());
}

void LineEditor::findCommandEnd(std::size_t from) {
  if (hasParams()) return;
  // Searches the added bytes alone, and starts past the prompt, whose own blank must not count.
  const std::size_t blank = mLine.find(' ', std::max(from, PROMPT.size()));
  mWork += (blank == std::string::npos ? mLine.size() : blank) - std::min(from, mLine.size());
  mCommandEnd = blank;
}

bool LineEditor::type(std::string_view text) {
  const std::size_t before = mLine.size();
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = platform::utf8::lengthAt(text, i);
    ++mWork;
    if (c >= 0x20 && c != 0x7F) {
      // A character that does not fit ends the typing: what follows would
      // not be what was meant either.
      if (typed().size() + n > mLimit) break;
      mLine.append(text.substr(i, n));
      mWork += n;
    }
    i += n;
  }
  findCommandEnd(before);
  return mLine.size() != before;
}

bool LineEditor::paste(std::string_view text) {
  std::string one;
  one.reserve(std::min(text.size(), mLimit));
  // Stops once past the limit, so the rest of a huge paste is not read.
  for (std::size_t i = 0; i < text.size() && one.size() <= mLimit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    ++mWork;
    // The line feed that follows gives the blank, so "a\r\nb" becomes "a b" with one blank.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r' || c == '\t') {
      one += ' ';
    } else if (c >= 0x20 && c != 0x7F) {
      one += static_cast<char>(c);
    }
  }
  return type(one);
}

bool LineEditor::backspace() {
  if (mLine.size() <= PROMPT.size()) return false;
  std::size_t cut = mLine.size() - 1;
  // Continuation bytes go together with their lead byte.
  while (cut > PROMPT.size() && platform::utf8::isContinuation(static_cast<unsigned char>(mLine[cut])))
    --cut;
  mWork += mLine.size() - cut;
  mLine.erase(cut);
  // The blank that ended the command word was removed, so the word is open again.
  if (hasParams() && mCommandEnd >= mLine.size()) mCommandEnd = std::string::npos;
  return true;
}

void LineEditor::set(std::string_view text) {
  mLine.assign(PROMPT);
  // Forgotten before typing, or findCommandEnd would keep the old line's position. `text` must not
  // point into the line, which is already overwritten here.
  mCommandEnd = std::string::npos;
  type(text);
}

void LineEditor::replaceCommandWord(std::string_view command) {
  const std::string_view word = commandWord();
  if (word == command) return;
  // Copied with its leading blank, since set() empties the line: "he 1" with "help" becomes "help
  // 1".
  std::string rest = mLine.substr(PROMPT.size() + word.size());
  set(std::string(command) + rest);
}

}  // namespace poker
