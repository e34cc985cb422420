/*
 * Looks up translations by source text in one shared instance: for "ja" the id itself is the text,
 * otherwise init() installs a catalogue that text() searches.
 */
#include "common/gettext/GetText.h"

#include "EmbeddedAssets.h"

namespace poker {

GetText& GetText::i() {
  static GetText instance;
  return instance;
}

void GetText::init(std::string_view lang) {
  mLanguage = std::string(lang);
  if (mLanguage == "ja") return;
  // English is the only catalogue there is, so every other language reads it.
  install(EmbeddedAssets::enMo());
}

bool GetText::install(std::span<const std::uint8_t> bytes) {
  Parser::Outcome outcome = Parser::parse(bytes);
  if (!outcome.ok()) {
    // A failed parse drops the previous catalogue too, so a lookup in it then finds nothing.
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

// A missing id gives an empty view, not the id; a found one is valid until the next install().
std::string_view GetText::text(std::string_view id) const {
  if (mLanguage == "ja") return id;
  if (!mTranslations) return {};
  const auto it = mTranslations->find(id);
  if (it == mTranslations->end()) return {};
  return it->second;
}

}  // namespace poker
