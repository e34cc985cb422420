#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace poker {

// Message lookup. Every user-visible text is written as its Japanese message
// id; the catalogue gives the text for the current language ("ja" shows ids).
std::string _(std::string_view id);
// The catalogue text of id as a view (valid until the catalogue changes).
std::string_view catalogueText(std::string_view id);
// The same for the number n: the catalogue's plural form of id for n.
std::string_view cataloguePluralText(std::string_view id, std::int64_t n);

// One placeholder argument as a view: texts pass through without a copy,
// numbers are written into the argument's own buffer.
class FormatArg {
 public:
  FormatArg(std::string_view text) : mView(text) {}
  FormatArg(const std::string& text) : mView(text) {}
  FormatArg(const char* text) : mView(text ? std::string_view(text) : std::string_view()) {}
  // Flags as "true"/"false"; whole numbers without a fraction (the stores hold only those).
  template <class T>
  requires std::is_arithmetic_v<T> FormatArg(T number) {
    if constexpr (std::is_same_v<T, bool>) {
      mView = number ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
      const bool whole = number >= T(-9.2e18) && number <= T(9.2e18) && number == std::trunc(number);
      const auto end = whole ? std::to_chars(begin(), finish(), static_cast<long long>(number)).ptr
                             : std::to_chars(begin(), finish(), number, std::chars_format::fixed, 6).ptr;
      setView(end);
    } else {
      setView(std::to_chars(begin(), finish(), number).ptr);
    }
  }
  FormatArg(const FormatArg&) = delete;
  FormatArg& operator=(const FormatArg&) = delete;
  [[nodiscard]] std::string_view view() const { return mView; }

 private:
  char* begin() { return mDigits.data(); }
  char* finish() { return mDigits.data() + mDigits.size(); }
  void setView(const char* end) { mView = std::string_view(mDigits.data(), static_cast<std::size_t>(end - begin())); }
  // Room for any 64-bit integer and a fixed double up to about 1e300.
  std::array<char, 340> mDigits;
  std::string_view mView;
};

// Replaces "{0}", "{1}", ... in text by the argument views in order, appended to out.
void appendFormatViews(std::string& out, std::string_view text, std::span<const std::string_view> args);

// text with its placeholders filled by args, appended to out.
template <class... A>
void appendFormat(std::string& out, std::string_view text, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    out += text;
  } else {
    const FormatArg parts[] = {FormatArg(args)...};
    std::array<std::string_view, sizeof...(A)> views;
    for (std::size_t i = 0; i < views.size(); ++i)
      views[i] = parts[i].view();
    appendFormatViews(out, text, views);
  }
}

// text with its placeholders filled by args.
template <class... A>
std::string formatText(std::string_view text, const A&... args) {
  std::string out;
  out.reserve(text.size() + 16);
  appendFormat(out, text, args...);
  return out;
}

// _(id, args...): the catalogue text of id with its placeholders filled.
template <class... A>
requires(sizeof...(A) > 0) std::string _(std::string_view id, const A&... args) {
  return formatText(catalogueText(id), args...);
}

// _n(id, n, args...): the same with the plural form of id for the number n.
template <class... A>
std::string _n(std::string_view id, std::int64_t n, const A&... args) {
  return formatText(cataloguePluralText(id, n), args...);
}

}  // namespace poker
