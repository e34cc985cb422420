#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace poker {

// A catalogue's "Plural-Forms" header ("nplurals=2; plural=(n != 1);"): how
// many forms a message with a number has and which one a number takes. The
// expression is the C subset catalogues use: n, whole numbers, parentheses,
// ! * / % + - < <= > >= == != && || and ?:.
class PluralForms {
 public:
  // Nothing for a header that does not parse, names fewer than one or more
  // than MAX_FORMS forms, nests deeper than MAX_DEPTH or has more than
  // MAX_NODES numbers, n's and operators.
  [[nodiscard]] static std::optional<PluralForms> parse(std::string_view header);

  [[nodiscard]] std::size_t count() const { return mCount; }
  // The form for n, always below count().
  [[nodiscard]] std::size_t index(std::uint64_t n) const;

  static constexpr std::size_t MAX_FORMS = 16;
  static constexpr int MAX_DEPTH = 64;
  static constexpr std::size_t MAX_NODES = 256;

  struct Node {
    enum class Op { NUMBER, N, NOT, MUL, DIV, MOD, ADD, SUB, LT, LE, GT, GE, EQ, NE, AND, OR, IF };
    Op op = Op::NUMBER;
    std::uint64_t value = 0;
    int a = -1, b = -1, c = -1;  // operands, by index
  };

 private:
  [[nodiscard]] std::uint64_t eval(int node, std::uint64_t n) const;

  std::size_t mCount = 1;
  std::vector<Node> mNodes;
  int mRoot = -1;
};

}  // namespace poker
