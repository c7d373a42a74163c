// NumberFormat: fills the "{0}" placeholders of a number label's format
// with one number, the way the game's counting texts are written:
//
//   "{0}"      plain: 1234, 12.5 (12,5 in de-DE), 1E+07 (general format)
//   "{0:N0}"   grouped by the current culture: 1,234 (N2: 1,234.50)
//   "{0:F1}"   fixed decimals, not grouped: 12.5
//   "{0:D3}"   an integer padded to three digits: 007
//
// Separators and signs come from the current culture (see CultureInfo).
// "{{" and "}}" write single braces. Other placeholders, and format letters
// other than N, F and D, are written as they stand (the number plain).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brindo {

[[nodiscard]] std::string FormatNumber(std::string_view format, std::int64_t value);
[[nodiscard]] std::string FormatNumber(std::string_view format, double value);
// A float is written by its shortest decimal form (0.1f as 0.1, 1e7f as 1E+07).
[[nodiscard]] std::string FormatNumber(std::string_view format, float value);
[[nodiscard]] inline std::string FormatNumber(std::string_view format, int value)
{
    return FormatNumber(format, static_cast<std::int64_t>(value));
}

} // namespace brindo
