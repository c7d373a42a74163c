// SystemLanguage: the device language as far as the game cares: one of
// the eight languages it is translated into, or Other (traditional and
// unspecified Chinese, undetermined and every further language).
#pragma once

#include <string_view>

namespace brindo {

enum class SystemLanguage {
    English,
    Korean,
    ChineseSimplified,
    Japanese,
    Spanish,
    Portuguese,
    Vietnamese,
    Indonesian,
    Other,
};

// The language of a locale name: POSIX ("ko_KR.UTF-8", "sr_RS@latin") or
// BCP 47 ("zh-Hans-CN"). Chinese counts as simplified with the Hans script
// or the regions CN and SG.
[[nodiscard]] SystemLanguage LanguageOfLocale(std::string_view localeName);

} // namespace brindo
