/*
 * Decodes a binary catalogue into maps of owned strings. parse() settles the byte order from the
 * first word, finds the two tables, then walks them in step, copying each id with its text and
 * passing the empty id's text to parseHeader(). Positions come from the data itself, so they are
 * checked against the buffer before use, and one bad entry drops the whole result.
 */
#include "playingcards/gettext/Parser.h"

namespace poker {

namespace {

class WordReader {
 public:
  explicit WordReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

  void setBigEndian(bool big) { mBigEndian = big; }

  // Reads the 32-bit word at pos; false when it does not fit in the buffer.
  [[nodiscard]] bool word(std::uint64_t pos, std::uint32_t& out) const {
    // The first test keeps the subtraction from wrapping. At pos 2 of a 5-byte buffer only 3 bytes
    // remain, so the read fails.
    if (pos > mBytes.size() || mBytes.size() - pos < 4) return false;
    const auto* p = mBytes.data() + pos;
    if (mBigEndian) {
      out = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    } else {
      out = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    return true;
  }

 private:
  std::span<const std::uint8_t> mBytes;
  bool mBigEndian = false;
};

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Plain ASCII arithmetic, independent of the locale, so "Content-Type" becomes the key
    // parseHeader() tests for.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

Parser::Outcome Parser::parse(std::span<const std::uint8_t> bytes) {
  const std::uint64_t size = bytes.size();
  WordReader in(bytes);
  std::uint32_t magic = 0;
  if (!in.word(0, magic)) return {std::nullopt, ERROR_INVALID};
  // The word was read as little-endian, so a big-endian file shows its magic with the bytes
  // swapped, which is BE.
  if (magic == BE) {
    in.setBigEndian(true);
  } else if (magic != LE) {
    return {std::nullopt, ERROR_INVALID};
  }

  std::uint32_t revision = 0, count = 0, idTable = 0, textTable = 0;
  if (!in.word(4, revision) || !in.word(8, count) || !in.word(12, idTable) || !in.word(16, textTable)) {
    return {std::nullopt, ERROR_CORRUPT};
  }

  ParseResult result;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint32_t idLength = 0, idOffset = 0, textLength = 0, textOffset = 0;
    // A table row is 8 bytes, a length and then an offset. With the table at 28, row 3 has its
    // length at 52 and its offset at 56. The 64-bit i keeps these sums from wrapping.
    if (!in.word(idTable + 8 * i, idLength) || !in.word(idTable + 8 * i + 4, idOffset) ||
        !in.word(textTable + 8 * i, textLength) || !in.word(textTable + 8 * i + 4, textOffset)) {
      return {std::nullopt, ERROR_CORRUPT};
    }
    // Each string is followed by its NUL byte, which must still lie inside the file.
    if (std::uint64_t{idOffset} + idLength >= size || std::uint64_t{textOffset} + textLength >= size) {
      return {std::nullopt, ERROR_CORRUPT};
    }
    const auto* base = reinterpret_cast<const char*>(bytes.data());
    std::string id(base + idOffset, idLength);
    std::string text(base + textOffset, textLength);
    if (idLength == 0) parseHeader(text, result);
    // "singular\0plural" -> "form 0\0form 1\0...".
    if (const std::size_t nul = id.find('\0'); nul != std::string::npos) {
      id.resize(nul);
      std::vector<std::string> forms;
      // Splits at each NUL: "a\0b" gives two forms. Text without a NUL gives one, so front() below
      // has something to read.
      for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\0', from);
        forms.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
      }
      // The id is copied here and moved only in the next insertion, so the two lines cannot change
      // places.
      result.translation.insert_or_assign(id, forms.front());
      result.plurals.insert_or_assign(std::move(id), std::move(forms));
      continue;
    }
    result.translation.insert_or_assign(std::move(id), std::move(text));
  }
  return {std::move(result), {}};
}

void Parser::parseHeader(std::string_view text, ParseResult& result) {
  std::optional<std::string> currentKey;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;

    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      // Only the text up to a second colon counts, as the format has it.
      const std::string_view rest = line.substr(colon + 1);
      const std::string key = lowerAscii(line.substr(0, colon));
      result.info.insert_or_assign(key, std::string(rest.substr(0, rest.find(':'))));
      currentKey = key;
    } else if (currentKey) {
      // A line without a colon continues the previous field; before the first field it is dropped.
      std::string& value = result.info[*currentKey];
      value += '\n';
      value += line;
    }

    // Checked after each line, so a continuation line can still supply the charset. A value ending
    // in "charset=UTF-8" gives "UTF-8", the 8 being the length of "charset=".
    if (currentKey == "content-type") {
      const std::string& value = result.info[*currentKey];
      const std::size_t at = value.find("charset=");
      if (at == std::string::npos) {
        result.charset.reset();
      } else {
        result.charset = value.substr(at + 8);
      }
    }
  }
}

}  // namespace poker
