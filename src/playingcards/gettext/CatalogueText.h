#pragma once

#include <cstdint>
#include <string_view>

namespace poker {

// A message id whose catalogue text is looked up once per catalogue, for
// texts built many times a round (the prompts of every turn).
class CatalogueText {
 public:
  // id must outlive the object (a literal).
  explicit constexpr CatalogueText(std::string_view id) : mId(id) {}

  // GetText::i().text(id), looked up again only after the catalogue changed.
  [[nodiscard]] std::string_view text() const;
  [[nodiscard]] std::string_view id() const { return mId; }

 private:
  std::string_view mId;
  mutable std::string_view mText;
  // GetText's generation mText belongs to; none yet.
  mutable std::uint64_t mGeneration = UINT64_MAX;
};

}  // namespace poker
