#include "console/LineEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "console/DebugConsole.h"
#include "playingcards/PokerGameEngine.h"

namespace {

using poker::DebugConsole;
using poker::LineEditor;

TEST(LineEditor, KeepsTheEnginesLineLimitInWholeCharacters) {
  LineEditor editor;
  EXPECT_EQ(editor.limit(), poker::PokerGameEngine::MAX_LINE_BYTES);
  editor.setLimit(5);
  EXPECT_TRUE(editor.type("abcd\xC3\xA9"));  // the two-byte character does not fit
  EXPECT_EQ(editor.line(), "> abcd");
  EXPECT_FALSE(editor.type("\x01"));
  EXPECT_TRUE(editor.type("xy"));
  EXPECT_EQ(editor.typed(), "abcdx");
  EXPECT_TRUE(editor.backspace());
  EXPECT_TRUE(editor.backspace());
  EXPECT_TRUE(editor.type("\xC3\xA9"));
  EXPECT_EQ(editor.typed(), "abc\xC3\xA9");
  EXPECT_TRUE(editor.backspace());
  EXPECT_EQ(editor.typed(), "abc");
  editor.set("a very long recalled line");
  EXPECT_EQ(editor.typed(), "a ver");
  EXPECT_EQ(editor.commandWord(), "a");
  EXPECT_TRUE(editor.hasParams());
  editor.clear();
  EXPECT_TRUE(editor.paste("p\r\nq\tr"));
  EXPECT_EQ(editor.typed(), "p q r");
}

// A flood of typed or pasted text costs what it brings, however long the line
// already is: the work per byte stays the same from 20,000 to 200,000 bytes,
// and once the line is full it is not laid out again.
TEST(LineEditor, TypingAndPastingStayLinear) {
  std::string chunk;
  for (int i = 0; i < 31; ++i)
    chunk += i % 7 == 6 ? ' ' : static_cast<char>('a' + i % 26);
  struct Run {
    std::size_t work;
    std::size_t layouts;
  };
  const auto typeBytes = [&](std::size_t bytes) {
    DebugConsole console(nullptr, 640, 1136, true);
    console.activate();
    const std::size_t layoutsBefore = console.commandLineLayouts();
    for (std::size_t sent = 0; sent < bytes; sent += chunk.size())
      console.onTextInput(chunk);
    EXPECT_EQ(console.lineEditor().typed().size(), console.lineEditor().limit());
    return Run{console.lineEditor().work(), console.commandLineLayouts() - layoutsBefore};
  };
  const Run small = typeBytes(20000);
  const Run large = typeBytes(200000);
  EXPECT_LE(large.work, 3 * 200000u);
  EXPECT_LE(large.work, 11 * small.work);
  // One layout for each piece that made the line longer, none after it filled.
  EXPECT_EQ(large.layouts, small.layouts);
  EXPECT_LE(large.layouts, poker::PokerGameEngine::MAX_LINE_BYTES / chunk.size() + 2);

  const std::string flood(200000, 'x');
  DebugConsole console(nullptr, 640, 1136, true);
  console.activate();
  console.paste(flood);
  console.paste(flood);
  EXPECT_EQ(console.lineEditor().typed().size(), console.lineEditor().limit());
  EXPECT_LE(console.lineEditor().work(), 8 * console.lineEditor().limit())
      << "a flood is read no further than the line has room";
}

}  // namespace
