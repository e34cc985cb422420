/*
 * Converts between doubles and text without following the locale where from_chars and to_chars
 * handle doubles, and through strtod and snprintf elsewhere. Both branches define the same two
 * functions, so callers see one interface. Parsing accepts a text only when the number reaches its
 * last character.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace platform {

// Standard libraries without the floating-point forms of from_chars/to_chars
// (the browser build's) take the C functions, limited to what those accept.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::optional<double> parseNumber(std::string_view text) {
  double out = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  // "12abc" stops the parser at the third character, so end falls short and nothing is returned.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

std::string numberText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

#else

std::optional<double> parseNumber(std::string_view text) {
  if (text.empty() || text.size() > 512) return std::nullopt;
  const std::string s(text);
  const std::size_t digits = s.find_first_not_of("+-");
  // strtod takes these forms but from_chars does not. The sign is skipped first, so "-0x1F" is
  // refused too.
  if (s.front() == ' ' || s.front() == '+' || s.front() == '\t' ||
      (digits != std::string::npos && s.compare(digits, 2, "0x") == 0) ||
      (digits != std::string::npos && s.compare(digits, 2, "0X") == 0))
    return std::nullopt;
  char* end = nullptr;
  const double out = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return out;
}

std::string numberText(double value) {
  char buffer[64];
  // 0.5 is done at precision 1; 17 digits are enough for any finite double.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

#endif

}  // namespace platform
