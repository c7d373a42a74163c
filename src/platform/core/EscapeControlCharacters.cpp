/*
 * Turns arbitrary bytes into one printable line. The main loop decodes one UTF-8 character at a
 * time from the front of the view, then copies it, escapes it, or escapes a single byte when
 * decoding fails. Each pass removes at least one byte, so the loop ends.
 */
#include "platform/core/EscapeControlCharacters.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace brindo {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The UTF-8 character at the start of `text`, or nothing when its bytes are
// not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<Decoded> DecodeUtf8(std::string_view text)
{
    // Reads the first byte unchecked, so the text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t lowest = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. For E2
    // 82 AC this gives 0x2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The lead byte alone does not exclude these: E0 80 80 has the right shape but decodes to 0,
    // below 0x800.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

std::string Escape(char32_t codePoint)
{
    switch (codePoint) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    char text[8];
    std::snprintf(text, sizeof text, codePoint < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(codePoint));
    return text;
}

} // namespace

std::string EscapeControlCharacters(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Decoded> character = DecodeUtf8(text);
        if (!character) {
            char byte[5];
            std::snprintf(byte, sizeof byte, "\\x%02x", static_cast<unsigned char>(text[0]));
            escaped += byte;
            // Skips just the bad byte, so decoding resumes at the next one: E2 followed by "A"
            // becomes "\xe2A".
            text.remove_prefix(1);
            continue;
        }
        if (IsControl(character->codePoint)) {
            escaped += Escape(character->codePoint);
        } else {
            escaped += text.substr(0, character->length);
        }
        text.remove_prefix(character->length);
    }
    return escaped;
}

} // namespace brindo
