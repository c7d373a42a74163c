// EncryptedPrefsSettings: the secrets the encrypted preference store derives
// its names and cipher from. Data written under one set reads back only
// under the same set. The game may replace the built-in values (from its
// own settings file, for example) before the store is first used; they are
// never logged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brindo {

struct EncryptedPrefsSettings {
    // Pass phrase of the suffix mixed into every storage name (32 hexadecimal characters).
    std::string namePassPhrase = "5f3c9a0e7b21d4c86e0f93a1b7d25c4e";
    // Pass phrase of the cipher's key and IV (32 hexadecimal characters).
    std::string cipherPassPhrase = "a8e41f07c3d95b62e17f0a4c9d38b5e2";
    // Salt of both derivations.
    std::array<std::uint8_t, 8> salt = {0x3a, 0x71, 0xc5, 0x0e, 0x92, 0x4d, 0xb8, 0x16};
};

} // namespace brindo
