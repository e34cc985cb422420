/*
 * Reduces locale names to bare language codes and picks the user's language from the first source
 * that is not empty.
 */
#include "platform/core/Locale.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/DeviceFacts.h"

namespace platform {

std::string languageOfLocale(const std::string& locale) {
  std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : code)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code.empty() || code == "c" || code == "posix") return "en";
  return code;
}

std::string userLanguage(const std::string& chosen, const std::function<std::string()>& systemPreferred) {
  if (!chosen.empty()) return languageOfLocale(chosen);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* env = std::getenv(name);
    // An empty variable is passed over, but LC_ALL=C ends the search with "en".
    if (env && *env) return languageOfLocale(env);
  }
  // Asked last, so the system is queried only when needed.
  const std::string preferred = systemPreferred ? systemPreferred() : std::string();
  return languageOfLocale(preferred);
}

std::string preferredLanguage(const std::string& chosen) {
  return userLanguage(chosen, [] { return DeviceFacts::current().facts().language; });
}

}  // namespace platform
