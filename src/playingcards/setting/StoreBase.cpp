/*
 * Keeps numeric values in a JSON record, reachable by compile-time slot or by text. The
 * constructor fixes the defaults, load() then brings in the record, and bindSlots() caches one
 * pointer per default into its mDic, so that slot look-ups skip the text search. Reads follow
 * those pointers and fall back to the default on null; a change is made in the record itself and
 * then passed to save(), which flushes at once or leaves the store to the open write batch. Code
 * that replaces mRecord or its mDic has to bind the slots again, or they dangle.
 */
#include "playingcards/setting/StoreBase.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/core/Records.h"
#include "playingcards/json/JsonRead.h"

namespace poker {

namespace {

constexpr const char* DIC_FIELD = "mDic";

template <class V>
std::optional<V> storedValue(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  if constexpr (std::is_same_v<V, double>) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
  } else {
    return JsonRead::toInt32(value);
  }
}

}  // namespace

template <class V>
StoreBase<V>::StoreBase(std::string recordName, const Defaults& defaults) : mRecordName(std::move(recordName)) {
  for (const auto& [key, value] : defaults) {
    // valueAt() and setAt() index with key.slot unchecked, so a key listed out of place would
    // reach another key's value. A key with slot 6 must be the seventh default.
    if (key.slot != mDefaultDic.size()) throw std::logic_error("store key out of slot order: " + std::string(key));
    mDefaultDic.emplace_back(key.text, value);
  }
  mSlots.assign(mDefaultDic.size(), nullptr);
}

template <class V>
bool StoreBase<V>::isExist(const Dic& dic, std::string_view key) {
  for (const auto& entry : dic) {
    if (entry.first == key) return true;
  }
  return false;
}

template <class V>
std::size_t StoreBase<V>::slotOf(std::string_view key) const {
  for (std::size_t slot = 0; slot < mDefaultDic.size(); ++slot) {
    if (mDefaultDic[slot].first == key) return slot;
  }
  return NO_SLOT;
}

template <class V>
void StoreBase<V>::bindSlots() {
  nlohmann::json& dic = mRecord[DIC_FIELD];
  for (std::size_t slot = 0; slot < mDefaultDic.size(); ++slot) {
    const auto it = dic.find(mDefaultDic[slot].first);
    // An entry of the wrong type gets null as well: its default applies, and the entry stays in
    // the record until setAt() overwrites it.
    mSlots[slot] = it != dic.end() && storedValue<V>(*it) ? &*it : nullptr;
  }
}

template <class V>
void StoreBase<V>::startFromDefaults(nlohmann::json record) {
  nlohmann::json dic = nlohmann::json::object();
  for (const auto& [key, value] : mDefaultDic)
    dic[key] = value;
  mRecord = std::move(record);
  mRecord[DIC_FIELD] = std::move(dic);
  bindSlots();
}

template <class V>
void StoreBase<V>::load() {
  platform::Records& records = platform::Records::current();
  platform::Records::Read read = records.readRecord(mRecordName);
  using Found = platform::Records::Found;
  if (read.found == Found::Unreadable) {
    // Runs on the defaults; the records refuse to write over the file.
    startFromDefaults(nlohmann::json::object());
    return;
  }
  if (read.found == Found::Stored) {
    // find() also gives end() when the record is not an object at all, so that case is set aside
    // too.
    const auto dic = read.value.find(DIC_FIELD);
    if (dic != read.value.end() && dic->is_object()) {
      mRecord = std::move(read.value);
      bindSlots();
      return;
    }
    records.setAside(mRecordName);
  }
  startFromDefaults(nlohmann::json::object());
  save();
}

template <class V>
bool StoreBase<V>::flush() {
  return platform::Records::current().write(mRecordName, mRecord);
}

template <class V>
bool StoreBase<V>::save() {
  if (StoreWriteBatch::active()) {
    // True here means the write was put off; whether it succeeds shows in the result of the
    // batch's close().
    StoreWriteBatch::defer(this);
    return true;
  }
  return flush();
}

