#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace poker {

// Message lookup. Every user-visible text is written as its Japanese message
// id; the catalogue gives the text for the current language ("ja" shows ids).
std::string _(std::string_view id);

// Replaces "{0}", "{1}", ... by the argument texts in order.
std::string formatText(std::string_view text, std::span<const std::string> args);
// The same, appended to `out`.
void appendFormatText(std::string& out, std::string_view text, std::span<const std::string> args);
// The same with the argument texts as views (no copies of them are made).
void appendFormatText(std::string& out, std::string_view text, std::span<const std::string_view> args);

inline std::string toText(std::string_view s) {
  return std::string(s);
}
inline std::string toText(const std::string& s) {
  return s;
}
inline std::string toText(const char* s) {
  return s ? std::string(s) : std::string();
}
template <class T>
requires std::is_arithmetic_v<T> std::string toText(T v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_floating_point_v<T>) {
    // Whole numbers print without a fraction, as the stores hold only those.
    if (v == static_cast<T>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
  } else {
    return std::to_string(v);
  }
}

// _(id, args...): the catalogue text of id with its placeholders filled.
template <class... A>
requires(sizeof...(A) > 0) std::string _(std::string_view id, const A&... args) {
  const std::string texts[] = {toText(args)...};
  return formatText(_(id), std::span<const std::string>(texts));
}

}  // namespace poker
