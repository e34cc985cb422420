#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

// The app's one reading of UTF-8 text; a malformed byte counts as one
// character of its own.

// The length of the sequence that starts with `lead`.
[[nodiscard]] constexpr std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Whether `byte` continues a sequence (10xxxxxx) rather than starting one.
[[nodiscard]] constexpr bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the character at text[at], cut at the text's end.
[[nodiscard]] constexpr std::size_t lengthAt(std::string_view text, std::size_t at) {
  const std::size_t n = sequenceLength(static_cast<unsigned char>(text[at]));
  return n < text.size() - at ? n : text.size() - at;
}

// The code point at text[at] (the lone byte of a malformed sequence).
[[nodiscard]] constexpr char32_t codePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t n = lengthAt(text, at);
  if (n == 1) return lead;
  char32_t c = lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

// The characters of `text`: the bytes that start one.
[[nodiscard]] constexpr std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text)
    n += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

}  // namespace platform::utf8