template <class V>
V StoreBase<V>::valueAt(std::size_t slot) const {
  const nlohmann::json* stored = mSlots[slot];
  return stored ? stored->get<V>() : mDefaultDic[slot].second;
}

template <class V>
V StoreBase<V>::get(StoreKey key) const {
  return valueAt(key.slot);
}

template <class V>
V StoreBase<V>::get(std::string_view key) const {
  // Keys without a default are still looked up in the record, where a missing or unusable entry
  // reads as 0.
  if (const std::size_t slot = slotOf(key); slot != NO_SLOT) return valueAt(slot);
  const nlohmann::json& dic = JsonRead::field(mRecord, DIC_FIELD);
  const auto it = dic.find(key);
  if (it == dic.end()) return V{};
  return storedValue<V>(*it).value_or(V{});
}

template <class V>
bool StoreBase<V>::setAt(std::size_t slot, V value) {
  // A reference to the slot, so that the address of a newly made entry is kept for later reads.
  nlohmann::json*& stored = mSlots[slot];
  if (stored && stored->get<V>() == value) return false;
  // A known key that mDic lacks is stored even at its default.
  if (!stored) stored = &mRecord[DIC_FIELD][mDefaultDic[slot].first];
  *stored = value;
  // The result is dropped: true from here says that the value changed, not that it reached
  // storage.
  save();
  return true;
}

template <class V>
bool StoreBase<V>::set(StoreKey key, V value) {
  return setAt(key.slot, value);
}

template <class V>
bool StoreBase<V>::set(std::string_view key, V value) {
  const std::size_t slot = slotOf(key);
  return slot != NO_SLOT && setAt(slot, value);
}

template <class V>
bool StoreBase<V>::isEqual(std::string_view key, std::int64_t value) const {
  return get(key) == static_cast<V>(value);
}

template <class V>
typename StoreBase<V>::Dic StoreBase<V>::dic() const {
  Dic out;
  for (std::size_t slot = 0; slot < mDefaultDic.size(); ++slot) {
    if (mSlots[slot]) out.emplace_back(mDefaultDic[slot].first, valueAt(slot));
  }
  const nlohmann::json& stored = JsonRead::field(mRecord, DIC_FIELD);
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    // Known keys were listed above, or hold something unusable and are left out.
    if (slotOf(it.key()) != NO_SLOT) continue;
    if (auto v = storedValue<V>(it.value())) out.emplace_back(it.key(), *v);
  }
  return out;
}

template <class V>
std::string StoreBase<V>::printList() const {
  std::string out;
  for (const auto& entry : dic()) {
    out += print(entry.first);
    out += '\n';
  }
  return out;
}

template <class V>
const nlohmann::json& StoreBase<V>::recordField(const std::string& name) const {
  return JsonRead::field(mRecord, name);
}

template <class V>
bool StoreBase<V>::setRecordField(const std::string& name, nlohmann::json value) {
  // Replacing mDic from here would leave mSlots pointing into the destroyed map.
  if (name == DIC_FIELD) return false;
  mRecord[name] = std::move(value);
  return save();
}

template <class V>
bool StoreBase<V>::reset() {
  // Handing over the old record keeps its fields beside mDic; only the map is made anew.
  startFromDefaults(std::move(mRecord));
  save();
  return true;
}

template <class V>
std::string StoreBase<V>::printOnOff(std::string_view key, const std::string& missingText) const {
  if (!hasDefault(key)) return missingText + std::string(key);
  const V value = get(key);
  std::string text;
  if (value == V{1}) {
    text = "ON";
  } else if (value == V{0}) {
    text = "OFF";
  } else {
    // In a double store this prints six decimals, so 2.5 gives "2.500000".
    text = std::to_string(value);
  }
  return std::string(key) + ":" + text;
}

// The member bodies are visible only in this source file, so a store of another value type needs
// its own line here and in the header.
template class StoreBase<std::int32_t>;
template class StoreBase<double>;

}  // namespace poker
