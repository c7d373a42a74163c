/*
 * Hashes the bytes with OpenSSL's one-shot digest call and writes each digest byte as two digits,
 * high half first, so 0x0a becomes "0a" and keeps its leading zero.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

namespace brindo {

std::optional<std::string> Md5::Hex(ByteView bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::nullopt;
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += DIGITS[digest[i] >> 4];
        text += DIGITS[digest[i] & 0x0f];
    }
    return text;
}

} // namespace brindo
