// Bytes: the byte buffers of the crypto layer, and the conversions between
// them and text (text is UTF-8 and converts byte for byte).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text)
{
    const ByteView view = AsBytes(text);
    return {view.begin(), view.end()};
}
inline std::string ToText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

} // namespace brindo
