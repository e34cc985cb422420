/*
 * Stores named JSON objects in memory or as one file each in a locked folder. A file write goes
 * from dumped text to a temporary file, is renamed over the record, and is then queued for a
 * background thread that syncs it. A read passes size, depth and syntax checks before a value is
 * handed out. Whether a write may go ahead depends on two pieces of state: the folder lock taken
 * in the constructor, and the set of blocked records that reads and failed moves fill. Failures
 * are kept as text, printed, and passed to listeners.
 */
#include "platform/core/Records.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {

using Slot = ServiceSlot<Records, MemoryRecords>;

bool validName(const std::string& name) {
  // Record names are fixed words of the program; refuse anything that could
  // leave the data folder.
  if (name.empty() || name.size() > 64) return false;
  // Neither '.' nor '/' passes, so "../x" is refused, and a name can never contain the ".json"
  // that pathOf appends. removeStaleTemporaries relies on that to split file names.
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A failed write's cause as the player is told it.
std::string writeProblem(int err) {
  if (err == EACCES || err == EPERM || err == EROFS) return "the data folder is read-only";
  if (err == ENOSPC || err == EDQUOT) return "the disk is full";
  return "writing in the data folder failed (" + std::string(std::strerror(err)) + ")";
}

}  // namespace

Records& Records::current() {
  return Slot::current();
}
std::shared_ptr<Records> Records::currentShared() {
  return Slot::shared();
}
void Records::install(std::shared_ptr<Records> records) {
  Slot::install(std::move(records));
}

// Hands out a copy, so a caller can change the value without touching the store.
Records::Read MemoryRecords::readRecord(const std::string& name) {
  auto it = mRecords.find(name);
  if (it == mRecords.end()) return {};
  return {it->second, Found::Stored};
}

namespace {

// dst becomes equal to src. Objects with the same keys are updated member by
// member, so rewriting a record whose values changed allocates nothing (the
// statistics record is rewritten after every round).
void assignInPlace(nlohmann::json& dst, const nlohmann::json& src) {
  // Objects keep their keys sorted, so two with the same keys pair up when walked side by side.
  // The equal sizes keep d from running past its end. Arrays and scalars fall through to a plain
  // copy.
  if (dst.is_object() && src.is_object() && dst.size() == src.size()) {
    auto d = dst.begin();
    for (auto s = src.begin(); s != src.end(); ++s, ++d) {
      // Members before a differing key already equal src's, so a full copy stays correct.
      if (d.key() != s.key()) {
        dst = src;
        return;
      }
      assignInPlace(d.value(), s.value());
    }
    return;
  }
  dst = src;
}

// Walks the text without building anything and stops at the first level
// beyond the limit, so no later step (copy, dump) recurses that deep.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Returning false ends the parse. The 64th nested level still passes and the 65th is refused;
  // arrays and objects count alike.
  bool start_object(std::size_t) override { return ++mDepth <= MAX_RECORD_DEPTH; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --mDepth, true; }
  bool start_array(std::size_t) override { return ++mDepth <= MAX_RECORD_DEPTH; }
  bool end_array() override { return --mDepth, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::size_t mDepth = 0;
};

}  // namespace

bool MemoryRecords::write(const std::string& name, const nlohmann::json& value) {
  // A new name starts as null, which is not an object, so its first write copies the whole value.
  assignInPlace(mRecords[name], value);
  return true;
}

