#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace platform {

// One input line without its newline, kept to at most `limit` bytes: the rest
// of a longer line is read and dropped (`cut` set), so that it can be refused
// whatever it holds without the program ever holding it. False at the end of
// input.
inline bool readLimitedLine(std::istream& in, std::string& line, std::size_t limit, bool& cut) {
  line.clear();
  cut = false;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < limit) {
      line.push_back(static_cast<char>(c));
    } else {
      cut = true;
    }
  }
  in.setstate(std::ios::eofbit);
  return any;
}

}  // namespace platform
