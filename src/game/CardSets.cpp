/*
 * Swaps the card pictures in a store between the plain deck and the alternative sets. use() checks
 * that all the files exist, removes the old set's atlases, enqueues the new ones and then tells
 * CardView which set to show. One remembered store and choice tell it what to remove next time.
 */
#include "game/CardSets.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "AssetList.h"
#include "EmbeddedAssets.h"
#include "display/AssetManager.h"
#include "display/Diagnostics.h"
#include "game/view/CardView.h"

namespace poker::card_sets {

namespace {

// The store that use() last swapped the set of, and that set.
std::weak_ptr<display::AssetManager> swappedStore;
Choice swappedChoice;

struct Set {
  std::string_view id;
  Choice choice;
};

#define POKER_CARD_SET_ENTRY(setId, four, big) Set{setId, Choice{four, big}},
// The list macro expands to one entry per set, so a set added to that list appears here without
// further changes.
constexpr Set SETS[] = {POKER_CARD_SETS(POKER_CARD_SET_ENTRY)};
#undef POKER_CARD_SET_ENTRY

#define POKER_CARD_SET_ATLAS(name) std::string_view(name),
constexpr std::string_view ATLASES[] = {POKER_CARD_SET_ATLASES(POKER_CARD_SET_ATLAS)};
#undef POKER_CARD_SET_ATLAS

// The store's name for one of a set's atlases.
std::string itemName(Choice choice, std::string_view atlas) {
  // The plain deck has no id, so its atlases keep their bare names, the ones the main store was
  // filled with; other sets get their id and a slash in front.
  std::string out(id(choice));
  if (!out.empty()) out += '/';
  out.append(atlas);
  return out;
}

// The folder of the set's files at the store's density; empty for the plain
// deck's compiled-in 2x atlases.
std::string folder(Choice choice, const display::AssetManager& store, const std::string& shareDir) {
  const bool dense = store.scaleFactor() > 2;
  const std::string_view setId = id(choice);
  if (setId.empty()) return dense ? shareDir + "/atlas/3x" : "";
  return shareDir + (dense ? "/atlas/3x/" : "/atlas/") + std::string(setId);
}

}  // namespace

// A choice that isn't in the table gives an empty id and is therefore treated as the plain deck.
std::string_view id(Choice choice) {
  for (const Set& set : SETS) {
    if (set.choice == choice) return set.id;
  }
  return "";
}

std::string mark(Choice choice) {
  const std::string_view setId = id(choice);
  std::string out;
  if (!setId.empty()) out.append(POKER_CARD_SET_MARK).append(setId);
  return out;
}

// A store that wasn't the last one swapped counts as holding the plain deck. Comparing the locked
// pointer keeps a new store from being taken for a dead one.
Choice active(const std::shared_ptr<display::AssetManager>& store) {
  return store && swappedStore.lock() == store ? swappedChoice : Choice{};
}

bool use(const std::shared_ptr<display::AssetManager>& store, Choice choice, const std::string& shareDir) {
  if (!store) return false;
  const Choice from = active(store);
  if (choice == from) {
    // Nothing needs loading, but CardView may still be set for another store's choice, so it is
    // told anyway.
    CardView::setPictureSet(mark(choice), choice.bigIndex);
    return true;
  }
  const std::string dir = folder(choice, *store, shareDir);
  if (!dir.empty()) {
    std::error_code ec;
    // Everything is checked before the first removal, so a false result leaves the store as it
    // was.
    for (std::string_view atlas : ATLASES) {
      const std::string base = dir + "/" + std::string(atlas);
      if (!std::filesystem::is_regular_file(base + ".png", ec) ||
          !std::filesystem::is_regular_file(base + ".xml", ec)) {
        display::reportOnce("card set:" + base, "the card pictures " + base + ".png/.xml are missing; the cards keep " +
                                                    "the pictures they have");
        return false;
      }
    }
  }
  for (std::string_view atlas : ATLASES)
    store->removeAtlas(itemName(from, atlas));
  const auto load = display::AssetManager::Load::ON_FIRST_USE;
  for (std::string_view atlas : ATLASES) {
    if (!dir.empty()) {
      const std::string base = dir + "/" + std::string(atlas);
      store->enqueueAtlasFiles(itemName(choice, atlas), base + ".png", base + ".xml", load);
      continue;
    }
    for (const auto& embedded : EmbeddedAssets::atlases()) {
      if (embedded.name == atlas) store->enqueueAtlas(itemName(choice, atlas), embedded.png, embedded.xml, load);
    }
  }
  // Decoded on the store's worker from now on: a card asking before it is
  // done waits for it.
  std::vector<std::string> items;
  for (std::string_view atlas : ATLASES)
    items.push_back(itemName(choice, atlas));
  // Only this set's atlases are named, so others waiting for first use are not decoded by this
  // call.
  store->prepareAtlases(std::move(items));
  swappedStore = store;
  swappedChoice = choice;
  CardView::setPictureSet(mark(choice), choice.bigIndex);
  return true;
}

}  // namespace poker::card_sets
