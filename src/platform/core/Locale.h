#pragma once

#include <functional>
#include <string>

namespace platform {

// The language code of a locale or language name, lower case: "ja_JP.UTF-8"
// and "ja-JP" give "ja". "C" and "POSIX" name no language and give "en".
[[nodiscard]] std::string languageOfLocale(const std::string& locale);

// The user's language code: `chosen` when given, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set, else what `systemPreferred` gives (the
// platform's preferred locales), else "en".
[[nodiscard]] std::string userLanguage(const std::string& chosen,
                                       const std::function<std::string()>& systemPreferred = nullptr);

// userLanguage with the installed device facts' language as the platform's preferred one.
[[nodiscard]] std::string preferredLanguage(const std::string& chosen = "");

}  // namespace platform
