/*
 * Turns an argument list into option and value pairs by looking each flag up in the caller's
 * specs. The walk goes left to right and stops at the first bad flag, discarding what was parsed
 * before it. An argument that is not a flag or a flag's value is an error as well.
 */
#include "platform/core/OptionParser.h"

namespace platform {

std::optional<std::vector<ParsedOption>> parseOptions(const std::vector<std::string>& args,
                                                      const std::vector<OptionSpec>& specs, std::string& error) {
  std::vector<ParsedOption> parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view flag = args[i];
    std::optional<std::string> inlineValue;
    // The first '=' splits, so "--opt=a=b" has the value "a=b"; a short flag is not split.
    if (const auto eq = flag.find('='); flag.substr(0, 2) == "--" && eq != std::string_view::npos) {
      inlineValue = std::string(flag.substr(eq + 1));
      flag = flag.substr(0, eq);
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : specs) {
      if (candidate.name == flag || (!candidate.shortName.empty() && candidate.shortName == flag)) spec = &candidate;
    }
    if (!spec) {
      error = "unknown option \"" + args[i] + "\"";
      return std::nullopt;
    }
    ParsedOption option{spec->name, {}};
    if (!spec->takesValue) {
      if (inlineValue) {
        error = std::string(spec->name) + " takes no value";
        return std::nullopt;
      }
    } else if (inlineValue) {
      option.value = std::move(*inlineValue);
    } else if (i + 1 < args.size()) {
      // Taken whatever it looks like, even when it starts with "--"; the increment keeps it from
      // being read as a flag.
      option.value = args[++i];
    } else {
      error = std::string(spec->name) + " needs a value";
      return std::nullopt;
    }
    parsed.push_back(std::move(option));
  }
  return parsed;
}

std::string badUsageText(std::string_view program, std::string_view error, std::string_view usage) {
  return std::string(program) + ": " + std::string(error) + "\n\n" + std::string(usage);
}

}  // namespace platform
