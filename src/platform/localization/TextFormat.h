// TextFormat: fills the numbered placeholders of a translated text.
// "{0} Minutes Left!" with 4 gives "4 Minutes Left!"; "{{" and "}}" write
// single braces. A placeholder without an argument is left as written, so
// a short argument list shows up on screen instead of crashing.
#pragma once

#include "platform/locale/CultureInfo.h"

#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brindo {

[[nodiscard]] std::string FormatText(std::string_view pattern, std::span<const std::string> arguments);

// The text form of one argument: texts as they are, integers in their digits, and
// decimal values in the current culture's general format (9,5 in de-DE; 1E+07).
template <typename Value>
[[nodiscard]] std::string FormatArgument(const Value& value)
{
    if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<Value, float>) {
        return CultureInfo::CurrentCulture().FormatGeneral(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return CultureInfo::CurrentCulture().FormatGeneral(static_cast<double>(value));
    } else {
        static_assert(std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>,
                      "a text argument is a string or a number");
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, value);
        return std::string(text, written.ptr);
    }
}

} // namespace brindo
