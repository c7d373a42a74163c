// AES: encrypts text with a key and IV given as Base64 (AES in CBC mode,
// PKCS#7 padding; the key's length picks AES-128, -192 or -256). Never
// fails loudly: empty input and every error give the empty string.
#pragma once

#include <string>

namespace brindo {

class AES {
public:
    // Base64 of the cipher of the text's UTF-8 bytes.
    [[nodiscard]] static std::string Encode(const std::string& cryptoText, const std::string& iv,
                                            const std::string& key);
    // The text from Base64 cipher text.
    [[nodiscard]] static std::string Decode(const std::string& strCryptoText, const std::string& iv,
                                            const std::string& key);
};

} // namespace brindo
