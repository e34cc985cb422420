// Writes files' bytes as C++ arrays, so assets can be compiled into the binary:
// one file (INPUT SYMBOL OUTPUT.cpp) or every "SYMBOL PATH" line of a list the
// asset generator writes (--list LIST OUTPUT.cpp), into one source.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

bool append(std::string& out, const std::string& input, const std::string& symbol) {
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "poker-embed: cannot read %s\n", input.c_str());
    return false;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.reserve(out.size() + bytes.size() * 5 + 256);
  out += "extern const unsigned char " + symbol + "[];\n";
  out += "extern const std::size_t " + symbol + "_size;\n";
  out += "alignas(16) const unsigned char " + symbol + "[] = {\n";
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%u,", bytes[i]);
    out += buf;
    if (i % 32 == 31) out += '\n';
  }
  if (bytes.empty()) out += "0";
  out += "};\n";
  out += "const std::size_t " + symbol + "_size = " + std::to_string(bytes.size()) + ";\n";
  return true;
}

// (symbol, path) pairs; false when the list cannot be read or a line lacks either.
bool readList(const std::string& file, std::vector<std::pair<std::string, std::string>>& entries) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "poker-embed: cannot read %s\n", file.c_str());
    return false;
  }
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    // The path is the rest of the line: it may hold blanks.
    const std::size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string::npos || blank + 1 == line.size()) {
      std::fprintf(stderr, "poker-embed: %s:%d: expected SYMBOL PATH\n", file.c_str(), n);
      return false;
    }
    entries.emplace_back(line.substr(0, blank), line.substr(blank + 1));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: poker-embed INPUT SYMBOL OUTPUT.cpp\n       poker-embed --list LIST OUTPUT.cpp\n");
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> entries;
  std::string output;
  if (std::string(argv[1]) == "--list") {
    if (!readList(argv[2], entries)) return 1;
    output = argv[3];
  } else {
    entries.emplace_back(argv[2], argv[1]);
    output = argv[3];
  }
  std::string out = "#include <cstddef>\n";
  for (const auto& [symbol, path] : entries) {
    if (!append(out, path, symbol)) return 1;
  }
  const std::string tmp = output + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "poker-embed: cannot write %s\n", output.c_str());
    return 1;
  }
  return std::rename(tmp.c_str(), output.c_str()) == 0 ? 0 : 1;
}
