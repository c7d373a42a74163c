// Rich text: splits a label's text into spans of one style. Recognised tags:
// <color=#RRGGBB>, <color=#RRGGBBAA> and a few colour names, <b>, <i> and
// <size=N> (N in the label's own size units), each closed by its </tag>.
// Anything else, such as an unknown or unbalanced tag, stays literal text.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Fonts.h"

#include <string>
#include <string_view>
#include <vector>

namespace brindo {

struct TextSpan {
    std::string text;
    float size = 0;
    FontStyleFlags style;
    Color color;
    bool colorFromTag = false;
};

// With richText off the whole text is one span of the base style.
[[nodiscard]] std::vector<TextSpan> ParseRichText(std::string_view text, const TextSpan& base, bool richText);

// Reads one UTF-8 code point at `index` and moves past it (a broken byte reads as U+FFFD).
[[nodiscard]] char32_t NextCodePoint(std::string_view text, std::size_t& index);

} // namespace brindo
