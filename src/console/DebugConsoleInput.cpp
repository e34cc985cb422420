/*
 * Turns input events into edits of the LineEditor and shows the result. Events enter at takeInput,
 * whose return value tells whether the console took them; text goes on to onTextInput,
 * Shift+Insert to paste, other keys to onKeyDown. After a change updateHint has to run before
 * layoutCommandLine, because the layout reads the hint field's visibility and bounds. The editor
 * keeps the whole line, while the input field may hold just its end.
 */
#include "console/DebugConsole.h"

// The console's command line: opening and closing, keys and typed text, completion, and its layout.
#include <algorithm>
#include <cmath>

#include "display/Quad.h"
#include "display/TextField.h"
#include "platform/Clipboard.h"
#include "platform/core/Utf8.h"
#include "playingcards/json/CommandLine.h"

namespace poker {

void DebugConsole::activate() {
  if (mActivated || !mIsDebugMode) return;
  // The state changes before the callback runs, so the callback sees the console open and a nested
  // call returns at once.
  mActivated = true;
  if (mActivationCallback) {
    // A copy is called, so the function outlives whatever its own call does to the console.
    ActivationCallback callback = mActivationCallback;
    callback(true);
  }
}

void DebugConsole::deactivate() {
  if (!mActivated) return;
  mActivated = false;
  if (mActivationCallback) {
    ActivationCallback callback = mActivationCallback;
    callback(false);
  }
}

void DebugConsole::enterLine() {
  const CommandLine typed = CommandLine::parse(CommandLine::trimEnd(mEditor.line()), 1);
  if (typed.command.empty()) {
    println(">");
  } else {
    // The line runs with the word as typed, but the history gets the completed one. It is looked
    // up before the run, so a command that changes the registry does not alter what is recorded.
    const std::string completed = mRegistry.has(typed.command) ? typed.command : findAutoCompletion(typed.command);
    runLine(typed.command, typed.params);
    mHistory.add(typed.params.empty() ? completed : completed + " " + typed.joinedParams());
  }
  mEditor.clear();
}

// A blank completes the command word and follows it; after a line that
// starts with a blank it is not typed.
void DebugConsole::completeCommandWord() {
  const std::string completion = findAutoCompletion(std::string(mEditor.commandWord()));
  if (mEditor.hasParams() && completion.empty()) return;
  mEditor.replaceCommandWord(completion);
  mEditor.type(" ");
}

void DebugConsole::onTextInput(const std::string& text) {
  if (!mActivated) return;
  // One text event at most is swallowed: the mark is cleared even when the text differs.
  const bool repeat = !mSwallowText.empty() && text == mSwallowText;
  mSwallowText.clear();
  if (repeat) return;
  // Typing only ever lengthens the line, so its size tells whether it changed.
  const std::size_t before = mEditor.line().size();
  const std::string_view all = text;
  // Each blank goes through completion instead of being typed: "ab cd" types "ab", completes the
  // word and adds the blank, then types "cd". Without a further blank, `blank` is the text's size
  // and the loop ends.
  for (std::size_t i = 0; i < all.size();) {
    const std::size_t blank = std::min(all.find(' ', i), all.size());
    mEditor.type(all.substr(i, blank - i));
    if (blank < all.size()) completeCommandWord();
    i = blank + 1;
  }
  // A full line takes no more: nothing to lay out again.
  if (mEditor.line().size() != before) {
    updateHint();
    layoutCommandLine();
  }
}

void DebugConsole::paste(const std::string& text) {
  // Pasted blanks go straight into the editor, so they complete nothing.
  if (!mEditor.paste(text)) return;
  updateHint();
  layoutCommandLine();
}

void DebugConsole::updateHint() {
  const std::string command(mEditor.commandWord());
  const std::string completion = findAutoCompletion(command);
  const bool shown = !command.empty() && completion != command && !mEditor.hasParams();
  // The hint is the rest of the completion: "he" with the completion "help" shows "lp".
  mAutoCompletionField->setText(shown ? completion.substr(command.size()) : std::string());
  mAutoCompletionField->setVisible(shown);
  mAutoCompletionBackground->setVisible(shown);
}

void DebugConsole::setMaxTextureSize(int width, int height) {
  // A negative size counts as 0, no limit. The limit decides how much of the line is drawn, hence
  // the new layout.
  mMaxTextureWidth = std::max(0, width);
  mMaxTextureHeight = std::max(0, height);
  layoutCommandLine();
}

void DebugConsole::showLineEnd(double room) {
  const std::string& line = mEditor.line();
  // The advance is measured once, over ten digits, and kept; at least 1, as it is divided by
  // below.
  if (mNarrowAdvance <= 0) {
    mInputField->setText("0000000000");
    mNarrowAdvance = std::max(1.0, mInputField->textBounds().width / 10);
  }
  // One picture of a long line would be wider than the renderer takes and
  // not be drawn at all: only its end that fits the console is drawn.
  auto codePoints = static_cast<std::size_t>(std::ceil(room / mNarrowAdvance)) + 2;
  // Steps back from the end by whole code points, never starting inside a UTF-8 sequence. With 630
  // units of room and an advance of 7 it tries 90 + 2 of them.
  for (;;) {
    std::size_t start = line.size();
    for (std::size_t n = 0; start > 0 && n < codePoints; ++n) {
      do
        --start;
      while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80);
    }
    mInputField->setText(line.substr(start));
    const double pixels = mInputField->textBounds().width * mUnitScale;
    if (mMaxTextureWidth == 0 || pixels <= mMaxTextureWidth || codePoints <= 1) return;
    // Shrinks by the overshoot and a tenth more, so each round is shorter: 92 code points at 1288
    // pixels under a limit of 1024 become 65. At one code point the loop gives up.
    codePoints = std::max<std::size_t>(1, static_cast<std::size_t>(codePoints * mMaxTextureWidth / pixels * 0.9));
  }
}

