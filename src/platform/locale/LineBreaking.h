// LineBreaking: where the lines of a text end when it is set in a box of a
// given width, by the line-breaking rules of its language (ICU's line break
// iterator). In Japanese and Chinese no line starts with closing punctuation
// ("。", "、", "」"), a small kana or the prolonged sound mark, and none ends
// with an opening bracket; Korean keeps its words whole, as Korean is set,
// and breaks at spaces and punctuation, as the languages written with spaces
// do. A word wider than the box on its own breaks between two characters
// (grapheme clusters). The text's own line breaks ("\n", "\r\n", U+2028)
// always end a line.
//
//   auto lines = BreakLines(text, "ja", 400, [&](std::size_t begin, std::size_t end) {
//       return WidthOf(text.substr(begin, end - begin));
//   });
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace brindo {

// One line: bytes [begin, end) of the UTF-8 text. The end stops before the
// spaces at the end of the line and before its line break.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

// The width of bytes [begin, end) of the text set on one line. Widths grow
// with the range: a range is never narrower than a shorter one it starts.
using MeasureText = std::function<float(std::size_t begin, std::size_t end)>;

// The lines of a UTF-8 text set at most maxWidth wide (measured by measure),
// breaking by the rules of language, a BCP 47 tag ("ja", "zh-Hans", "ko";
// empty for the rules shared by every language). With maxWidth 0 or less
// only the text's own line breaks end lines. There is always a line: an
// empty text is one empty line, and a text that ends with a line break ends
// with an empty line.
[[nodiscard]] std::vector<LineRange> BreakLines(std::string_view text, std::string_view language, float maxWidth,
                                                const MeasureText& measure);

} // namespace brindo
