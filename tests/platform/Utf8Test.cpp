#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

namespace utf8 = platform::utf8;

TEST(Utf8, ReadsCharactersAndTakesMalformedBytesOneByOne) {
  struct Case {
    std::string_view text;
    std::size_t length;
    char32_t first;
    std::size_t firstBytes;
  };
  const Case cases[] = {
      {"a", 1, U'a', 1},
      {"\xC3\xA9t\xC3\xA9", 3, U'\u00E9', 2},
      {"\xE3\x80\x80", 1, U'\u3000', 3},
      {"\xF0\x9F\x82\xA1", 1, U'\U0001F0A1', 4},
      {"\x80z", 1, 0x80, 1},  // a stray continuation byte starts nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(utf8::length(c.text), c.length);
    EXPECT_EQ(utf8::lengthAt(c.text, 0), c.firstBytes);
    EXPECT_EQ(utf8::codePointAt(c.text, 0), c.first);
  }
  // A sequence cut by the text's end is one character that stops there.
  EXPECT_EQ(utf8::length("\xE3\x80"), 1u);
  EXPECT_EQ(utf8::lengthAt("\xE3\x80", 0), 2u);
}

}  // namespace
