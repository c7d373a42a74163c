// ProcessLocale: the locale the process was started in, from the POSIX
// environment in its order of precedence: LC_ALL, then LC_MESSAGES, then
// LANG (empty variables are skipped). Read anew at every call.
#pragma once

#include "platform/locale/SystemLanguage.h"

#include <string>

namespace brindo {

class ProcessLocale {
public:
    // The locale as a culture name ("ko_KR.UTF-8" gives "ko-KR"); empty for
    // the C and POSIX locales or when nothing is set.
    [[nodiscard]] static std::string Name();
    [[nodiscard]] static SystemLanguage Language();

    // "ko_KR.UTF-8@euro" → "ko-KR": encoding and modifier dropped, "_" → "-".
    [[nodiscard]] static std::string CultureNameOf(std::string_view posixLocale);
};

} // namespace brindo
