#include "playingcards/setting/StoreBase.h"

#include <cmath>
#include <optional>

#include "platform/core/Records.h"
#include "playingcards/json/JsonRead.h"

namespace poker {

namespace {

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
StoreBase<V>::StoreBase(std::string recordName, Dic defaults)
    : mRecordName(std::move(recordName)), mDefaultDic(std::move(defaults)) {}

namespace {

// Keys are a few letters long and looked up many times a round: compared in
// line, without a library call per candidate.
bool sameKey(const std::string& stored, std::string_view key) {
  if (stored.size() != key.size()) return false;
  const char* a = stored.data();
  const char* b = key.data();
  for (std::size_t i = 0; i < key.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

template <class V>
const V* StoreBase<V>::find(const Dic& dic, std::string_view key) {
  if (key.empty()) return findEmpty(dic);
  for (const auto& [k, v] : dic) {
    if (sameKey(k, key)) return &v;
  }
  return nullptr;
}

template <class V>
const V* StoreBase<V>::findEmpty(const Dic& dic) {
  for (const auto& [k, v] : dic) {
    if (k.empty()) return &v;
  }
  return nullptr;
}

template <class V>
bool StoreBase<V>::isExist(const Dic& dic, std::string_view key) {
  return find(dic, key) != nullptr;
}

template <class V>
void StoreBase<V>::load() {
  mRecord.reset();
  mRecordSlots.clear();
  const nlohmann::json record = platform::Records::current().read(mRecordName);
  const nlohmann::json& stored = JsonRead::field(record, "mDic");
  if (record.empty() || !stored.is_object()) {
    mDic = mDefaultDic;
    save();
    return;
  }
  mDic.clear();
  for (const auto& [key, value] : mDefaultDic) {
    auto it = stored.find(key);
    if (it == stored.end()) continue;
    if (auto v = storedValue<V>(*it)) mDic.emplace_back(key, *v);
  }
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (isExist(mDefaultDic, it.key())) continue;
    if (auto v = storedValue<V>(it.value())) mDic.emplace_back(it.key(), *v);
  }
}

template <class V>
nlohmann::json StoreBase<V>::toRecord() const {
  nlohmann::json dic = nlohmann::json::object();
  for (const auto& [key, value] : mDic)
    dic[key] = value;
  nlohmann::json record = nlohmann::json::object();
  record["mDic"] = std::move(dic);
  return record;
}

template <class V>
bool StoreBase<V>::flush() {
  if (!mRecord) mRecord = toRecord();
  return platform::Records::current().write(mRecordName, *mRecord);
}

template <class V>
bool StoreBase<V>::save() {
  if (StoreWriteBatch::active()) {
    StoreWriteBatch::defer(this);
    return true;
  }
  return flush();
}

template <class V>
std::size_t StoreBase<V>::findIndex(const Dic& dic, Hints& hints, std::string_view key) {
  // The rules are read several times in every betting turn and the statistics
  // set after every round: most lookups go straight to the entry found last time.
  // Fibonacci hashing of the address: literals are laid out aligned, so its low bits alone would collide.
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(key.data());
  GetHint& hint = hints[(address * 0x9E3779B97F4A7C15ull) >> (64 - GET_HINT_BITS)];
  if (hint.key == key.data() && hint.index < dic.size() && sameKey(dic[hint.index].first, key)) return hint.index;
  for (std::size_t i = 0; i < dic.size(); ++i) {
    if (!sameKey(dic[i].first, key)) continue;
    hint = GetHint{key.data(), i};
    return i;
  }
  return NOT_FOUND;
}

template <class V>
V StoreBase<V>::get(std::string_view key) const {
  if (!key.empty()) {
    if (const std::size_t i = findIndex(mDic, mGetHints, key); i != NOT_FOUND) return mDic[i].second;
  } else if (const V* v = findEmpty(mDic)) {
    return *v;
  }
  if (const V* v = find(mDefaultDic, key)) return *v;
  return V{};
}

template <class V>
bool StoreBase<V>::set(std::string_view key, V value) {
  std::size_t i = NOT_FOUND;
  if (key.empty()) {
    if (!hasDefault(key)) return false;
    for (std::size_t k = 0; k < mDic.size() && i == NOT_FOUND; ++k)
      if (mDic[k].first.empty()) i = k;
  } else {
    if (findIndex(mDefaultDic, mDefaultHints, key) == NOT_FOUND) return false;
    i = findIndex(mDic, mGetHints, key);
  }
  if (i != NOT_FOUND) {
    V& v = mDic[i].second;
    if (v == value) return false;
    v = value;
    updateRecord(i, key, value);
    save();
    return true;
  }
  mDic.emplace_back(std::string(key), value);
  updateRecord(mDic.size() - 1, key, value);
  save();
  return true;
}

template <class V>
void StoreBase<V>::updateRecord(std::size_t index, std::string_view key, V value) {
  if (!mRecord) return;
  // The statistics change several keys after every round: each entry's place
  // in the record is remembered (map entries stay where they are).
  if (index < mRecordSlots.size() && mRecordSlots[index] != nullptr) {
    *mRecordSlots[index] = value;
    return;
  }
  if (mRecordSlots.size() <= index) mRecordSlots.resize(index + 1, nullptr);
  nlohmann::json& dic = (*mRecord)["mDic"];
  const auto it = dic.find(key);
  nlohmann::json& slot = it != dic.end() ? *it : dic[std::string(key)];
  slot = value;
  mRecordSlots[index] = &slot;
}

template <class V>
bool StoreBase<V>::isEqual(std::string_view key, std::int64_t value) const {
  return get(key) == static_cast<V>(value);
}

template <class V>
std::string StoreBase<V>::printList() const {
  std::string out;
  for (const auto& entry : mDic) {
    out += print(entry.first);
    out += '\n';
  }
  return out;
}

template <class V>
bool StoreBase<V>::reset() {
  mDic = mDefaultDic;
  mRecord.reset();
  mRecordSlots.clear();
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
    text = std::to_string(value);
  }
  return std::string(key) + ":" + text;
}

template class StoreBase<std::int32_t>;
template class StoreBase<double>;

}  // namespace poker
