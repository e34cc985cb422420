#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace display {
class AssetManager;
}

namespace poker {

// The pictures the cards are drawn with: the plain deck or one of the sets the
// asset generator makes beside it (four colours, large indices, or both). The
// main store holds the card atlases of one set at a time.
namespace card_sets {

struct Choice {
  bool fourColour = false;
  bool bigIndex = false;
  bool operator==(const Choice&) const = default;
};

// The set's id ("" for the plain deck, else its folder under atlas/).
[[nodiscard]] std::string_view id(Choice choice);
// What follows a card picture's plain name in the set ("" for the plain deck).
[[nodiscard]] std::string mark(Choice choice);

// The set `store` holds (a store holds the plain one until use() swaps it).
[[nodiscard]] Choice active(const std::shared_ptr<display::AssetManager>& store);
// Swaps the store's card atlases for those of `choice`, decoded on the store's
// worker at once, and tells the card views which names to look up; the old
// set is freed once no card shows it, so the cards shown must take their
// pictures again (CardView::refreshPictures). False, changing nothing, when a
// file of the set is missing.
bool use(const std::shared_ptr<display::AssetManager>& store, Choice choice, const std::string& shareDir);

}  // namespace card_sets

}  // namespace poker
