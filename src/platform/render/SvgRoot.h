// SvgRoot: what an SVG document's root element says without rasterising it:
// where the opening <svg ...> tag is, its attributes, and the picture's natural
// size from its width, height and viewBox, as the rasteriser works it out.
#pragma once

#include "platform/core/Math.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace brindo {

struct SvgRootTag {
    std::size_t begin = 0;  // at "<svg"
    std::size_t end = 0;    // at its closing '>'
};

// The opening tag: the first '>' after "<svg" outside quotes; none when the text has no root.
[[nodiscard]] std::optional<SvgRootTag> FindSvgRootTag(std::string_view text);

// The quoted value of the root's attribute `name` (a whole name); none when the root has none.
[[nodiscard]] std::optional<std::string_view> SvgRootAttribute(std::string_view text, std::string_view name);

// The tag without the attributes of these names, each with the space before it.
[[nodiscard]] std::string WithoutAttributes(std::string_view tag, std::initializer_list<std::string_view> names);

// The natural size in whole pixels (each side rounded up): width and height
// in plain or "px" numbers, or the viewBox's for a side that has none. None
// when the root does not tell it that simply (other units, no size at all):
// the rasteriser's own reading is then the one to trust.
[[nodiscard]] std::optional<Vector2> SvgNaturalSize(std::string_view text);

} // namespace brindo
