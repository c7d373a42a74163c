// Pbkdf2: key derivation from a pass phrase (PBKDF2 with HMAC-SHA1).
#pragma once

#include "platform/crypto/Bytes.h"

#include <cstddef>
#include <optional>

namespace brindo {

class Pbkdf2 {
public:
    // The first `length` bytes of the derived stream; nothing when OpenSSL
    // refuses (no iterations, no length).
    [[nodiscard]] static std::optional<Bytes> HmacSha1(std::string_view passPhrase, ByteView salt, int iterations,
                                                       std::size_t length);
};

} // namespace brindo
