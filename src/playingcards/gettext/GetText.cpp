/*
 * Holds the current catalogue and answers lookups from it. init() picks the language, install()
 * replaces the maps, header data and cache together, and text() and pluralText() read them. Both
 * setters raise the generation number, so holders of older views can tell they are stale.
 */
#include "playingcards/gettext/GetText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "playingcards/gettext/EmbeddedCatalogue.h"

namespace poker {

GetText& GetText::i() {
  static GetText instance;
  return instance;
}

void GetText::init(std::string_view lang) {
  mLanguage = std::string(lang);
  mShowsIds = mLanguage == "ja";
  ++mGeneration;
  // An earlier catalogue stays loaded here, but lookups pass it by while ids are shown.
  if (mShowsIds) return;
  // English is the only catalogue there is, so every other language reads it.
  install(EmbeddedCatalogue::enMo());
}

bool GetText::install(std::span<const std::uint8_t> bytes) {
  // Entries point at keys and texts inside mTranslations, so they must go before the map is
  // replaced.
  mCache.fill(CacheEntry{});
  ++mGeneration;
  Parser::Outcome outcome = Parser::parse(bytes);
  if (!outcome.ok()) {
    mTranslations.reset();
    mPlurals.clear();
    mPluralForms.reset();
    mInfo.clear();
    mCharset.reset();
    return false;
  }
  mTranslations = std::move(outcome.result->translation);
  mPlurals = std::move(outcome.result->plurals);
  mInfo = std::move(outcome.result->info);
  mCharset = std::move(outcome.result->charset);
  mPluralForms.reset();
  // Read from the header's own line: the header fields keep only the text up
  // to a second colon, and a rule's "?:" has colons.
  if (const auto header = mTranslations->find(""); header != mTranslations->end()) {
    constexpr std::string_view KEY = "plural-forms:";
    for (std::string_view rest = header->second; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
      if (line.size() < KEY.size()) continue;
      bool match = true;
      for (std::size_t i = 0; i < KEY.size() && match; ++i)
        match = std::tolower(static_cast<unsigned char>(line[i])) == KEY[i];
      if (match) mPluralForms = PluralForms::parse(line.substr(KEY.size()));
    }
  }
  return true;
}

std::string_view GetText::pluralText(std::string_view id, std::uint64_t n) const {
  if (mShowsIds || !mTranslations) return text(id);
  const auto it = mPlurals.find(id);
  if (it == mPlurals.end() || it->second.empty()) return text(id);
  const std::size_t form = mPluralForms ? mPluralForms->index(n) : (n != 1 ? 1 : 0);
  // A rule may name more forms than the message has; form 2 of a message with two texts gives the
  // last one.
  return it->second[std::min(form, it->second.size() - 1)];
}

std::string_view GetText::text(std::string_view id) const {
  if (mShowsIds) return id;
  if (!mTranslations) return {};
  const auto slot = (reinterpret_cast<std::uintptr_t>(id.data()) >> 3 ^ id.size()) % CACHE_SIZE;
  CacheEntry& entry = mCache[slot];
  // The same address can later hold another id, so the contents are compared as well. The stored
  // key pointer stays good because unordered_map does not move its elements.
  if (entry.id == id.data() && entry.key != nullptr && *entry.key == id) return entry.text;
  const auto it = mTranslations->find(id);
  // Misses are not cached, so an untranslated id is searched for each time.
  if (it == mTranslations->end()) return {};
  entry = CacheEntry{id.data(), &it->first, it->second};
  return it->second;
}

}  // namespace poker
