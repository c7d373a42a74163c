/*
 * Checks the arguments, then has OpenSSL fill a buffer of the wanted length in one call; nothing
 * is kept between calls.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <limits>

namespace brindo {

std::optional<Bytes> Pbkdf2::HmacSha1(std::string_view passPhrase, ByteView salt, int iterations, std::size_t length)
{
    constexpr auto LARGEST = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // The sizes are compared before the casts to int below, because a larger value would not
    // survive the cast.
    if (iterations < 1 || length == 0 || length > LARGEST || passPhrase.size() > LARGEST || salt.size() > LARGEST) {
        return std::nullopt;
    }
    Bytes derived(length);
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          derived.data()) != 1) {
        return std::nullopt;
    }
    return derived;
}

} // namespace brindo
