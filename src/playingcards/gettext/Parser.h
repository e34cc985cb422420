#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace poker {

// Hashes std::string and std::string_view alike, so a lookup by a view needs
// no temporary string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

using Translations = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
// Message id -> its texts for each plural form, in the catalogue's order.
using PluralTranslations = std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>>;

// What a catalogue holds: message id -> text, the header fields (keys in lower
// case) and the character set named by the header's content type. A message
// with plural forms is under its singular id in both maps, with its first
// form in `translation`.
struct ParseResult {
  Translations translation;
  PluralTranslations plurals;
  std::map<std::string, std::string, std::less<>> info;
  std::optional<std::string> charset;
};

// Reads GNU gettext MO catalogues of either byte order.
class Parser {
 public:
  static constexpr std::uint32_t LE = 0x950412DE;
  static constexpr std::uint32_t BE = 0xDE120495;

  static constexpr const char* ERROR_INVALID = "Invalid file";
  static constexpr const char* ERROR_CORRUPT = "File is corrupt";

  // Either a result or the reason the bytes are not a catalogue.
  struct Outcome {
    std::optional<ParseResult> result;
    std::string error;
    [[nodiscard]] bool ok() const { return result.has_value(); }
  };

  [[nodiscard]] static Outcome parse(std::span<const std::uint8_t> bytes);

  // Parses the header entry's text into result.info and result.charset.
  static void parseHeader(std::string_view text, ParseResult& result);
};

}  // namespace poker