std::optional<nlohmann::json> parseRecord(std::string_view text) {
  // The order matters: the cheap size test comes first, then the depth walk, and only then is a
  // tree built. The text is scanned twice for that.
  if (text.size() > MAX_RECORD_BYTES) return std::nullopt;
  DepthCheck check;
  if (!nlohmann::json::sax_parse(text, &check)) return std::nullopt;
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// An flock on the data folder, shared by every FileRecords of this process on
// that folder (a restart in one process must not lock itself out).
class FolderLock {
 public:
  // Takes ownership of a descriptor that already holds the flock; closing it in the destructor
  // releases the lock.
  explicit FolderLock(int fd) : mFd(fd) {}
  ~FolderLock() { ::close(mFd); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Nothing when the folder is held by another program past `wait` (`error`
  // 0) or cannot be opened or locked (`error` the errno).
  static std::shared_ptr<FolderLock> acquire(const std::string& dir, std::chrono::milliseconds wait, int& error) {
    error = 0;
    std::error_code ec;
    // Different spellings of one folder, such as "data" and "./data", must give the same key.
    // Otherwise a second store in this process would open the folder again and conflict with its
    // own lock.
    std::string key = std::filesystem::weakly_canonical(dir, ec).string();
    if (ec) key = dir;
    // The registry holds only weak pointers, so the lock goes when its last FileRecords does, and
    // an expired entry is simply filled again.
    auto& held = registry()[key];
    if (auto lock = held.lock()) return lock;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Polls every 20 ms, since a blocking flock has no timeout; a wait of 0 makes a single try. On
    // a timeout error stays 0, which the constructor reads as "in use by another program".
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) error = errno;
      if (error != 0 || std::chrono::steady_clock::now() >= deadline) {
        ::close(fd);
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    auto lock = std::make_shared<FolderLock>(fd);
    held = lock;
    return lock;
  }

 private:
  static std::map<std::string, std::weak_ptr<FolderLock>>& registry() {
    static std::map<std::string, std::weak_ptr<FolderLock>> locks;
    return locks;
  }
  int mFd;
};

// Syncs the files renamed into place, and then their folder, off the writer's
// thread. A burst of writes (those of one frame) is gathered first: the
// thread waits until no write has come for a moment, at most a few frames.
class FileRecords::Syncer {
 public:
  // The thread is started in the body, after every member it uses has been built. If it cannot
  // start, mThread stays unjoinable, and the other methods take that as the sign to work without
  // it.
  explicit Syncer(std::string dir) : mDir(std::move(dir)) {
    try {
      mThread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      // No threads to be had: each write is synced as it is made.
    }
  }
  // Stopping loses nothing: run() leaves only when mPending is empty, so the join waits for the
  // queued files to be handled.
  ~Syncer() {
    if (!mThread.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mStop = true;
    }
    mWake.notify_all();
    mThread.join();
  }

  // Called after the rename. A path written twice in one burst is in the set once, but raises
  // mWritten twice.
  void add(const std::string& path) {
    if (!mThread.joinable()) {
      syncNow({path});
      std::lock_guard<std::mutex> lock(mMutex);
      ++mFileSyncs;
      ++mFolderSyncs;
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mMutex);
      mPending.insert(path);
      ++mWritten;
      mLastWrite = std::chrono::steady_clock::now();
    }
    mWake.notify_all();
  }

  // Waits for the writes counted at the time of the call, not for those added later. mFlushing
  // cuts the gathering short, so a flush does not sit out the quiet period.
  void flush() {
    if (!mThread.joinable()) return;
    std::unique_lock<std::mutex> lock(mMutex);
    const std::uint64_t target = mWritten;
    mFlushing = true;
    mWake.notify_all();
    mDone.wait(lock, [&] { return mSynced >= target; });
    mFlushing = false;
  }

  std::uint64_t fileSyncs() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFileSyncs;
  }
  std::uint64_t folderSyncs() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFolderSyncs;
  }

 private:
  // Each new write restarts the quiet period, so writes 2 ms apart would put the sync off for as
  // long as they came; the 50 ms limit ends that.
  static constexpr std::chrono::milliseconds QUIET{3};
  static constexpr std::chrono::milliseconds LONGEST_GATHER{50};

  void run() {
    std::unique_lock<std::mutex> lock(mMutex);
    while (true) {
      mWake.wait(lock, [&] { return mStop || !mPending.empty(); });
      if (mPending.empty()) return;  // stopping with nothing left
      const auto first = std::chrono::steady_clock::now();
      while (!mStop && !mFlushing && std::chrono::steady_clock::now() - mLastWrite < QUIET &&
             std::chrono::steady_clock::now() - first < LONGEST_GATHER)
        mWake.wait_for(lock, QUIET);
      // The batch and its count are taken under one lock. If three writes are taken and a fourth
      // comes during the sync, mSynced becomes 3 while mWritten is 4, so a flush for the fourth
      // waits for the next round. The lock is let go while syncing so that add() does not wait for
      // the disk.
      std::set<std::string> files;
      files.swap(mPending);
      const std::uint64_t written = mWritten;
      lock.unlock();
      syncNow(files);
      lock.lock();
      mFileSyncs += files.size();
      ++mFolderSyncs;
      mSynced = written;
      mDone.notify_all();
    }
  }

  void syncNow(const std::set<std::string>& files) const {
    for (const std::string& path : files) {
      // fsync works on the file, not on the descriptor that wrote it, so opening it anew is
      // enough.
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;  // replaced or removed since: its own write is queued
      ::fsync(fd);
      ::close(fd);
    }
    // The folder comes after the files: its sync records the renames, which should not reach the
    // disk ahead of the contents they point to.
    const int dirFd = ::open(mDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }

  const std::string mDir;
  mutable std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mDone;
  std::set<std::string> mPending;
  // Counts calls of add(); mSynced holds the value this had when the last finished batch was
  // taken, so mSynced never exceeds it.
  std::uint64_t mWritten = 0;
  std::uint64_t mSynced = 0;
  std::uint64_t mFileSyncs = 0;
  std::uint64_t mFolderSyncs = 0;
  std::chrono::steady_clock::time_point mLastWrite{};
  bool mStop = false;
  bool mFlushing = false;
  std::thread mThread;
};

FileRecords::FileRecords(std::string dir, std::chrono::milliseconds lockWait) : mDir(std::move(dir)) {
  // Cleared so that a leftover errno is not taken for the cause; a failure that sets none is given
  // as ENOTDIR.
  errno = 0;
  const int makeError = createPrivateDirectories(mDir) ? 0 : (errno != 0 ? errno : ENOTDIR);
  int error = 0;
  mLock = FolderLock::acquire(mDir, lockWait, error);
  if (!mLock) {
    std::error_code statError;
    const auto type = std::filesystem::status(mDir, statError).type();
    // The cases go from the most telling to the least. When a parent folder refuses the mkdir, the
    // open only says ENOENT, so the message gives makeError, the real cause.
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::directory && !statError) {
      mLastWriteError = "the data folder is a file, not a folder";
    } else if (error == ENOENT && makeError != 0) {
      mLastWriteError = "the data folder cannot be made (" + std::string(std::strerror(makeError)) + ")";
    } else if (error != 0) {
      mLastWriteError = "the data folder cannot be opened (" + std::string(std::strerror(error)) + ")";
    } else {
      mLastWriteError = "the data folder is in use by another program";
    }
    // The lock is tried only here, so a store that starts read-only stays so for its whole life.
    // mLastWriteError is kept as the reason every later write gives.
    mLastError = mLastWriteError + " (" + mDir + "); running read-only: changes are not saved";
    notice(mLastError);
    return;
  }
  removeStaleTemporaries();
}

