#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The command-line reader both programs share, so that a flag is written and
// refused the same way in each: "--opt value" and "--opt=value" alike.
struct OptionSpec {
  std::string_view name;  // "--data-dir"
  bool takesValue = false;
  std::string_view shortName = {};  // "-h", or empty
};

struct ParsedOption {
  std::string_view name;  // the spec's long name
  std::string value;
};

// The flags of `args` (argv without the program name) in their order. On a
// flag that is unknown, lacks its value or has one it does not take: nothing,
// and `error` is a one-line reason.
[[nodiscard]] std::optional<std::vector<ParsedOption>> parseOptions(const std::vector<std::string>& args,
                                                                    const std::vector<OptionSpec>& specs,
                                                                    std::string& error);

// What a program prints on a bad command line, before it exits with BAD_USAGE:
// "<program>: <error>", a blank line and the usage.
[[nodiscard]] std::string badUsageText(std::string_view program, std::string_view error, std::string_view usage);
inline constexpr int BAD_USAGE = 2;

}  // namespace platform
