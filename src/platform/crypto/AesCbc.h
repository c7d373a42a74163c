// AesCbc: AES in CBC mode with PKCS#7 padding. The key's length chooses
// AES-128, AES-192 or AES-256 (16, 24 or 32 bytes); the IV has 16 bytes.
#pragma once

#include "platform/crypto/Bytes.h"

#include <optional>

namespace brindo {

class AesCbc {
public:
    // Nothing when the key or IV has a wrong length.
    [[nodiscard]] static std::optional<Bytes> Encrypt(ByteView plain, ByteView key, ByteView iv);
    // Nothing also when the cipher text is not whole blocks or its padding is wrong.
    [[nodiscard]] static std::optional<Bytes> Decrypt(ByteView cipher, ByteView key, ByteView iv);
};

} // namespace brindo
