/*
 * Reads and edits the attributes of an SVG's root tag by scanning the text, without an XML parser.
 * FindSvgRootTag gives the range from "<svg" up to, but not including, the closing '>', and the
 * attribute functions work on that slice. FindAttribute does the lookup for both reading and
 * removal. The string views handed back point into the caller's text and must not outlive it.
 */
#include "platform/render/SvgRoot.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace brindo {
namespace {

// The cast is needed because isspace is undefined for negative values, which bytes above 127
// become where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where the attribute `name` sits in the tag: from the space before its name to
// just past its closing quote, and its value (whole names only: "width" is not "stroke-width").
struct AttributeSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view value;
};

// Tries each occurrence of the name until one has a space before it and an equals sign and a
// quoted value after it.
std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // Turns down longer names: a search for "width" in "widths" finds an 's' here.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        // In <svg width="10" the name starts at 5, so begin is 4, end is 15 and the value is "10".
        return AttributeSpan{at - 1, close + 1, tag.substr(i + 1, close - i - 1)};
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    const std::optional<AttributeSpan> span = FindAttribute(tag, name);
    return span ? std::optional(span->value) : std::nullopt;
}

// A length in pixels: a number alone or followed by "px"; none for any other unit.
std::optional<float> PixelLength(std::string_view value)
{
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string text(value);
    char* rest = nullptr;
    const double number = std::strtod(text.c_str(), &rest);
    if (rest == text.c_str()) return std::nullopt;
    std::string_view unit(rest);
    while (!unit.empty() && IsSpace(unit.back())) unit.remove_suffix(1);
    // "12px" gives 12, while "50%" and "2em" give none.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return static_cast<float>(number);
}

// The viewBox's width and height: its third and fourth numbers, split by spaces or commas.
std::optional<Vector2> ViewBoxSize(std::string_view value)
{
    std::string text(value);
    for (char& c : text) {
        if (c == ',') c = ' ';
    }
    std::vector<double> numbers;
    const char* cursor = text.c_str();
    for (char* rest = nullptr;; cursor = rest) {
        const double number = std::strtod(cursor, &rest);
        // An unmoved `rest` means no further number could be read, which ends the loop.
        if (rest == cursor) break;
        numbers.push_back(number);
    }
    // Both "0 0 24 16" and "0,0,24,16" give 24 × 16; any other count of numbers gives none.
    if (numbers.size() != 4) return std::nullopt;
    return Vector2{static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
}

// One side: its own attribute when there is one, else the viewBox's.
std::optional<float> Side(std::string_view tag, std::string_view name, std::optional<float> fromViewBox)
{
    const std::optional<std::string_view> value = Attribute(tag, name);
    // The viewBox stands in only for an absent attribute. One that is present but unusable, such
    // as width="100%", gives none, and SvgNaturalSize then gives none as well.
    if (!value) return fromViewBox;
    const std::optional<float> length = PixelLength(*value);
    // NOTE: the rasteriser reads a zero side as missing; leave that (and negatives) to it.
    if (!length || *length <= 0) return std::nullopt;
    return length;
}

} // namespace

std::optional<SvgRootTag> FindSvgRootTag(std::string_view text)
{
    const std::size_t begin = text.find("<svg");
    if (begin == std::string_view::npos) return std::nullopt;
    // Holds the open quote character, or 0 outside quotes, so that a '>' inside an attribute value
    // does not end the tag.
    char quote = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return SvgRootTag{begin, i};
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> SvgRootAttribute(std::string_view text, std::string_view name)
{
    const std::optional<SvgRootTag> root = FindSvgRootTag(text);
    if (!root) return std::nullopt;
    return Attribute(text.substr(root->begin, root->end - root->begin), name);
}

std::string WithoutAttributes(std::string_view tag, std::initializer_list<std::string_view> names)
{
    std::string kept(tag);
    for (std::string_view name : names) {
        // Each erase shifts the text, so the search starts afresh, which also catches repeated
        // attributes. Only the offsets are used, as the span's value points into `kept`. The space
        // before the name goes too: <svg width="10" id="a" becomes <svg id="a".
        while (const std::optional<AttributeSpan> span = FindAttribute(kept, name)) {
            kept.erase(span->begin, span->end - span->begin);
        }
    }
    return kept;
}

std::optional<Vector2> SvgNaturalSize(std::string_view text)
{
    const std::optional<SvgRootTag> root = FindSvgRootTag(text);
    if (!root) return std::nullopt;
    const std::string_view tag = text.substr(root->begin, root->end - root->begin);
    std::optional<Vector2> viewBox;
    if (const std::optional<std::string_view> value = Attribute(tag, "viewBox")) viewBox = ViewBoxSize(*value);
    // An empty or negative box cannot supply a side, so it counts as absent.
    if (viewBox && (viewBox->x <= 0 || viewBox->y <= 0)) viewBox.reset();
    const std::optional<float> width = Side(tag, "width", viewBox ? std::optional(viewBox->x) : std::nullopt);
    const std::optional<float> height = Side(tag, "height", viewBox ? std::optional(viewBox->y) : std::nullopt);
    if (!width || !height) return std::nullopt;
    // Rounded up to whole pixels, so 23.2 × 16 becomes 24 × 16.
    return Vector2{std::ceil(*width), std::ceil(*height)};
}

} // namespace brindo