// The syncs finish before the folder's lock is let go.
FileRecords::~FileRecords() {
  mSyncer.reset();
}

void FileRecords::flush() {
  // The syncer is made by the first successful write; before that there is nothing to wait for.
  if (mSyncer) mSyncer->flush();
}

std::uint64_t FileRecords::fileSyncs() const {
  return mSyncer ? mSyncer->fileSyncs() : 0;
}

std::uint64_t FileRecords::folderSyncs() const {
  return mSyncer ? mSyncer->folderSyncs() : 0;
}

std::string FileRecords::pathOf(const std::string& name) const {
  return mDir + "/" + name + ".json";
}

// Repeats are dropped per record, though mLastError is set each time. A successful write clears
// the entry, so the same trouble is told again if it comes back.
void FileRecords::report(const std::string& name, const std::string& message) {
  mLastError = message;
  auto& said = mReported[name];
  if (said == message) return;
  said = message;
  notice(message);
}

void FileRecords::notice(const std::string& message) {
  std::cerr << "poker: " << message << "\n";
  mNotices.push_back(message);
  if (mNoticeListener) mNoticeListener(message);
}

// Notices are kept from the start, so a listener set after the constructor still hears what went
// wrong there. An empty function removes the listener.
void FileRecords::setNoticeListener(std::function<void(const std::string&)> listener) {
  mNoticeListener = std::move(listener);
  if (!mNoticeListener) return;
  for (const auto& message : mNotices)
    mNoticeListener(message);
}

