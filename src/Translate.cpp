#include "Translate.h"

#include "playingcards/gettext/GetText.h"

namespace poker {

std::string _(std::string_view id) {
  return GetText::i()._(id);
}

std::string_view catalogueText(std::string_view id) {
  return GetText::i().text(id);
}

std::string_view cataloguePluralText(std::string_view id, std::int64_t n) {
  // A negative count takes the form of its size.
  const std::uint64_t size = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  return GetText::i().pluralText(id, size);
}

void appendFormatViews(std::string& out, std::string_view text, std::span<const std::string_view> args) {
  std::size_t done = 0;
  // Copies the text between placeholders in runs: every engine message passes through here.
  for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
    std::size_t j = i + 1;
    std::size_t n = 0;
    // Reads at most three digits, so n stays below 1000 and cannot overflow.
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i <= 3)
      n = n * 10 + static_cast<std::size_t>(text[j++] - '0');
    // Anything else stays as literal text: with two arguments, "{2}" and "{x}" are copied
    // unchanged.
    if (j > i + 1 && j < text.size() && text[j] == '}' && n < args.size()) {
      out.append(text, done, i - done);
      out += args[n];
      done = j + 1;
      i = j;
    }
  }
  out.append(text, done, std::string_view::npos);
}

}  // namespace poker
