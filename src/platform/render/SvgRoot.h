// SvgRoot: what an SVG document's root element says without rasterising it:
// where the opening <svg ...> tag is, and the picture's natural size from its
// width, height and viewBox, as the rasteriser works it out.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string_view>

namespace brindo {

struct SvgRootTag {
    std::size_t begin = 0;  // at "<svg"
    std::size_t end = 0;    // at its closing '>'
};

// The opening tag: the first '>' after "<svg" outside quotes; none when the text has no root.
[[nodiscard]] std::optional<SvgRootTag> FindSvgRootTag(std::string_view text);

// The natural size in whole pixels (each side rounded up): width and height
// in plain or "px" numbers, or the viewBox's for a side that has none. None
// when the root does not tell it that simply (other units, no size at all):
// the rasteriser's own reading is then the one to trust.
[[nodiscard]] std::optional<Vector2> SvgNaturalSize(std::string_view text);

} // namespace brindo
