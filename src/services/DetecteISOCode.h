// DetecteISOCode: the language and country codes of this device, asked of
// the system anew at every call. A desktop has no mobile network, so its
// country is always the locale's.
#pragma once

#include <string>

namespace brindo {

class DetecteISOCode {
public:
    // The language of the system's locale as the system spells it ("ko"); empty without a locale.
    [[nodiscard]] static std::string GetLanguageCode();
    // The country of the mobile network, lower-cased; empty on a desktop.
    [[nodiscard]] static std::string GetSimCountryCode();
    // The mobile network's country, else the locale's, lower-cased ("kr").
    [[nodiscard]] static std::string GetCountryCode();
};

} // namespace brindo
