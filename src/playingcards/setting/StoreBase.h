#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/setting/StoreWriteBatch.h"

namespace poker {

// A store's key: its text and its place in the store's list of defaults, both
// fixed at compile time, so the program's own look-ups go straight to the slot.
struct StoreKey {
  const char* text;
  std::size_t slot;
  constexpr operator const char*() const { return text; }
  constexpr operator std::string_view() const { return text; }
};

// The shared design of the Rule, Setting and Score stores: a key-to-number map
// (values of type V) mirrored in the persistent record <name> as {"mDic": {...}}
// through platform::Records::current().
template <class V>
class StoreBase : public PersistentStore {
 public:
  using Dic = std::vector<std::pair<std::string, V>>;
  using Defaults = std::vector<std::pair<StoreKey, V>>;

  [[nodiscard]] static bool isExist(const Dic& dic, std::string_view key);

  // Reads the record again. A first run (no record) stores the defaults and
  // writes the record. A record that cannot be read leaves the store on its
  // defaults in memory and the file untouched; one of the wrong shape is set
  // aside and treated as a first run. Otherwise the stored map becomes mDic:
  // entries that are not numbers of the store's type read as absent (their
  // defaults apply) but stay in the record, like keys the store does not know.
  void load();
  // Writes the record (put off while a StoreWriteBatch is open); a failed write
  // leaves the values in memory and the game running.
  bool save();

  // The live value; the default when mDic lacks the key; 0 without a default.
  [[nodiscard]] V get(StoreKey key) const;
  [[nodiscard]] V get(std::string_view key) const;
  // False for a key without default, and for a value equal to the stored one;
  // otherwise stores the value, writes the record and returns true.
  bool set(StoreKey key, V value);
  bool set(std::string_view key, V value);
  [[nodiscard]] bool isEqual(std::string_view key, std::int64_t value) const;
  [[nodiscard]] bool hasDefault(std::string_view key) const { return slotOf(key) != NO_SLOT; }

  // One line describing the key, in the store's own form.
  [[nodiscard]] virtual std::string print(std::string_view key) const = 0;
  // print(key) plus "\n" for every key of mDic, in its order.
  [[nodiscard]] std::string printList() const;

  [[nodiscard]] const Dic& defaultDic() const { return mDefaultDic; }
  // mDic: the known keys it holds in the order of the defaults, then the other
  // numeric entries of the record.
  [[nodiscard]] Dic dic() const;
  [[nodiscard]] const std::string& recordName() const { return mRecordName; }

  bool flush() override;

 protected:
  // The defaults in slot order (each key's slot is its place in the list).
  StoreBase(std::string recordName, const Defaults& defaults);

  // A fresh map of the defaults replaces mDic and the record is written.
  bool reset();
  // A field of the record beside mDic, kept as it is by load, save and reset;
  // null when the record has none.
  [[nodiscard]] const nlohmann::json& recordField(const std::string& name) const;
  // Sets that field (not mDic) and writes the record.
  bool setRecordField(const std::string& name, nlohmann::json value);
  // "{key}:{value}" with 1 as ON and 0 as OFF, or missingText + key without default.
  [[nodiscard]] std::string printOnOff(std::string_view key, const std::string& missingText) const;

  std::string mRecordName;
  Dic mDefaultDic;

 private:
  static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);
  [[nodiscard]] std::size_t slotOf(std::string_view key) const;
  [[nodiscard]] V valueAt(std::size_t slot) const;
  bool setAt(std::size_t slot, V value);
  // The record becomes `record` with mDic replaced by the defaults.
  void startFromDefaults(nlohmann::json record);
  // Points every slot at its usable value in the record's mDic.
  void bindSlots();

  // The record as it is written: mDic is this map, entries the store does not
  // use included.
  nlohmann::json mRecord;
  // By slot: the key's value in mRecord's mDic, or null while mDic lacks the
  // key (or holds something that is not a value of type V). Map entries do not
  // move, so these stay valid until mRecord is replaced.
  std::vector<nlohmann::json*> mSlots;
};

extern template class StoreBase<std::int32_t>;
extern template class StoreBase<double>;

}  // namespace poker
