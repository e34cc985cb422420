#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A decimal number that is the whole of `text` (no blanks, no hex), in the C locale's form.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
// The shortest text that reads back as `value`.
[[nodiscard]] std::string numberText(double value);

}  // namespace platform
