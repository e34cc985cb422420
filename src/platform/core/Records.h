#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Persistent named records: name -> JSON object.
class Records {
 public:
  // What a read found. Only Missing is a first run: an Unreadable record must
  // not be written over with defaults.
  enum class Found {
    Stored,      // the record as stored
    Missing,     // never written
    Unreadable,  // there, but it cannot be read (permission, I/O error, not a file); left untouched
    Corrupt,     // there, but not a record; moved aside
  };
  struct Read {
    nlohmann::json value = nlohmann::json::object();  // empty unless Stored
    Found found = Found::Missing;
  };

  virtual ~Records() = default;

  [[nodiscard]] virtual Read readRecord(const std::string& name) = 0;
  // The stored object, or an empty one when there is none to read.
  [[nodiscard]] nlohmann::json read(const std::string& name) { return readRecord(name).value; }
  // Returns false when the record could not be stored; the previous stored
  // form is then left as it was.
  virtual bool write(const std::string& name, const nlohmann::json& value) = 0;
  // Waits until every write made is durable (on the disk where there is one).
  virtual void flush() {}
  // Why the last write that was not made failed, for the player; empty when none failed.
  [[nodiscard]] virtual std::string lastWriteError() const { return {}; }
  // Tells `listener` why each time a write is not made, and at once when no
  // write can be made at all (another program holds the folder).
  virtual void setWriteFailureListener(std::function<void(const std::string&)> listener) { (void)listener; }
  // Takes a stored record its reader cannot use out of the way, without
  // deleting it; the record then reads as Missing.
  virtual void setAside(const std::string& name) = 0;
  // Keeps a copy of the stored record out of the way as setAside does, saying
  // `why`: its reader used it, but not as it was.
  virtual void keepAside(const std::string& name, const std::string& why) {
    (void)why;
    setAside(name);
  }
  // Also tells `listener` (the developer console) of every problem the store
  // reports, those said before included; none stops it.
  virtual void setNoticeListener(std::function<void(const std::string&)> listener) { (void)listener; }

  // The store every persistent record of the program goes through. Until one
  // is installed, an in-memory store is used.
  static Records& current();
  static std::shared_ptr<Records> currentShared();
  static void install(std::shared_ptr<Records> records);
};

// Keeps records in memory only: simulations, benchmarks, tests.
class MemoryRecords final : public Records {
 public:
  [[nodiscard]] Read readRecord(const std::string& name) override;
  bool write(const std::string& name, const nlohmann::json& value) override;
  void setAside(const std::string& name) override { mRecords.erase(name); }

 private:
  std::map<std::string, nlohmann::json> mRecords;
};

// Deepest nesting and largest size a stored record may have; anything beyond
// is refused as corrupt before a tree is built.
inline constexpr std::size_t MAX_RECORD_DEPTH = 64;
inline constexpr std::size_t MAX_RECORD_BYTES = std::size_t{4} << 20;

// The object a record's stored text holds; nothing when the text is not JSON,
// not an object, or nested or sized beyond the limits above.
[[nodiscard]] std::optional<nlohmann::json> parseRecord(std::string_view text);

class FolderLock;

// One file per record, <dir>/<name>.json, written atomically: a temporary file
// of a name no other writer uses, its writeback started, renamed over the
// record before write() returns. The fsyncs that make it durable (the file,
// then the folder for the rename) run on a thread of their own, so a write
// never waits for the disk: the writes that come while it syncs (those of one
// frame, say) share one sync of each file and one of the folder. flush() and
// the destructor wait for every sync.
//
// The folder is locked (flock) for the object's life, so two programs never
// write one folder at once: a second one waits up to `lockWait` and then runs
// read-only. Temporary files left by a killed writer are removed once the lock
// is held. A file that does not parse is moved aside to <name>.json.corrupt-<time>;
// a file that cannot be read is left where it is and never written over while
// it stays there. Problems are reported once per record on stderr.
class FileRecords final : public Records {
 public:
  static constexpr std::chrono::milliseconds DEFAULT_LOCK_WAIT{2000};

  explicit FileRecords(std::string dir, std::chrono::milliseconds lockWait = DEFAULT_LOCK_WAIT);
  ~FileRecords() override;

  [[nodiscard]] Read readRecord(const std::string& name) override;
  bool write(const std::string& name, const nlohmann::json& value) override;
  void setAside(const std::string& name) override;
  void keepAside(const std::string& name, const std::string& why) override;

  [[nodiscard]] const std::string& dir() const { return mDir; }
  void flush() override;
  // fsyncs made so far, of record files and of the folder.
  [[nodiscard]] std::uint64_t fileSyncs() const;
  [[nodiscard]] std::uint64_t folderSyncs() const;
  // True when another program holds the folder: nothing is written.
  [[nodiscard]] bool readOnly() const { return mLock == nullptr; }
  // The last problem met (unreadable file, file moved aside, failed write),
  // for reporting; empty when there was none.
  [[nodiscard]] const std::string& lastError() const { return mLastError; }
  void setNoticeListener(std::function<void(const std::string&)> listener) override;
  [[nodiscard]] std::string lastWriteError() const override { return mLastWriteError; }
  void setWriteFailureListener(std::function<void(const std::string&)> listener) override;

 private:
  void notice(const std::string& message);
  // A write of `name` was not made: said once per record, and heard by the write-failure listener.
  bool writeFailed(const std::string& name, const std::string& message, const std::string& why);
  [[nodiscard]] std::string pathOf(const std::string& name) const;
  // Prints `message` unless it is what was last said about `name`.
  void report(const std::string& name, const std::string& message);
  // Moves the file aside; false (and the record blocked) when it cannot be moved.
  bool moveAside(const std::string& name, const std::string& why);
  void removeStaleTemporaries();

  std::string mDir;
  std::string mLastError;
  std::shared_ptr<FolderLock> mLock;
  // Records whose file could not be read: not written while the file is there.
  std::set<std::string> mBlocked;
  std::map<std::string, std::string> mReported;
  std::vector<std::string> mNotices;
  std::function<void(const std::string&)> mNoticeListener;
  std::function<void(const std::string&)> mWriteFailureListener;
  std::string mLastWriteError;
  unsigned long mTempCounter = 0;
  class Syncer;
  std::unique_ptr<Syncer> mSyncer;
};

// $variable when it is an absolute path, else $HOME/underHome (a relative
// value is ignored, as the XDG base directory rules say).
[[nodiscard]] std::string xdgBaseDir(const char* variable, const char* underHome);
// The per-user data folder used when no --data-dir or $POKER_DATA_DIR is given:
// $XDG_DATA_HOME/tarnwick/poker, else ~/.local/share/tarnwick/poker.
[[nodiscard]] std::string defaultCliDataDir();
// Where a terminal program keeps its line history: $XDG_STATE_HOME/tarnwick/poker,
// else ~/.local/state/tarnwick/poker.
[[nodiscard]] std::string defaultCliStateDir();
// Creates the folder and its missing parents, each new one readable by the user
// only (0700); true when the folder exists afterwards.
bool createPrivateDirectories(const std::string& dir);

}  // namespace platform
