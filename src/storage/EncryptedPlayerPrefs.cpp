/*
 * Turns logical keys and values into hashed names and encrypted text in the plain preference
 * store, and back again. A typed setter formats its value through PrefsText and passes it to
 * SetSecurityValue, which appends a hash, encrypts and encodes; a typed getter takes the reverse
 * path and uses its default when GetSecurityValue yields nothing usable. Names and cipher share
 * one set of derived secrets, computed on first use and dropped by Configure. Configure and
 * UniqueId therefore have to be in place before the entries that depend on them are read or
 * written.
 */
#include "storage/EncryptedPlayerPrefs.h"

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/prefs/PlayerPrefs.h"
#include "storage/PrefsText.h"
#include "toolkit/Log.h"

namespace brindo {
namespace {

constexpr const char* TAG = "EncryptedPlayerPrefs";
// This size and the next are in bits; KEY_BYTES and IV_BYTES turn them into 32 and 16 bytes.
constexpr int KEY_SIZE = 256;
constexpr int BLOCK_SIZE = 128;
// Counts the hexadecimal characters MakeHash returns, not the 16 raw digest bytes;
// GetSecurityValue cuts this many off the end.
constexpr std::size_t HASH_LENGTH = 32;
constexpr int DERIVATION_ITERATIONS = 1000;
constexpr std::size_t NAME_SALT_BYTES = 16;
constexpr std::size_t KEY_BYTES = KEY_SIZE / 8;
constexpr std::size_t IV_BYTES = BLOCK_SIZE / 8;

// What the secrets derive into, computed at first use after each Configure.
struct Derived {
    std::string saltForKey;
    Bytes keys;
    Bytes iv;
};

EncryptedPrefsSettings& Settings()
{
    static EncryptedPrefsSettings settings;
    return settings;
}

// An empty slot means the secrets are not derived yet.
std::optional<Derived>& DerivedSlot()
{
    static std::optional<Derived> derived;
    return derived;
}

Derived Derive(const EncryptedPrefsSettings& settings)
{
    const auto nameStream = Pbkdf2::HmacSha1(settings.namePassPhrase, settings.salt, DERIVATION_ITERATIONS,
                                             NAME_SALT_BYTES);
    // One 48-byte stream is split by position: bytes 0 to 31 are the key, 32 to 47 the IV.
    // Changing either length or the order makes existing entries undecryptable.
    const auto cipherStream = Pbkdf2::HmacSha1(settings.cipherPassPhrase, settings.salt, DERIVATION_ITERATIONS,
                                               KEY_BYTES + IV_BYTES);
    if (!nameStream || !cipherStream) {
        Log::Error(TAG, "the store's keys could not be derived; nothing can be stored or read");
        // Secrets keeps this empty result like any other, so derivation is not tried again until
        // Configure clears the slot.
        return {};
    }
    return {.saltForKey = Base64::Encode(*nameStream),
            .keys = Bytes(cipherStream->begin(), cipherStream->begin() + KEY_BYTES),
            .iv = Bytes(cipherStream->begin() + KEY_BYTES, cipherStream->end())};
}

// The reference points into the slot and dies when Configure resets it, so use it at once and do
// not keep it.
const Derived& Secrets()
{
    auto& derived = DerivedSlot();
    if (!derived) derived = Derive(Settings());
    return *derived;
}

// UniqueId is part of the hashed text, so entries written under one identifier are not found under
// another. The result is empty when hashing fails.
std::string StorageName(const std::string& key)
{
    return EncryptedPlayerPrefs::MakeHash(EncryptedPlayerPrefs::UniqueId + key + Secrets().saltForKey);
}

} // namespace

std::string EncryptedPlayerPrefs::UniqueId;

void EncryptedPlayerPrefs::Configure(const EncryptedPrefsSettings& settings)
{
    Settings() = settings;
    // Without this reset the names and cipher of the previous secrets would stay in use.
    DerivedSlot().reset();
}

std::string EncryptedPlayerPrefs::MakeHash(const std::string& original)
{
    auto hash = Md5::Hex(original);
    if (!hash) Log::Error(TAG, "MD5 is not available");
    // Empty text stands for failure, since a real hash has 32 characters.
    return hash.value_or(std::string());
}

std::optional<Bytes> EncryptedPlayerPrefs::Encrypt(ByteView plain)
{
    const Derived& secrets = Secrets();
    return AesCbc::Encrypt(plain, secrets.keys, secrets.iv);
}

std::optional<Bytes> EncryptedPlayerPrefs::Decrypt(ByteView cipher)
{
    const Derived& secrets = Secrets();
    return AesCbc::Decrypt(cipher, secrets.keys, secrets.iv);
}

std::optional<std::string> EncryptedPlayerPrefs::Encrypt(const std::string& text)
{
    auto cipher = Encrypt(AsBytes(text));
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> EncryptedPlayerPrefs::Decrypt(const std::string& text)
{
    auto cipher = Base64::Decode(text);
    if (!cipher) return std::nullopt;
    auto plain = Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return ToText(*plain);
}

void EncryptedPlayerPrefs::SetSecurityValue(const std::string& key, const std::string& value)
{
    const std::string name = StorageName(key);
    // The hash has a fixed length and goes last, so no separator is needed. The value 5 becomes 33
    // bytes with its hash, 48 after padding and 64 characters of Base64.
    auto stored = Encrypt(value + MakeHash(value));
    // A failed hash shows up as an empty name; stopping here leaves any earlier entry untouched.
    if (name.empty() || !stored) {
        Log::Error(TAG, "a value could not be encrypted; it was not stored");
        return;
    }
    PlayerPrefs::SetString(name, *stored);
    PlayerPrefs::Save();
}

std::string EncryptedPlayerPrefs::GetSecurityValue(const std::string& key)
{
    const std::string stored = PlayerPrefs::GetString(StorageName(key));
    // A missing entry is an ordinary case and gets no warning. A stored empty value does not end
    // here, because its hash alone still encrypts to some text.
    if (stored.empty()) return {};
    const auto plain = Decrypt(stored);
    if (!plain) {
        Log::Warning(TAG, "a stored value does not decrypt; it reads as absent");
        return {};
    }
    // Exactly 32 characters is valid and means an empty value. Anything shorter would make the
    // subtraction below wrap around.
    if (plain->size() < HASH_LENGTH) {
        Log::Warning(TAG, "a stored value is too short for its check; it reads as absent");
        return {};
    }
    std::string value = plain->substr(0, plain->size() - HASH_LENGTH);
    const std::string hash = MakeHash(value);
    if (hash.empty() || plain->compare(value.size(), HASH_LENGTH, hash) != 0) {
        Log::Warning(TAG, "a stored value does not match its check (altered?); it reads as absent");
        return {};
    }
    return value;
}

// The setters already flush; this is for use after DeleteKey or DeleteAll, which do not call Save
// here.
void EncryptedPlayerPrefs::Save() { PlayerPrefs::Save(); }

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(StorageName(key)); }

void EncryptedPlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

void EncryptedPlayerPrefs::SetInt(const std::string& key, int value)
{
    SetSecurityValue(key, PrefsText::FromInt(value));
}

int EncryptedPlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    // Absent, rejected and unparsable entries all end in the default, so a caller cannot tell them
    // apart.
    return PrefsText::ToInt(GetSecurityValue(key)).value_or(defaultValue);
}

void EncryptedPlayerPrefs::SetFloat(const std::string& key, float value)
{
    SetSecurityValue(key, PrefsText::FromFloat(value));
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    return PrefsText::ToFloat(GetSecurityValue(key)).value_or(defaultValue);
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) { SetSecurityValue(key, value); }

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    std::string value = GetSecurityValue(key);
    return value.empty() ? defaultValue : value;
}

void EncryptedPlayerPrefs::SetBool(const std::string& key, bool value)
{
    SetSecurityValue(key, PrefsText::FromBool(value));
}

bool EncryptedPlayerPrefs::GetBool(const std::string& key, bool defaultValue)
{
    return PrefsText::ToBool(GetSecurityValue(key)).value_or(defaultValue);
}

} // namespace brindo