void FileRecords::setWriteFailureListener(std::function<void(const std::string&)> listener) {
  mWriteFailureListener = std::move(listener);
  if (mWriteFailureListener && readOnly()) mWriteFailureListener(mLastWriteError);
}

// Unlike the printed message, the listener hears every failure, repeats included. It returns false
// so that write() can return the call directly.
bool FileRecords::writeFailed(const std::string& name, const std::string& message, const std::string& why) {
  mLastWriteError = why;
  report(name, message);
  if (mWriteFailureListener) mWriteFailureListener(why);
  return false;
}

void FileRecords::removeStaleTemporaries() {
  // Only the lock holder writes here, so any temporary file is a killed writer's.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(mDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const auto mark = file.find(".json.tmp");
    // For "stats.json.tmp-812-3" the mark is at 5, the name is "stats" and the rest, after the 9
    // characters of ".json.tmp", is "-812-3", so it is removed. "stats.json.tmpx" stays.
    if (mark == std::string::npos || !validName(file.substr(0, mark))) continue;
    const std::string rest = file.substr(mark + 9);
    if (rest.empty() || rest[0] == '-') ::unlink(it->path().c_str());
  }
}

// Renames the record's file, so the record reads as Missing until it is written again. When the
// file has to stay, the name is blocked, which keeps write() from replacing it.
bool FileRecords::moveAside(const std::string& name, const std::string& why) {
  const std::string path = pathOf(name);
  if (readOnly()) {
    mBlocked.insert(name);
    report(name, "record " + name + " " + why + "; left as it is (the folder is read-only for this run)");
    return false;
  }
  const auto stamp =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::string aside = path + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  // rename() would silently replace a file of the same name, so a second one in the same
  // millisecond gets "-1", then "-2". symlink_status also sees a link whose target is gone.
  for (int n = 1; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n)
    aside = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    mBlocked.insert(name);
    report(name, "record " + name + " " + why + " and could not be moved aside (" + ec.message() +
                     "); it is left as it is and not written over");
    return false;
  }
  report(name, "record " + name + " " + why + "; kept as " + aside);
  return true;
}

Records::Read FileRecords::readRecord(const std::string& name) {
  if (!validName(name)) return {};
  const std::string path = pathOf(name);
  // Blocks the name before returning, since the caller goes on with defaults and may soon try to
  // save them.
  const auto unreadable = [&](const std::string& why) {
    mBlocked.insert(name);
    report(name, "record " + path + " cannot be read (" + why +
                     "); running on its defaults, the file is left as it is and not written over");
    return Read{nlohmann::json::object(), Found::Unreadable};
  };
  // Non-blocking: a FIFO in the record's place must not stall the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
      mBlocked.erase(name);
      return {};
    }
    return unreadable(std::strerror(err));
  }
  struct stat st {};
  // Tests the opened descriptor rather than the path, so the file checked is the file read. st
  // starts zeroed, so a failed fstat gives the second message.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return unreadable(S_ISDIR(st.st_mode) ? "a folder is in its place" : "it is not a regular file");
  }
  std::string text;
  bool tooBig = false;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return unreadable(std::strerror(err));
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Stops at the first chunk past the limit, so an oversized file costs at most one 64 KiB
    // buffer more than 4 MiB of text.
    if (text.size() > MAX_RECORD_BYTES) {
      tooBig = true;
      break;
    }
  }
  ::close(fd);
  // The file could be read this time, so an earlier block ends. This has to come before moveAside,
  // which may block the name again.
  mBlocked.erase(name);
  if (!tooBig) {
    if (auto value = parseRecord(text)) return {std::move(*value), Found::Stored};
  }
  // Corrupt means the place is free for a new record; if the file could not be moved, the answer
  // is Unreadable, so that the caller does not take it as replaceable.
  if (!moveAside(name, tooBig ? "is too large to be a record" : "could not be read as a record")) {
    return {nlohmann::json::object(), Found::Unreadable};
  }
  return {nlohmann::json::object(), Found::Corrupt};
}

