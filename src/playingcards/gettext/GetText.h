#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "playingcards/gettext/Parser.h"
#include "playingcards/gettext/PluralForms.h"

namespace poker {

// The message catalogue. Ids are the Japanese texts; "ja" shows them as they
// are, every other language reads the English catalogue compiled into the app.
// Call init() before the first lookup: until then every lookup is empty.
class GetText {
 public:
  static GetText& i();

  // Records the language and reads its catalogue (none for "ja"). A catalogue
  // that does not parse leaves no translations; nothing is reported.
  void init(std::string_view lang);

  // Reads the given catalogue bytes; false (and no translations) when they do
  // not parse.
  bool install(std::span<const std::uint8_t> bytes);

  // The text of id, or a view of id itself for "ja". The view stays valid
  // while the catalogue (or, for "ja", the caller's id) does.
  [[nodiscard]] std::string_view text(std::string_view id) const;
  [[nodiscard]] std::string _(std::string_view id) const { return std::string(text(id)); }
  // The text of id for the number n: the catalogue's plural form for n when
  // it has forms for id, else text(id).
  [[nodiscard]] std::string_view pluralText(std::string_view id, std::uint64_t n) const;

  // Changes whenever the catalogue or the language does: texts kept from text() are valid while it stays the same.
  [[nodiscard]] std::uint64_t generation() const { return mGeneration; }

  [[nodiscard]] const std::string& language() const { return mLanguage; }
  [[nodiscard]] const std::optional<Translations>& translations() const { return mTranslations; }
  [[nodiscard]] const std::map<std::string, std::string, std::less<>>& info() const { return mInfo; }
  [[nodiscard]] const std::optional<std::string>& charset() const { return mCharset; }

 private:
  GetText() = default;

  // Recent lookups by the address of the id (ids are mostly literals), each
  // checked against the catalogue's own key before use; cleared with the catalogue.
  struct CacheEntry {
    const char* id = nullptr;
    const std::string* key = nullptr;
    std::string_view text;
  };
  static constexpr std::size_t CACHE_SIZE = 256;
  mutable std::array<CacheEntry, CACHE_SIZE> mCache{};

  std::string mLanguage;
  bool mShowsIds = false;
  std::uint64_t mGeneration = 0;
  std::optional<Translations> mTranslations;
  PluralTranslations mPlurals;
  // From the header; without one, English's rule (n != 1).
  std::optional<PluralForms> mPluralForms;
  std::map<std::string, std::string, std::less<>> mInfo;
  std::optional<std::string> mCharset;
};

}  // namespace poker
