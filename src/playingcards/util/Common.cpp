/*
 * Formats numbers as text, copies JSON arrays into integer vectors, and supplies a few small
 * checks and calculations. The padding functions share digits() for the conversion and pad() for
 * the fill, differing in how they treat a negative number. Nothing is stored here between calls;
 * random() takes its draws from the current platform source, so its results depend on which one is
 * installed.
 */
#include "playingcards/util/Common.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/core/UniformRandom.h"
#include "playingcards/json/JsonRead.h"

namespace poker {

namespace {

std::string digits(std::uint64_t magnitude, int radix) {
  if (radix < 2 || radix > 36) radix = 10;
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  // The body runs at least once, so 0 gives "0" and not an empty text. Digits come out lowest
  // first and go in at the front.
  do {
    out.insert(out.begin(), kDigits[magnitude % static_cast<std::uint64_t>(radix)]);
    magnitude /= static_cast<std::uint64_t>(radix);
  } while (magnitude != 0);
  return out;
}

std::string pad(std::string text, int size, std::string_view padding) {
  // An empty padding would never lengthen the fill, and the loop below would not end.
  if (padding.empty() || size <= 0) return text;
  std::string fill;
  // The padding is added whole, so a longer one can overshoot: "7" to size 4 with "ab" gives
  // "abab7".
  while (fill.size() + text.size() < static_cast<std::size_t>(size))
    fill += padding;
  return fill + text;
}

}  // namespace

std::string Common::zeroPadding(std::int64_t number, int size, int radix, std::string_view padding) {
  // The magnitude is taken unsigned so that the lowest int64 has one too.
  const std::uint64_t magnitude =
      number < 0 ? ~static_cast<std::uint64_t>(number) + 1 : static_cast<std::uint64_t>(number);
  std::string text = digits(magnitude, radix);
  if (number < 0) text.insert(text.begin(), '-');
  return pad(std::move(text), size, padding);
}

std::string Common::zeroPaddingUnsigned(std::int64_t number, int size, int radix, std::string_view padding) {
  // Keeps the low 32 bits: 4294967297 becomes 1.
  const auto value = static_cast<std::uint32_t>(static_cast<std::uint64_t>(number));
  return pad(digits(value, radix), size, padding);
}

void Common::appendNumber(std::string& out, std::int64_t number) {
  // Written in place: the printouts and prompts hold several numbers each.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string Common::getCommaNumber(double val) {
  // NaN and the infinities have no digits to group.
  if (!std::isfinite(val)) return "0";
  const double rounded = std::round(val);
  // Beyond 2^63 no integer form exists; the largest one is shown.
  const bool negative = rounded < 0;
  const double magnitudeD = std::fabs(rounded);
  const std::uint64_t magnitude =
      magnitudeD >= 9223372036854775808.0 ? 9223372036854775807ULL : static_cast<std::uint64_t>(magnitudeD);
  const std::string plain = std::to_string(magnitude);
  std::string out;
  out.reserve(plain.size() + plain.size() / 3 + 1);
  if (negative && magnitude != 0) out += '-';
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: in 1234567, before index 1 (six
    // left) and index 4 (three left).
    if (i != 0 && (plain.size() - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return out;
}

void Common::arrayToVectorInt(std::vector<std::int32_t>* vector, const nlohmann::json* array, bool append) {
  if (!vector || !array) return;
  if (!append) vector->clear();
  // Tested after the clearing, so a value that is not an array leaves an empty vector unless
  // appending.
  if (!array->is_array()) return;
  for (const auto& element : *array) {
    vector->push_back(element.is_number() ? JsonRead::toInt32(element).value_or(0) : 0);
  }
}

bool Common::checkValidState(std::string_view state, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name == state) return true;
  }
  return false;
}

double Common::toRadians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

int Common::random(int min, int max) {
  if (max < min) std::swap(min, max);
  double r = platform::UniformRandom::current().next();
  // A source that strays outside [0, 1) still gives a value in range.
  if (!(r >= 0.0)) r = 0.0;
  if (r > 1.0) r = 1.0;
  // Widened to 64 bits because the full int range holds 2^32 values, more than an int can count.
  const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
  auto offset = static_cast<std::int64_t>(std::floor(r * static_cast<double>(span)));
  // With r at exactly 1 the offset equals span, one past the end. For 1 to 6, span is 6: r = 0.5
  // gives 4, and r = 1 is brought back to 6.
  if (offset >= span) offset = span - 1;
  return static_cast<int>(min + offset);
}

}  // namespace poker
