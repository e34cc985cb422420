/*
 * Lays out a small MO file in memory for the parser tests, in either byte order. All offsets are
 * worked out before any string is written, so the loops that compute them and the loops that
 * append the strings must go through the entries in the same order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace poker::testing {

// Builds an MO file by hand: 28-byte header, id table, text table, then the
// strings, each followed by its NUL byte.
inline std::vector<std::uint8_t> buildMo(const std::vector<std::pair<std::string, std::string>>& entries,
                                         bool bigEndian = false) {
  std::vector<std::uint8_t> out;
  auto put = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) {
      // The first byte written is the top one in big-endian order (shift 24) and the lowest in
      // little-endian order (shift 0).
      const int shift = bigEndian ? 24 - 8 * b : 8 * b;
      out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t idTable = 28;
  const std::uint32_t textTable = idTable + 8 * n;
  std::uint32_t pos = textTable + 8 * n;
  put(0x950412DE);
  put(0);
  put(n);
  put(idTable);
  put(textTable);
  // A hash table size of zero says there is none, so the offset after it merely points at the
  // first string.
  put(0);
  put(pos);
  // Holds the n id offsets, then the n text offsets. For the single entry {"a", "first"} the
  // strings start at 44: the id is at 44 and, after its NUL, the text at 46.
  std::vector<std::uint32_t> offsets;
  for (const auto& e : entries) {
    offsets.push_back(pos);
    pos += static_cast<std::uint32_t>(e.first.size()) + 1;
  }
  for (const auto& e : entries) {
    offsets.push_back(pos);
    pos += static_cast<std::uint32_t>(e.second.size()) + 1;
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    // The stored length leaves out the NUL, although the offsets make room for it.
    put(static_cast<std::uint32_t>(entries[i].first.size()));
    put(offsets[i]);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    put(static_cast<std::uint32_t>(entries[i].second.size()));
    put(offsets[n + i]);
  }
  for (const auto& e : entries) {
    out.insert(out.end(), e.first.begin(), e.first.end());
    out.push_back(0);
  }
  for (const auto& e : entries) {
    out.insert(out.end(), e.second.begin(), e.second.end());
    out.push_back(0);
  }
  return out;
}

}  // namespace poker::testing
