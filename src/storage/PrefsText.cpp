/*
 * Converts integers, floats and booleans to preference text and back. Number conversion itself
 * ignores the locale; for floats the culture's decimal separator is put in after formatting and
 * taken out before parsing. Reading allows outer whitespace, and a leading plus on numbers, but
 * must otherwise consume the whole text or it returns nothing, which lets callers substitute their
 * default.
 */
#include "storage/PrefsText.h"

#include "platform/locale/CultureInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace brindo {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The culture's decimal separator, read off a formatted number ("1.5", "1,5").
std::string DecimalSeparator()
{
    const std::string sample = CultureInfo::CurrentCulture().FormatFixed(1.5, 1);
    // Everything between the first and last character is the separator, so one of several bytes
    // also works, provided both digits take one byte each.
    return sample.size() > 2 ? sample.substr(1, sample.size() - 2) : std::string(".");
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty search text would match at every position and the loop would not end.
    if (from == to || from.empty()) return;
    // The search resumes after the inserted text, so a replacement is not itself replaced.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters and out-of-range numbers: 12abc stops at the a and gives
    // nothing, not 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string PrefsText::FromInt(int value) { return std::to_string(value); }

std::optional<int> PrefsText::ToInt(const std::string& text)
{
    std::string_view digits = Trimmed(text);
    // from_chars accepts a minus sign but not a plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    return ParseWhole<int>(digits);
}

std::string PrefsText::FromFloat(float value)
{
    char buffer[32];
    // Seven digits can round a float: 16777216 becomes 1.677722E+07 and reads back as 16777220.
    // The longest result fits the buffer easily.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    ReplaceAll(text, ".", DecimalSeparator());
    return text;
}

std::optional<float> PrefsText::ToFloat(const std::string& text)
{
    std::string number(Trimmed(text));
    // Only the current culture's separator is translated. Under a comma culture 1,5 reads as 1.5;
    // under a point culture parsing stops at the comma and gives nothing.
    ReplaceAll(number, DecimalSeparator(), ".");
    std::string_view digits = number;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    return ParseWhole<float>(digits);
}

std::string PrefsText::FromBool(bool value) { return value ? "True" : "False"; }

// Words other than these two, such as 1 or empty text, give nothing rather than false.
std::optional<bool> PrefsText::ToBool(const std::string& text)
{
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    return std::nullopt;
}

} // namespace brindo
