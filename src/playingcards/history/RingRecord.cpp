/*
 * Keeps a capped list, a counter and a reset flag in one named record. No contents are cached:
 * each change reads the whole record, alters it and writes it back whole. read() is also where
 * damage is handled, so any of the methods may replace a damaged record with an empty one.
 */
#include "playingcards/history/RingRecord.h"

#include "platform/core/Records.h"

namespace poker {

namespace {

constexpr const char* ENTRIES = "entries";
constexpr const char* RESET = "reset";
constexpr const char* COUNTER = "counter";

bool isShaped(const nlohmann::json& record) {
  const auto entries = record.find(ENTRIES);
  // find() gives end() for JSON that is not an object, so such a record fails here too.
  if (entries == record.end() || !entries->is_array()) return false;
  for (const auto& entry : *entries) {
    if (!entry.is_object()) return false;
  }
  const auto counter = record.find(COUNTER);
  // The counter may be absent, and read() then takes it as 0.
  return counter == record.end() || counter->is_number_integer();
}

}  // namespace

RingRecord::Contents RingRecord::read() const {
  platform::Records& records = platform::Records::current();
  platform::Records::Read stored = records.readRecord(mName);
  using Found = platform::Records::Found;
  Contents contents;
  if (stored.found == Found::Stored && isShaped(stored.value)) {
    contents.entries = std::move(stored.value[ENTRIES]);
    contents.reset = stored.value.value(RESET, false);
    contents.counter = stored.value.value(COUNTER, std::int64_t{0});
    return contents;
  }
  // Neither case counts as damage: the result is empty, the flag stays off and nothing is written.
  if (stored.found == Found::Missing || stored.found == Found::Unreadable) return contents;
  // Corrupt files were moved aside by the records; a record of the wrong shape is moved here.
  if (stored.found == Found::Stored) records.setAside(mName);
  contents.reset = true;
  // Written at once so that the flag outlasts this call; the counter starts again from 0 with it.
  write(contents);
  return contents;
}

bool RingRecord::write(const Contents& contents) const {
  nlohmann::json record = nlohmann::json::object();
  record[ENTRIES] = contents.entries;
  record[COUNTER] = contents.counter;
  // Stored only when set; read() takes a missing flag as false.
  if (contents.reset) record[RESET] = true;
  return platform::Records::current().write(mName, record);
}

bool RingRecord::append(nlohmann::json entry) const {
  Contents contents = read();
  contents.entries.push_back(std::move(entry));
  // Trims the whole excess, not just one: 53 stored entries plus this one at a capacity of 50 lose
  // the oldest 4.
  if (contents.entries.size() > mCapacity)
    contents.entries.erase(contents.entries.begin(),
                           contents.entries.begin() + static_cast<std::ptrdiff_t>(contents.entries.size() - mCapacity));
  return write(contents);
}

std::int64_t RingRecord::nextCounter() const {
  Contents contents = read();
  // The first number given is 1, which leaves 0 free to mean "none yet". Dropping old entries does
  // not lower the counter.
  ++contents.counter;
  write(contents);
  return contents.counter;
}

bool RingRecord::acknowledgeReset() const {
  Contents contents = read();
  if (!contents.reset) return true;
  contents.reset = false;
  return write(contents);
}

}  // namespace poker
