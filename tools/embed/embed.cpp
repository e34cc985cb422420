// Writes a file's bytes as a C++ array, so assets can be compiled into the binary.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: poker-embed INPUT SYMBOL OUTPUT.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "poker-embed: cannot read %s\n", argv[1]);
    return 1;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string symbol = argv[2];
  std::string out;
  // A byte takes at most four characters ("255,"), plus one newline per 32 bytes, so five per byte
  // is enough.
  out.reserve(bytes.size() * 5 + 256);
  out += "#include <cstddef>\n";
  // Namespace-scope const has internal linkage in C++; declaring both names extern first lets
  // other source files link to them.
  out += "extern const unsigned char " + symbol + "[];\n";
  out += "extern const std::size_t " + symbol + "_size;\n";
  out += "alignas(16) const unsigned char " + symbol + "[] = {\n";
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%u,", bytes[i]);
    out += buf;
    if (i % 32 == 31) out += '\n';
  }
  // An array can't have zero elements, so empty input gets one dummy 0 while _size stays 0.
  if (bytes.empty()) out += "0";
  out += "};\n";
  out += "const std::size_t " + symbol + "_size = " + std::to_string(bytes.size()) + ";\n";
  // Output goes to a temporary name first, so a failed write leaves an existing output file
  // untouched.
  const std::string tmp = std::string(argv[3]) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  // fclose is checked too, since buffered data may only fail when flushed there.
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "poker-embed: cannot write %s\n", argv[3]);
    return 1;
  }
  return std::rename(tmp.c_str(), argv[3]) == 0 ? 0 : 1;
}
