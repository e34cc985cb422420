#include "platform/core/Records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {

using Slot = ServiceSlot<Records, MemoryRecords>;

bool validName(const std::string& name) {
  // Record names are fixed words of the program; refuse anything that could
  // leave the data folder.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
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

nlohmann::json MemoryRecords::read(const std::string& name) {
  auto it = mRecords.find(name);
  return it == mRecords.end() ? nlohmann::json::object() : it->second;
}

namespace {

// dst becomes equal to src. Objects with the same keys are updated member by
// member, so rewriting a record whose values changed allocates nothing (the
// statistics record is rewritten after every round).
void assignInPlace(nlohmann::json& dst, const nlohmann::json& src) {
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

}  // namespace

bool MemoryRecords::write(const std::string& name, const nlohmann::json& value) {
  assignInPlace(mRecords[name], value);
  return true;
}

FileRecords::FileRecords(std::string dir) : mDir(std::move(dir)) {}

std::string FileRecords::pathOf(const std::string& name) const {
  return mDir + "/" + name + ".json";
}

nlohmann::json FileRecords::read(const std::string& name) {
  if (!validName(name)) return nlohmann::json::object();
  const std::string path = pathOf(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return nlohmann::json::object();
  std::stringstream buffer;
  buffer << in.rdbuf();
  in.close();
  nlohmann::json value = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
  if (!value.is_discarded() && value.is_object()) return value;

  // Keep the unreadable file for the player or a maintainer; never delete it.
  const auto stamp =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::string aside = path + ".corrupt-" + std::to_string(stamp);
  for (int n = 1; std::filesystem::exists(aside); ++n)
    aside = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  mLastError = "record " + name + " could not be read; kept as " + aside;
  if (ec) mLastError = "record " + name + " could not be read and could not be moved aside: " + ec.message();
  std::cerr << "poker: " << mLastError << "\n";
  return nlohmann::json::object();
}

bool FileRecords::write(const std::string& name, const nlohmann::json& value) {
  if (!validName(name)) {
    mLastError = "invalid record name";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(mDir, ec);
  const std::string path = pathOf(name);
  const std::string tmp = path + ".tmp";
  const std::string text = value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    mLastError = "cannot write " + tmp + ": " + std::strerror(errno);
    std::cerr << "poker: " << mLastError << "\n";
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    mLastError = "cannot write " + path + ": " + std::strerror(errno);
    std::cerr << "poker: " << mLastError << "\n";
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dirFd = ::open(mDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::string defaultCliDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/tarnwick/poker";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tarnwick/poker";
}

}  // namespace platform
