// PrefsText: the text forms in which the encrypted preference store keeps
// numbers and booleans, and their lenient readers (surrounding spaces are
// allowed; anything else that does not parse is nothing).
#pragma once

#include <optional>
#include <string>

namespace brindo {

class PrefsText {
public:
    // Decimal, with a leading minus sign when negative.
    [[nodiscard]] static std::string FromInt(int value);
    [[nodiscard]] static std::optional<int> ToInt(const std::string& text);
    // At most 7 significant digits, the current culture's decimal separator,
    // an exponent ("1E+10") only for very large or small values.
    [[nodiscard]] static std::string FromFloat(float value);
    // Reads the current culture's decimal separator.
    [[nodiscard]] static std::optional<float> ToFloat(const std::string& text);
    // "True" or "False".
    [[nodiscard]] static std::string FromBool(bool value);
    // true or false in any letter case.
    [[nodiscard]] static std::optional<bool> ToBool(const std::string& text);
};

} // namespace brindo
