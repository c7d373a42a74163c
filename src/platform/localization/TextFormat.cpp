// Placeholder filling for translated texts.
#include "platform/localization/TextFormat.h"

namespace brindo {
namespace {

// The argument index of a placeholder "{n}" starting at `open`, or -1 when the braces hold something else.
int PlaceholderIndex(std::string_view pattern, std::size_t open, std::size_t close)
{
    // The text between the braces: in "{12}", open 0 and close 3 give "12".
    const std::string_view digits = pattern.substr(open + 1, close - open - 1);
    int index = -1;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the braces: "1a" parses as 1 but stops short of the end. "-1" does
    // parse, and the caller turns down its negative index.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return -1;
    return index;
}

} // namespace

std::string FormatText(std::string_view pattern, std::span<const std::string> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // Doubled braces come first, so "{{0}}" gives "{0}" and takes no argument; at++ skips one
        // brace and the loop the other.
        if ((pattern[at] == '{' || pattern[at] == '}') && next == pattern[at]) {
            text += pattern[at++];
            continue;
        }
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const int index = close != std::string_view::npos ? PlaceholderIndex(pattern, at, close) : -1;
        if (index >= 0 && static_cast<std::size_t>(index) < arguments.size()) {
            text += arguments[static_cast<std::size_t>(index)];
            // The loop's ++at then steps past the closing brace. Braces inside the argument are
            // not read as placeholders.
            at = close;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace brindo
