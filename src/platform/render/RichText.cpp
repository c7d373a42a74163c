/*
 * Splits marked-up text into runs of uniform style and decodes UTF-8 one code point at a time.
 * ParseRichText scans byte by byte, lets ParseTag try each '<', and keeps a stack of the styles to
 * return to when tags close. Whatever does not parse as a tag, or closes something other than the
 * innermost open tag, stays in the output as ordinary text, so bad markup never fails.
 */
#include "platform/render/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace brindo {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::size_t length = 0;  // characters from '<' to '>' inclusive
    std::optional<Color> color;
    float size = 0;
};

std::optional<Color> ParseColorValue(std::string_view value)
{
    struct Named {
        const char* name;
        Color color;
    };
    static const Named named[] = {
        {"white", Color::White()}, {"black", Color::Black()},       {"red", Color::Red()},
        {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", Color::Yellow()},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& entry : named) {
        if (value == entry.name) return entry.color;
    }
    // Only #RRGGBB (7 characters) and #RRGGBBAA (9) pass; names are matched case-sensitively
    // above.
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    for (char c : value.substr(1)) {
        // The cast matters: isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    // A string_view need not end in a null, so a terminated copy is passed.
    return Color::FromHex(std::string(value).c_str());
}

// Expects text to start at '<'. Null means "not a tag", and the caller then keeps the '<' as text.
std::optional<Tag> ParseTag(std::string_view text)
{
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // For "<b>", close is 2, so the body is "b" and the length 3.
    std::string_view body = text.substr(1, close - 1);
    Tag tag{TagKind::Bold, false, close + 1, std::nullopt, 0};
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
    if (tag.closing && equals != std::string_view::npos) return std::nullopt;
    if (name == "b" || name == "i") {
        if (equals != std::string_view::npos) return std::nullopt;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return tag;
        tag.color = ParseColorValue(value);
        return tag.color ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return tag;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
        // The number must fill the whole value: "12px" stops at 'p' and is refused, as are an
        // empty value, zero and negatives.
        if (error != std::errc() || end != value.data() + value.size() || tag.size <= 0) return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

struct OpenTag {
    TagKind kind;
    TextSpan style;  // the style that was in force before the tag opened
};

TextSpan Apply(const TextSpan& style, const Tag& tag)
{
    TextSpan next = style;
    next.text.clear();
    switch (tag.kind) {
    case TagKind::Color:
        // Safe to dereference: ParseTag returns an opening colour tag only with a colour, and
        // closing tags never get here.
        next.color = *tag.color;
        next.colorFromTag = true;
        break;
    case TagKind::Bold: next.style.bold = true; break;
    case TagKind::Italic: next.style.italic = true; break;
    case TagKind::Size: next.size = tag.size; break;
    }
    return next;
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextSpan& base, bool richText)
{
    std::vector<TextSpan> spans;
    TextSpan current = base;
    current.text.clear();
    std::vector<OpenTag> open;
    auto flush = [&] {
        // Empty runs are dropped, so "<b></b>" adds no span.
        if (!current.text.empty()) spans.push_back(current);
        current.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::optional<Tag> tag = richText && text[i] == '<' ? ParseTag(text.substr(i)) : std::nullopt;
        // In "<b><i>x</b>" the innermost open tag is italic, so "</b>" is kept as text.
        const bool balanced = tag && (!tag->closing || (!open.empty() && open.back().kind == tag->kind));
        if (!balanced) {
            current.text += text[i++];
            continue;
        }
        // Must come before the style changes, so that the text gathered so far keeps the old one.
        flush();
        if (tag->closing) {
            current = open.back().style;
            open.pop_back();
        } else {
            open.push_back({tag->kind, current});
            current = Apply(current, *tag);
        }
        i += tag->length;
    }
    flush();
    return spans;
}

// Needs index < text.size() and always moves it forward. E2 82 AC gives 0x2, then 0x82, then
// 0x20AC.
char32_t NextCodePoint(std::string_view text, std::size_t& index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    int extra = 0;
    char32_t codePoint = lead;
    if (lead >= 0xF0) {
        extra = 3;
        codePoint = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++index;
        return 0xFFFD;
    }
    ++index;
    for (int i = 0; i < extra; ++i, ++index) {
        // The index stays on the offending byte, which the next call reads as a new lead.
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) return 0xFFFD;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index]) & 0x3F);
    }
    return codePoint;
}

} // namespace brindo
