/*
 * Picks the first non-empty locale variable of the environment and rewrites it as a culture name,
 * from which the system language is then read.
 */
#include "platform/locale/ProcessLocale.h"

#include <algorithm>
#include <cstdlib>

namespace brindo {

std::string ProcessLocale::Name()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return CultureNameOf(value);
    }
    return {};
}

SystemLanguage ProcessLocale::Language() { return LanguageOfLocale(Name()); }

std::string ProcessLocale::CultureNameOf(std::string_view posixLocale)
{
    // Without "." or "@" the search gives npos, and substr keeps the whole name.
    const std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    std::string culture(name);
    std::replace(culture.begin(), culture.end(), '_', '-');
    return culture;
}

} // namespace brindo