void DebugConsole::layoutCommandLine() {
  const double top = mGameHeight - INPUT_HEIGHT;
  ++mCommandLineLayouts;
  // A line longer than the console keeps its end in view.
  const double right = mWidth - MARKER_WIDTH - HINT_GAP;
  showLineEnd(right);
  mInputField->setHeight(INPUT_HEIGHT);
  const display::Rectangle typed = mInputField->textBounds();
  const bool cut = mInputField->text().size() < mEditor.line().size();
  const double left = right - (typed.x + typed.width);
  // With the right edge at 630, a text 100 wide stays at 0 and one 700 wide moves to -70. A cut
  // text always ends at the edge, even when it is narrower than the console.
  mInputField->setPosition(cut ? left : std::min(0.0, left), top);
  const double end = mInputField->x() + typed.x + typed.width;
  const bool hint = mAutoCompletionField->visible();
  mAutoCompletionField->setHeight(INPUT_HEIGHT);
  mAutoCompletionField->setPosition(end + HINT_GAP, top);
  const display::Rectangle hinted = mAutoCompletionField->textBounds();
  mAutoCompletionBackground->setSize(std::max(1.0, hinted.width), std::max(1.0, hinted.height));
  mAutoCompletionBackground->setPosition(mAutoCompletionField->x() + hinted.x, top + hinted.y);
  mCharMarker->setColor(hint ? 0x000000 : DEFAULT_COLOR);
  mCharMarker->setPosition(end, top + typed.y + typed.height);
}

bool DebugConsole::takeInput(const platform::InputEvent& event) {
  using T = platform::InputEvent::Type;
  switch (event.type) {
    case T::KEY_DOWN: {
      const platform::Key code = event.key;
      // Taken before onKeyDown, which may close the console: the key that closes it still counts
      // as taken.
      const bool wasActive = mActivated;
      // Shift+Insert pastes as Ctrl+V does.
      if (mActivated && event.shift && code == platform::Key::INSERT) {
        paste(platform::Clipboard::text());
        return true;
      }
      onKeyDown(code, event.ctrl, event.shift);
      return wasActive || (code == KEY_ESCAPE && mIsDebugMode);
    }
    case T::KEY_UP:
      return mActivated || (mIsDebugMode && event.key == KEY_ESCAPE);
    case T::TEXT:
      if (!mActivated) return false;
      onTextInput(event.text);
      return true;
    case T::WHEEL:
      if (!mActivated) return false;
      onWheel(event.wheelY);
      return true;
    default:
      return false;
  }
}

}  // namespace poker
