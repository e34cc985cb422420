#include "playingcards/gettext/GetText.h"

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
  if (mShowsIds) return;
  // English is the only catalogue there is, so every other language reads it.
  install(EmbeddedCatalogue::enMo());
}

bool GetText::install(std::span<const std::uint8_t> bytes) {
  mCache.fill(CacheEntry{});
  ++mGeneration;
  Parser::Outcome outcome = Parser::parse(bytes);
  if (!outcome.ok()) {
    mTranslations.reset();
    mInfo.clear();
    mCharset.reset();
    return false;
  }
  mTranslations = std::move(outcome.result->translation);
  mInfo = std::move(outcome.result->info);
  mCharset = std::move(outcome.result->charset);
  return true;
}

std::string_view GetText::text(std::string_view id) const {
  if (mShowsIds) return id;
  if (!mTranslations) return {};
  const auto slot = (reinterpret_cast<std::uintptr_t>(id.data()) >> 3 ^ id.size()) % CACHE_SIZE;
  CacheEntry& entry = mCache[slot];
  if (entry.id == id.data() && entry.key != nullptr && *entry.key == id) return entry.text;
  const auto it = mTranslations->find(id);
  if (it == mTranslations->end()) return {};
  entry = CacheEntry{id.data(), &it->first, it->second};
  return it->second;
}

}  // namespace poker
