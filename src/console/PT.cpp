/*
 * Collects rows of text cells and formats them as one string on request. Nothing is cached:
 * toString() measures all headers and rows through columnWidths() and totalWidth() each time, so
 * rows may be added between calls. The headers fix the number of columns.
 */
#include "console/PT.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"

namespace poker {

PT::PT(std::vector<std::string> headers, std::string name) : mHeaders(std::move(headers)), mName(std::move(name)) {}

void PT::addRow(std::vector<std::string> cells) {
  mRows.push_back(std::move(cells));
}

std::size_t PT::length(const std::string& text) {
  return platform::utf8::length(text);
}

std::string PT::pad(const std::string& text, std::size_t width) {
  const std::size_t n = length(text);
  // The missing spaces are counted in code points, not bytes, so accented text lines up as well.
  return n >= width ? text : text + std::string(width - n, ' ');
}

std::string PT::titleText() const {
  return mName.empty() ? std::string() : "--- " + mName + " ---";
}

std::vector<std::size_t> PT::columnWidths() const {
  std::vector<std::size_t> widths(mHeaders.size(), 0);
  for (std::size_t c = 0; c < mHeaders.size(); ++c)
    widths[c] = length(mHeaders[c]);
  for (const auto& row : mRows) {
    // Cells beyond the last header are neither measured nor printed.
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], length(row[c]));
  }
  // The last column gets the gap too. Headers "Name" and "Chips" over "Al" and "1500" give 8 and
  // 9, 17 in all.
  for (auto& w : widths)
    w += COLUMN_GAP;
  return widths;
}

std::size_t PT::totalWidth() const {
  std::size_t total = 0;
  for (std::size_t w : columnWidths())
    total += w;
  // A title longer than the columns widens the rules, not the columns.
  return std::max(total, length(titleText()));
}

std::string PT::toString() const {
  const std::vector<std::size_t> widths = columnWidths();
  const std::size_t total = totalWidth();
  const std::string rule(total, '-');
  const auto cellsLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    // A short row is filled up with blank cells.
    for (std::size_t c = 0; c < widths.size(); ++c)
      line += pad(c < cells.size() ? cells[c] : std::string(), widths[c]);
    return line + "\n";
  };
  std::string out;
  if (const std::string title = titleText(); !title.empty()) {
    // Half the width less half the title, fractions dropped (never negative).
    const double side = std::floor(static_cast<double>(total) / 2 - static_cast<double>(length(title)) / 2);
    const std::string dashes(static_cast<std::size_t>(std::max(0.0, side)), '-');
    out += dashes + title + dashes + "\n";
  } else {
    // Without a title a plain rule takes its place.
    out += rule + "\n";
  }
  out += cellsLine(mHeaders);
  out += rule + "\n";
  for (const auto& row : mRows)
    out += cellsLine(row);
  out += rule + "\n";
  return out;
}

}  // namespace poker
