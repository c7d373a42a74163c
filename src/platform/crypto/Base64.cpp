/*
 * Encoding turns three bytes into four digits, and decoding reverses this through a table built at
 * compile time from the same alphabet. Both gather the bits in a 32-bit group, highest first.
 * Decoding is strict: it accepts just one spelling of a byte sequence, and an empty text gives
 * empty bytes.
 */
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <array>

namespace brindo {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_IN_ALPHABET = -1;

constexpr std::array<int, 256> MakeValues()
{
    std::array<int, 256> values{};
    // Zero is the value of "A", so the table needs this marker for characters outside the alphabet
    // to be refused.
    values.fill(NOT_IN_ALPHABET);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(ALPHABET[i])] = i;
    return values;
}
constexpr std::array<int, 256> VALUES = MakeValues();

} // namespace

std::string Base64::Encode(ByteView bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        // A lone byte 0x4d gives the group 0x4d0000, whose top two digits are 19 and 16: "TQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (count > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (count > 2) group |= bytes[i + 2];
        text += ALPHABET[(group >> 18) & 0x3f];
        text += ALPHABET[(group >> 12) & 0x3f];
        text += count > 1 ? ALPHABET[(group >> 6) & 0x3f] : '=';
        text += count > 2 ? ALPHABET[group & 0x3f] : '=';
    }
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are taken off the end; a further "=" is looked up as a digit and refused,
    // so "A===" gives nothing.
    const std::size_t padding = text.ends_with("==") ? 2 : (text.ends_with('=') ? 1 : 0);
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    const std::size_t digits = text.size() - padding;
    for (std::size_t i = 0; i < digits; ++i) {
        const int value = VALUES[static_cast<unsigned char>(text[i])];
        if (value == NOT_IN_ALPHABET) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // The last group: two digits give one byte, three give two; unused low bits must be zero.
    if (padding == 2) {
        // "TQ==" leaves 19 * 64 + 16 = 1232, whose low four bits are zero, and 1232 >> 4 is 0x4d
        // again; "TR==" leaves 1233 and is refused.
        if ((group & 0x0f) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (padding == 1) {
        if ((group & 0x03) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace brindo
