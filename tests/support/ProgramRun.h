#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Running the built programs from a test: a shell command line in a folder of
// the test's, its output kept for the failure message.
namespace testsupport {

inline std::string quoted(const std::filesystem::path& p) {
  std::string q(1, '\'');
  q.append(p.string());
  q.push_back('\'');
  return q;
}

// Runs `line` with `dir` as the working folder, stdout and stderr into
// `output` when given; the exit code, -1 when it did not exit by itself.
inline int runShell(const std::filesystem::path& dir, const std::string& line, std::string* output = nullptr) {
  const std::filesystem::path out = dir / "out.txt";
  const std::string cmd = "cd " + quoted(dir) + " && " + line + " >" + quoted(out) + " 2>&1";
  const int status = std::system(cmd.c_str());
  if (output) {
    std::ifstream in(out);
    output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
