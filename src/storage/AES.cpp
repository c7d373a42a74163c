#include "storage/AES.h"

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace brindo {

std::string AES::Encode(const std::string& cryptoText, const std::string& iv, const std::string& key)
{
    if (cryptoText.empty()) return {};
    const auto ivBytes = Base64::Decode(iv);
    const auto keyBytes = Base64::Decode(key);
    if (!ivBytes || !keyBytes) return {};
    const auto cipher = AesCbc::Encrypt(AsBytes(cryptoText), *keyBytes, *ivBytes);
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::string AES::Decode(const std::string& strCryptoText, const std::string& iv, const std::string& key)
{
    if (strCryptoText.empty()) return {};
    const auto cipher = Base64::Decode(strCryptoText);
    const auto ivBytes = Base64::Decode(iv);
    const auto keyBytes = Base64::Decode(key);
    if (!cipher || !ivBytes || !keyBytes) return {};
    const auto plain = AesCbc::Decrypt(*cipher, *keyBytes, *ivBytes);
    return plain ? ToText(*plain) : std::string();
}

} // namespace brindo
