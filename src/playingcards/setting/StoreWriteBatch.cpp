#include "playingcards/setting/StoreWriteBatch.h"

#include <algorithm>

namespace poker {

int& StoreWriteBatch::depth() {
  static int value = 0;
  return value;
}

std::vector<PersistentStore*>& StoreWriteBatch::pending() {
  static std::vector<PersistentStore*> stores;
  return stores;
}

StoreWriteBatch::StoreWriteBatch() {
  ++depth();
}

StoreWriteBatch::~StoreWriteBatch() {
  (void)close();
}

bool StoreWriteBatch::close() {
  if (!mOpen) return true;
  mOpen = false;
  if (--depth() > 0) return true;
  // Taken out first: a flush may not add to the list it is walking.
  std::vector<PersistentStore*> stores;
  stores.swap(pending());
  bool written = true;
  for (PersistentStore* store : stores) {
    try {
      written = store->flush() && written;
    } catch (...) {
      // A failed write leaves the game running; the store keeps its values.
      written = false;
    }
  }
  // The list's room goes back for the next batch: every command opens one.
  stores.clear();
  if (pending().empty()) pending().swap(stores);
  return written;
}

bool StoreWriteBatch::writeNow(PersistentStore& store) {
  auto& list = pending();
  list.erase(std::remove(list.begin(), list.end(), &store), list.end());
  return store.flush();
}

bool StoreWriteBatch::active() {
  return depth() > 0;
}

void StoreWriteBatch::defer(PersistentStore* store) {
  auto& list = pending();
  if (std::find(list.begin(), list.end(), store) == list.end()) list.push_back(store);
}

}  // namespace poker
