// Md5: the MD5 digest of bytes, as text.
#pragma once

#include "platform/crypto/Bytes.h"

#include <optional>
#include <string>

namespace brindo {

class Md5 {
public:
    // 32 lower-case hexadecimal digits, two per byte in byte order; nothing
    // when the digest is not available (an OpenSSL set up without MD5).
    [[nodiscard]] static std::optional<std::string> Hex(ByteView bytes);
    [[nodiscard]] static std::optional<std::string> Hex(std::string_view text) { return Hex(AsBytes(text)); }
};

} // namespace brindo
