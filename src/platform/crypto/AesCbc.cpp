/*
 * Both public calls go through one routine, which picks the OpenSSL cipher from the key's length,
 * checks the sizes, and then makes one update and one final call on a fresh context. No state
 * survives a call. A failure comes back as an empty optional, so a caller cannot tell a bad key
 * length from bad padding.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace brindo {
namespace {

constexpr std::size_t BLOCK_BYTES = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* CipherFor(std::size_t keyBytes)
{
    switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

// The values are passed on as the enc argument of EVP_CipherInit_ex, so they must stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<Bytes> Run(Direction direction, ByteView input, ByteView key, ByteView iv)
{
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr || iv.size() != BLOCK_BYTES) return std::nullopt;
    // OpenSSL takes the length as an int; the spare block also keeps written + last within int.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - BLOCK_BYTES) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), static_cast<int>(direction)) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes give 16 and 16 give 32, so one extra
    // block is enough.
    Bytes output(input.size() + BLOCK_BYTES);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::optional<Bytes> AesCbc::Encrypt(ByteView plain, ByteView key, ByteView iv)
{
    return Run(Direction::Encrypt, plain, key, iv);
}

std::optional<Bytes> AesCbc::Decrypt(ByteView cipher, ByteView key, ByteView iv)
{
    return Run(Direction::Decrypt, cipher, key, iv);
}

} // namespace brindo
