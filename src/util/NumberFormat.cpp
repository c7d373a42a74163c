/*
 * Turns a format text and one number into a finished label. Each public overload wraps its value
 * in a variant, so one scanner, Fill, serves integers, doubles and floats without losing the
 * original type. Fill copies ordinary text, and for each placeholder hands the specifier to
 * Specified, which picks the plain, decimal or padded writer. Malformed input never raises an
 * error here: it is copied or written plainly.
 */
#include "util/NumberFormat.h"

#include "platform/locale/CultureInfo.h"

#include <charconv>
#include <optional>
#include <type_traits>
#include <variant>

namespace brindo {
namespace {

using Number = std::variant<std::int64_t, double, float>;

// An integer in its digits, a decimal value in the culture's general format.
std::string Plain(const CultureInfo& culture, const Number& number)
{
    return std::visit(
        [&](auto value) {
            if constexpr (std::is_integral_v<decltype(value)>) {
                return std::to_string(value);
            } else {
                return culture.FormatGeneral(value);
            }
        },
        number);
}

// "F2" (fixed) or "N2" (grouped) with the number's decimals; integers count as doubles.
std::string Decimals(const CultureInfo& culture, const Number& number, int decimals, bool grouped)
{
    // Whole grouped integers skip the double conversion below, which cannot hold every integer
    // above 2^53: 9007199254740993 would lose its last digit.
    if (const auto* integer = std::get_if<std::int64_t>(&number); integer != nullptr && grouped && decimals == 0) {
        return culture.FormatN0(*integer);
    }
    return std::visit(
        [&](auto value) {
            using Decimal = std::conditional_t<std::is_integral_v<decltype(value)>, double, decltype(value)>;
            // A float stays a float here, so the culture formats it from its own type and not from
            // a widened double.
            const auto decimal = static_cast<Decimal>(value);
            return grouped ? culture.FormatN(decimal, decimals) : culture.FormatFixed(decimal, decimals);
        },
        number);
}

std::string Padded(std::int64_t value, int digits)
{
    // Negating after the cast to unsigned also works for the smallest int64, whose magnitude has
    // no signed counterpart.
    const auto magnitude = value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    // The sign is not counted in the width: -7 with three digits becomes "-007".
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

// The number written by one format specifier ("N0", "F2", "D3"), or plain when it is not one of these.
std::string Specified(std::string_view specifier, const Number& number)
{
    const CultureInfo culture = CultureInfo::CurrentCulture();
    if (specifier.empty()) return Plain(culture, number);
    // Stays -1 when the specifier is a bare letter: N and F then use two decimals, and D adds no
    // zeros.
    int digits = -1;
    const char* begin = specifier.data() + 1;
    const char* end = specifier.data() + specifier.size();
    if (begin != end) {
        const auto parsed = std::from_chars(begin, end, digits);
        // The whole rest must be a number of at most 15, so "N2x" and "F16" both give the plain
        // number.
        if (parsed.ec != std::errc() || parsed.ptr != end || digits > 15) return Plain(culture, number);
    }
    switch (specifier[0]) {
    case 'N':
    case 'n': return Decimals(culture, number, digits < 0 ? 2 : digits, true);
    case 'F':
    case 'f': return Decimals(culture, number, digits < 0 ? 2 : digits, false);
    case 'D':
    case 'd':
        if (const auto* integer = std::get_if<std::int64_t>(&number)) return Padded(*integer, digits);
        return Plain(culture, number);
    default: return Plain(culture, number);
    }
}

// The specifier of a placeholder "{0}" or "{0:X}" spanning open..close, or none when it is not one.
std::optional<std::string_view> Placeholder(std::string_view format, std::size_t open, std::size_t close)
{
    const std::string_view inside = format.substr(open + 1, close - open - 1);
    // An empty specifier stands for the plain number, while nullopt means the braces are ordinary
    // text.
    if (inside == "0") return std::string_view();
    if (inside.size() > 2 && inside.substr(0, 2) == "0:") return inside.substr(2);
    return std::nullopt;
}

std::string Fill(std::string_view format, const Number& number)
{
    std::string text;
    text.reserve(format.size() + 8);
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and not as
        // the number. The increment here and the loop's own step over both characters.
        if ((format[at] == '{' || format[at] == '}') && next == format[at]) {
            text += format[at++];
            continue;
        }
        const std::size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        const auto specifier = close != std::string_view::npos ? Placeholder(format, at, close) : std::nullopt;
        if (specifier) {
            text += Specified(*specifier, number);
            // The loop's increment then moves past the closing brace. The inserted number is not
            // scanned again.
            at = close;
        } else {
            text += format[at];
        }
    }
    return text;
}

} // namespace

std::string FormatNumber(std::string_view format, std::int64_t value) { return Fill(format, value); }
std::string FormatNumber(std::string_view format, double value) { return Fill(format, value); }

std::string FormatNumber(std::string_view format, float value) { return Fill(format, value); }

} // namespace brindo
