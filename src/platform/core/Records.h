#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Persistent named records: name -> JSON object. A record that was never
// written, or whose stored form could not be read, reads as an empty object.
class Records {
 public:
  virtual ~Records() = default;

  [[nodiscard]] virtual nlohmann::json read(const std::string& name) = 0;
  // Returns false when the record could not be stored; the previous stored
  // form is then left as it was.
  virtual bool write(const std::string& name, const nlohmann::json& value) = 0;

  // The store every persistent record of the program goes through. Until one
  // is installed, an in-memory store is used.
  static Records& current();
  static std::shared_ptr<Records> currentShared();
  static void install(std::shared_ptr<Records> records);
};

// Keeps records in memory only: simulations, benchmarks, tests.
class MemoryRecords final : public Records {
 public:
  [[nodiscard]] nlohmann::json read(const std::string& name) override;
  bool write(const std::string& name, const nlohmann::json& value) override;

 private:
  std::map<std::string, nlohmann::json> mRecords;
};

// One file per record, <dir>/<name>.json, written atomically (temp file,
// fsync, rename). A file that does not parse is moved aside to
// <name>.json.corrupt-<time> and the record reads as empty.
class FileRecords final : public Records {
 public:
  explicit FileRecords(std::string dir);

  [[nodiscard]] nlohmann::json read(const std::string& name) override;
  bool write(const std::string& name, const nlohmann::json& value) override;

  [[nodiscard]] const std::string& dir() const { return mDir; }
  // The last problem met (unreadable file moved aside, failed write), for
  // reporting; empty when there was none.
  [[nodiscard]] const std::string& lastError() const { return mLastError; }

 private:
  [[nodiscard]] std::string pathOf(const std::string& name) const;

  std::string mDir;
  std::string mLastError;
};

// The per-user data folder used when no --data-dir or $POKER_DATA_DIR is given
// to a terminal program: $XDG_DATA_HOME/tarnwick/poker, else ~/.local/share/...
[[nodiscard]] std::string defaultCliDataDir();

}  // namespace platform
