#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/setting/StoreWriteBatch.h"

namespace poker {

// The shared design of the Rule, Setting and Score stores: a key-to-number map
// (values of type V) mirrored in the persistent record <name> as {"mDic": {...}}
// through platform::Records::current(). Maps keep their order: the defaults in
// the order they are listed, so printList() follows it.
template <class V>
class StoreBase : public PersistentStore {
 public:
  using Dic = std::vector<std::pair<std::string, V>>;

  [[nodiscard]] static bool isExist(const Dic& dic, std::string_view key);

  // Reads the record again. A first run (empty record) stores the defaults and
  // writes the record; otherwise the stored map becomes mDic. Entries that are
  // not numbers of the store's type are left out (their defaults then apply).
  void load();
  // Writes the record (put off while a StoreWriteBatch is open); a failed write
  // leaves the values in memory and the game running.
  bool save();

  // The live value; the default when mDic lacks the key; 0 without a default.
  [[nodiscard]] V get(std::string_view key) const;
  // False for a key without default, and for a value equal to the stored one;
  // otherwise stores the value, writes the record and returns true.
  bool set(std::string_view key, V value);
  [[nodiscard]] bool isEqual(std::string_view key, std::int64_t value) const;
  [[nodiscard]] bool hasDefault(std::string_view key) const { return isExist(mDefaultDic, key); }

  // One line describing the key, in the store's own form.
  [[nodiscard]] virtual std::string print(std::string_view key) const = 0;
  // print(key) plus "\n" for every key of mDic, in its order.
  [[nodiscard]] std::string printList() const;

  [[nodiscard]] const Dic& defaultDic() const { return mDefaultDic; }
  [[nodiscard]] const Dic& dic() const { return mDic; }
  [[nodiscard]] const std::string& recordName() const { return mRecordName; }

  bool flush() override;

 protected:
  StoreBase(std::string recordName, Dic defaults);

  // A fresh map of the defaults replaces mDic and the record is written.
  bool reset();
  // "{key}:{value}" with 1 as ON and 0 as OFF, or missingText + key without default.
  [[nodiscard]] std::string printOnOff(std::string_view key, const std::string& missingText) const;

  std::string mRecordName;
  Dic mDefaultDic;
  Dic mDic;

 private:
  [[nodiscard]] static const V* find(const Dic& dic, std::string_view key);
  [[nodiscard]] static const V* findEmpty(const Dic& dic);
  [[nodiscard]] nlohmann::json toRecord() const;

  // Puts the value of mDic[index] into mRecord when there is one.
  void updateRecord(std::size_t index, std::string_view key, V value);

  // The record as last written, kept in step by set() so that a write does not
  // rebuild it (the statistics change after every round); empty after load and reset.
  std::optional<nlohmann::json> mRecord;
  // By mDic index: the entry's value inside mRecord, once set() has found it; cleared with mRecord.
  std::vector<nlohmann::json*> mRecordSlots;
  // Where each key was found last time in mDic (mGetHints) and in mDefaultDic
  // (mDefaultHints), by the address of the key's text (keys are mostly the
  // stores' constants). Hints only: checked against the entry's own key before
  // use, so a changed map never gives a wrong value.
  struct GetHint {
    const char* key = nullptr;
    std::size_t index = 0;
  };
  static constexpr unsigned GET_HINT_BITS = 5;
  static constexpr std::size_t GET_HINTS = std::size_t{1} << GET_HINT_BITS;
  using Hints = std::array<GetHint, GET_HINTS>;
  mutable Hints mGetHints{};
  mutable Hints mDefaultHints{};

  // The place of a non-empty key in dic, or NOT_FOUND (a plain index: an
  // optional's flag byte, written and read back, stalls this hot return).
  static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);
  [[nodiscard]] static std::size_t findIndex(const Dic& dic, Hints& hints, std::string_view key);
};

extern template class StoreBase<std::int32_t>;
extern template class StoreBase<double>;

}  // namespace poker
