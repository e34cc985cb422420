#pragma once

#include <vector>

namespace poker {

// A store whose record write can be put off.
class PersistentStore {
 public:
  virtual ~PersistentStore() = default;
  // Writes the record now; returns false when it could not be stored.
  virtual bool flush() = 0;
};

// While a batch is open, stores put their record writes off and the outermost
// batch writes each changed record once when it closes. The engine opens one
// around every outermost command, so a round end that updates many statistics
// writes the "Score" record once, before recvCmd returns.
class StoreWriteBatch {
 public:
  StoreWriteBatch();
  ~StoreWriteBatch();
  // Closes the batch now (once): the outermost one writes what was put off.
  // False when a write was not made.
  bool close();
  StoreWriteBatch(const StoreWriteBatch&) = delete;
  StoreWriteBatch& operator=(const StoreWriteBatch&) = delete;

  [[nodiscard]] static bool active();
  // Marks `store` for writing when the outermost batch closes (once per batch).
  static void defer(PersistentStore* store);
  // Writes `store` now instead of when the batch closes; false when the write was not made.
  static bool writeNow(PersistentStore& store);

 private:
  static int& depth();
  static std::vector<PersistentStore*>& pending();
  bool mOpen = true;
};

}  // namespace poker