void FileRecords::setAside(const std::string& name) {
  if (!validName(name)) return;
  moveAside(name, "does not hold what this program stores there");
}

void FileRecords::keepAside(const std::string& name, const std::string& why) {
  if (!validName(name)) return;
  moveAside(name, why);
}

// Until the rename succeeds, the record's old file is untouched, so each failure before it leaves
// the previous form in place.
bool FileRecords::write(const std::string& name, const nlohmann::json& value) {
  if (!validName(name)) {
    mLastError = "invalid record name";
    return false;
  }
  const std::string path = pathOf(name);
  if (readOnly()) {
    const std::string why = mLastWriteError;
    return writeFailed(name, "record " + name + " not saved: " + why + " (" + mDir + ")", why);
  }
  // The block lasts only while the file is there. If the user removes or moves it during the run,
  // lstat fails and saving starts again without a restart.
  if (mBlocked.count(name) != 0) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
      // Said when it was read: the file stays as it is.
      mLastError = "record " + name + " not saved: " + path + " could not be read and is kept as it is";
      mLastWriteError = "its file could not be read and is kept as it is";
      if (mWriteFailureListener) mWriteFailureListener(mLastWriteError);
      return false;
    }
    mBlocked.erase(name);
  }
  createPrivateDirectories(mDir);
  // Lies in the same folder as the record, as rename() works only within one filesystem. The
  // process id and counter make the name new, and O_EXCL refuses one that exists.
  const std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++mTempCounter);
  // Text that is not valid UTF-8 would make dump() throw; the replace handler puts a replacement
  // character there instead.
  const std::string text = value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    return writeFailed(name, "cannot write " + tmp + ": " + std::strerror(err), writeProblem(err));
  }
  int err = 0;
  std::size_t done = 0;
  // write() may take only part of the text: if 4096 of 10000 bytes go, the next call starts at
  // 4096. An interrupted call is tried again.
  while (done < text.size() && err == 0) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) err = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
#ifdef __linux__
  // The data starts for the disk now, without waiting for it: the sync after
  // the rename finds little left to write.
  if (err == 0) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  // close() can be the first to report a failed write, so it is checked before the rename; an
  // earlier error is kept as the cause.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    return writeFailed(name, "cannot write " + path + ": " + std::strerror(err) + "; the values stay in memory",
                       writeProblem(err));
  }
  // Made late, so a store that never writes starts no thread.
  if (!mSyncer) mSyncer = std::make_unique<Syncer>(mDir);
  mSyncer->add(path);
  mReported.erase(name);
  return true;
}

// With HOME=/home/u and the variable unset, ".local/share" gives "/home/u/.local/share"; without
// HOME it falls back to the working folder.
std::string xdgBaseDir(const char* variable, const char* underHome) {
  // The XDG rules ignore a relative path: it would depend on the working folder.
  const char* xdg = std::getenv(variable);
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/" + underHome;
}

std::string defaultCliDataDir() {
  return xdgBaseDir("XDG_DATA_HOME", ".local/share") + "/tarnwick/poker";
}

std::string defaultCliStateDir() {
  return xdgBaseDir("XDG_STATE_HOME", ".local/state") + "/tarnwick/poker";
}

bool createPrivateDirectories(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  fs::path path;
  // For "/a/b/" the path grows as "/", "/a", "/a/b"; the trailing slash yields an empty part,
  // which is skipped. EEXIST is let through because another process may have made the folder in
  // between.
  for (const auto& part : fs::path(dir)) {
    path /= part;
    if (part.empty() || fs::is_directory(path, ec)) continue;
    // Only the user reads what the program keeps of theirs.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // Decides the result, since EEXIST may also have meant a plain file in the folder's place.
  return fs::is_directory(dir, ec);
}

}  // namespace platform
