#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace poker {

// A plain-text table for the developer console: every column as wide as its
// longest text plus 4, cells filled with spaces, rules of dashes above and
// below the headers and below the last row. Widths count characters.
class PT {
 public:
  static constexpr std::size_t COLUMN_GAP = 4;

  explicit PT(std::vector<std::string> headers, std::string name = "");
  void addRow(std::vector<std::string> cells);

  [[nodiscard]] std::vector<std::size_t> columnWidths() const;
  [[nodiscard]] std::size_t totalWidth() const;
  // Every line ends with a line feed.
  [[nodiscard]] std::string toString() const;

  // `text` filled with spaces to `width` characters; never shortened.
  [[nodiscard]] static std::string pad(const std::string& text, std::size_t width);
  // The number of characters (code points) of a UTF-8 text.
  [[nodiscard]] static std::size_t length(const std::string& text);

 private:
  [[nodiscard]] std::string titleText() const;
  std::vector<std::string> mHeaders;
  std::string mName;
  std::vector<std::vector<std::string>> mRows;
};

}  // namespace poker
