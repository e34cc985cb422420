#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace poker::test {

// Permission checks do not apply to root: a test of an unreadable file or a
// read-only folder runs its checks as the unprivileged user "nobody" when the
// suite runs as root, switching back afterwards (effective ids only).
class Unprivileged {
 public:
  static constexpr uid_t NOBODY = 65534;
  static bool root() { return ::geteuid() == 0; }

  Unprivileged() {
    if (::getuid() != 0) return;
    mSwitched = ::setegid(NOBODY) == 0 && ::seteuid(NOBODY) == 0;
  }
  ~Unprivileged() {
    if (!mSwitched) return;
    // Back to root cannot fail for a process that was root.
    [[maybe_unused]] const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0;
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // Hands a folder tree to the user the checks run as, so that it may write there.
  static void handOver(const std::filesystem::path& dir) {
    if (!root()) return;
    // A tree not handed over shows as the checks' own failures to write.
    [[maybe_unused]] int rc = ::chown(dir.c_str(), NOBODY, NOBODY);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
      rc = ::lchown(entry.path().c_str(), NOBODY, NOBODY);
  }

 private:
  bool mSwitched = false;
};

}  // namespace poker::test
