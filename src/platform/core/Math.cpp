#include "platform/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace brindo {

Color Color::FromHex(const char* hex)
{
    if (hex == nullptr) return White();
    if (*hex == '#') ++hex;
    const std::size_t length = std::strlen(hex);
    if (length != 6 && length != 8) return White();
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex, &end, 16);
    if (end != hex + length) return White();
    const unsigned long rgba = length == 6 ? (value << 8) | 0xFFu : value;
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace brindo
