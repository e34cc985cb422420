#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

// Small utilities shared across the program (static only).
class Common {
 public:
  // `number` in `radix` (2-36, lower-case digits; others give 10) with `padding`
  // put in front until the text is at least `size` characters long. A minus
  // sign stays behind the fill: -5 to size 3 gives "0-5".
  [[nodiscard]] static std::string zeroPadding(std::int64_t number, int size, int radix = 10,
                                               std::string_view padding = "0");
  // The same for `number` taken as an unsigned 32-bit value: -1, size 8, radix 16 gives "ffffffff".
  [[nodiscard]] static std::string zeroPaddingUnsigned(std::int64_t number, int size, int radix = 10,
                                                       std::string_view padding = "0");
  // The number rounded to an integer, with "," between groups of three digits: 1234567 gives "1,234,567".
  [[nodiscard]] static std::string getCommaNumber(double val);
  // The decimal digits of number (with "-" when negative) added to the end of out, as std::to_string writes them.
  static void appendNumber(std::string& out, std::int64_t number);

  // A plain list of the elements of any indexed sequence, in order.
  template <class Seq>
  [[nodiscard]] static auto toArray(const Seq& seq) {
    using Elem = std::decay_t<decltype(*std::begin(seq))>;
    return std::vector<Elem>(std::begin(seq), std::end(seq));
  }

  // Nothing when either is missing; otherwise `vector` is emptied unless
  // `append`, and each element of `array` is appended as an integer (an
  // element that is not a 32-bit integer becomes 0).
  static void arrayToVectorInt(std::vector<std::int32_t>* vector, const nlohmann::json* array, bool append = false);

  // True when `state` equals one of `names`; false with no names.
  [[nodiscard]] static bool checkValidState(std::string_view state, std::initializer_list<std::string_view> names);
  template <class... Names>
  [[nodiscard]] static bool checkValidState(std::string_view state, const Names&... names) {
    return checkValidState(state, {std::string_view(names)...});
  }

  [[nodiscard]] static double toRadians(double degrees);

  // A uniform integer from min to max, both included, drawn from
  // platform::UniformRandom::current(): floor(r * (max - min + 1)) + min.
  [[nodiscard]] static int random(int min = 0, int max = 100);
};

}  // namespace poker
