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
    (void)::seteuid(0);
    (void)::setegid(0);
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // Hands a folder tree to the user the checks run as, so that it may write there.
  static void handOver(const std::filesystem::path& dir) {
    if (!root()) return;
    (void)::chown(dir.c_str(), NOBODY, NOBODY);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
      (void)::lchown(entry.path().c_str(), NOBODY, NOBODY);
  }

 private:
  bool mSwitched = false;
};

}  // namespace poker::test
