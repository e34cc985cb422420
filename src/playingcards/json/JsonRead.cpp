/*
 * Reads typed values out of loosely shaped JSON without throwing on a missing property or a wrong
 * kind. Readers by key start at field, which hands back a shared null for an absent property, so
 * one kind check covers both absent and mistyped. The opt forms make that check and give nothing
 * on failure; forms such as intOf call them and put the empty value in its place. toInt32 and
 * toReal take a value directly and also accept decimal texts, which optIntOf and optRealOf refuse.
 */
#include "playingcards/json/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"

namespace poker {

namespace {

// Static because field returns a reference: the null must outlive the call, and being const it can
// serve every caller.
const nlohmann::json& nullValue() {
  static const nlohmann::json value;
  return value;
}

// Both limits are exact as doubles, so 2147483647.0 passes and 2147483647.5 does not. This must
// hold before a cast, since casting an out-of-range real to an integer is undefined.
bool fitsInt32(double v) {
  return std::isfinite(v) && v >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
         v <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

// The result refers into obj when the key is found, so it is good only while obj lives unchanged.
const nlohmann::json& JsonRead::field(const nlohmann::json& obj, std::string_view key) {
  if (!obj.is_object()) return nullValue();
  auto it = obj.find(key);
  return it == obj.end() ? nullValue() : *it;
}

std::optional<std::int32_t> JsonRead::toInt32(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would turn
    // into -1 and pass the range check.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return static_cast<std::int32_t>(u);
    }
    const auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(i);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 3.0 gives 3; 3.5 is refused, not rounded.
    if (!fitsInt32(d) || d != std::trunc(d)) return std::nullopt;
    return static_cast<std::int32_t>(d);
  }
  if (value.is_string()) {
    std::string_view s = trimBlanks(value.get_ref<const std::string&>());
    // from_chars takes a leading minus but no plus, so the plus is cut here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::int32_t out = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 10);
    // The whole text must be used up: "12" gives 12, while "12a" and "1.5" stop early and
    // "3000000000" overflows, so these give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

std::optional<double> JsonRead::toReal(const nlohmann::json& value) {
  if (value.is_number()) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
  }
  if (value.is_string()) {
    std::string_view s = trimBlanks(value.get_ref<const std::string&>());
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    const auto out = platform::parseNumber(s);
    if (!out || !std::isfinite(*out)) return std::nullopt;
    return *out;
  }
  return std::nullopt;
}

std::string JsonRead::toText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  // Arrays and objects come out as compact JSON. Bytes that are not valid UTF-8 are replaced,
  // where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A 0 here may be stored, missing or of a wrong kind; optIntOf tells the first from the others.
std::int32_t JsonRead::intOf(const nlohmann::json& obj, std::string_view key) {
  return optIntOf(obj, key).value_or(0);
}

double JsonRead::realOf(const nlohmann::json& obj, std::string_view key) {
  return optRealOf(obj, key).value_or(0.0);
}

bool JsonRead::boolOf(const nlohmann::json& obj, std::string_view key) {
  return optBoolOf(obj, key).value_or(false);
}

std::string JsonRead::stringOf(const nlohmann::json& obj, std::string_view key) {
  return optStringOf(obj, key).value_or(std::string());
}

std::vector<std::int32_t> JsonRead::intListOf(const nlohmann::json& obj, std::string_view key) {
  return optIntListOf(obj, key).value_or(std::vector<std::int32_t>());
}

std::vector<std::string> JsonRead::stringListOf(const nlohmann::json& obj, std::string_view key) {
  return optStringListOf(obj, key).value_or(std::vector<std::string>());
}

std::vector<std::vector<std::string>> JsonRead::stringListListOf(const nlohmann::json& obj, std::string_view key) {
  return optStringListListOf(obj, key).value_or(std::vector<std::vector<std::string>>());
}

nlohmann::json JsonRead::arrayOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  return v.is_array() ? v : nlohmann::json::array();
}

std::optional<std::int32_t> JsonRead::optIntOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_number()) return std::nullopt;
  // Whole numbers in range end here; 3000000000 goes on and becomes 2147483647, and -2.9 becomes
  // -2.
  if (auto i = toInt32(v)) return i;
  // A real out of the integer's range or with a fraction: truncated, clamped.
  return clampToInt32(v.get<double>());
}

std::int32_t JsonRead::clampToInt32(double d) {
  if (!std::isfinite(d)) return 0;
  if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(d);
}

std::optional<double> JsonRead::optRealOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

std::optional<bool> JsonRead::optBoolOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

std::optional<std::string> JsonRead::optStringOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

std::optional<std::vector<std::int32_t>> JsonRead::optIntListOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_array()) return std::nullopt;
  std::vector<std::int32_t> out;
  out.reserve(v.size());
  // An unreadable element becomes 0 so that later ones keep their positions. Elements go through
  // toInt32, not the clamp: "7" gives 7, but 2.5 gives 0.
  for (const auto& e : v)
    out.push_back(toInt32(e).value_or(0));
  return out;
}

std::optional<std::vector<std::string>> JsonRead::optStringListOf(const nlohmann::json& obj, std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_array()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(v.size());
  for (const auto& e : v)
    out.push_back(e.is_string() ? e.get<std::string>() : std::string());
  return out;
}

// Wrong kinds are blanked, not dropped, at both levels, so indexes still match: [["a", 1], 5]
// gives the list "a", "" and then an empty list.
std::optional<std::vector<std::vector<std::string>>> JsonRead::optStringListListOf(const nlohmann::json& obj,
                                                                                   std::string_view key) {
  const auto& v = field(obj, key);
  if (!v.is_array()) return std::nullopt;
  std::vector<std::vector<std::string>> out;
  out.reserve(v.size());
  for (const auto& inner : v) {
    std::vector<std::string> list;
    if (inner.is_array()) {
      for (const auto& e : inner)
        list.push_back(e.is_string() ? e.get<std::string>() : std::string());
    }
    out.push_back(std::move(list));
  }
  return out;
}

}  // namespace poker
