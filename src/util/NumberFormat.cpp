#include "util/NumberFormat.h"

#include "platform/locale/CultureInfo.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <variant>

namespace brindo {
namespace {

using Number = std::variant<std::int64_t, double>;

std::string Plain(const Number& number)
{
    char text[64];
    const auto written = std::visit([&](auto value) { return std::to_chars(text, text + sizeof text, value); }, number);
    return std::string(text, written.ptr);
}

double AsDouble(const Number& number)
{
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

// "-12345.68" as "-12,345.68": the digits before the decimals grouped by the culture.
std::string Grouped(const CultureInfo& culture, const std::string& fixed, int decimals)
{
    const bool negative = !fixed.empty() && fixed[0] == '-';
    const std::size_t begin = negative ? 1 : 0;
    const std::size_t end = decimals > 0 ? fixed.size() - static_cast<std::size_t>(decimals) - 1 : fixed.size();
    std::int64_t integer = 0;
    std::from_chars(fixed.data() + begin, fixed.data() + end, integer);
    return (negative ? "-" : "") + culture.FormatN0(integer) + fixed.substr(end);
}

std::string Padded(std::int64_t value, int digits)
{
    const auto magnitude = value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

// The number written by one format specifier ("N0", "F2", "D3"), or plain when it is not one of these.
std::string Specified(std::string_view specifier, const Number& number)
{
    if (specifier.empty()) return Plain(number);
    int digits = -1;
    const char* begin = specifier.data() + 1;
    const char* end = specifier.data() + specifier.size();
    if (begin != end) {
        const auto parsed = std::from_chars(begin, end, digits);
        if (parsed.ec != std::errc() || parsed.ptr != end || digits > 15) return Plain(number);
    }
    const CultureInfo culture = CultureInfo::CurrentCulture();
    switch (specifier[0]) {
    case 'N':
    case 'n': {
        const int decimals = digits < 0 ? 2 : digits;
        if (const auto* integer = std::get_if<std::int64_t>(&number); integer != nullptr && decimals == 0) {
            return culture.FormatN0(*integer);
        }
        return Grouped(culture, culture.FormatFixed(AsDouble(number), decimals), decimals);
    }
    case 'F':
    case 'f': return culture.FormatFixed(AsDouble(number), digits < 0 ? 2 : digits);
    case 'D':
    case 'd':
        if (const auto* integer = std::get_if<std::int64_t>(&number)) return Padded(*integer, digits);
        return Plain(number);
    default: return Plain(number);
    }
}

// The specifier of a placeholder "{0}" or "{0:X}" spanning open..close, or none when it is not one.
std::optional<std::string_view> Placeholder(std::string_view format, std::size_t open, std::size_t close)
{
    const std::string_view inside = format.substr(open + 1, close - open - 1);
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
        if ((format[at] == '{' || format[at] == '}') && next == format[at]) {
            text += format[at++];
            continue;
        }
        const std::size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        const auto specifier = close != std::string_view::npos ? Placeholder(format, at, close) : std::nullopt;
        if (specifier) {
            text += Specified(*specifier, number);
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

std::string FormatNumber(std::string_view format, float value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return Fill(format, widened);
}

} // namespace brindo
