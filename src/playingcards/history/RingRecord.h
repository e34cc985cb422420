#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace poker {

// A persistent list of the newest entries, oldest first, in its own record:
// {"entries": [...], "reset": bool, "counter": n}. A damaged record (not JSON,
// or not of this shape) is set aside, never deleted, and replaced by an empty
// one whose "reset" flag stays until acknowledgeReset, so a screen opened later
// can still say that the list was started anew.
class RingRecord {
 public:
  RingRecord(std::string name, std::size_t capacity) : mName(std::move(name)), mCapacity(capacity) {}

  struct Contents {
    nlohmann::json entries = nlohmann::json::array();
    // The stored record was damaged and set aside since the player last heard of it.
    bool reset = false;
    std::int64_t counter = 0;
  };

  [[nodiscard]] Contents read() const;
  // Adds `entry` as the newest, dropping the oldest beyond the capacity.
  // False when the record could not be written (the stored one is then unchanged).
  bool append(nlohmann::json entry) const;
  // The stored counter plus one, written back.
  std::int64_t nextCounter() const;
  bool acknowledgeReset() const;

  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] std::size_t capacity() const { return mCapacity; }

 private:
  bool write(const Contents& contents) const;

  std::string mName;
  std::size_t mCapacity;
};

}  // namespace poker
