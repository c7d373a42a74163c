// EncryptedPlayerPrefs: a key-value store over the plain preference store
// that hides names and contents. Every logical key K is kept under the name
// MakeHash(UniqueId + K + salt-for-names); its value V is stored as Base64 of
// AES-256-CBC (PKCS#7, one key and IV derived with PBKDF2-HMAC-SHA1) over
// V + MakeHash(V). A value whose tag does not match, or that does not
// decrypt at all, reads as absent. Every write flushes the store to disk.
//
// Composite values are several entries: a colour under K-r, K-g, K-b, K-a; a
// vector under K-x, K-y (K-z, K-w); a rotation as its Euler angles under the
// vector entries of "Quaternion:"+K; a rectangle as the 4D vector
// (x, y, width, height) of "Rect:"+K. An array of T under K is its length
// under "PlayerPrefsArray:<T>:L:"+K and element i under
// "PlayerPrefsArray:<T>:"+K+i (i in decimal, no separator).
//
// Floats are written with at most 7 significant digits and the current
// culture's decimal separator, and read back with it. Main frame loop only.
#pragma once

#include "platform/core/Math.h"
#include "platform/crypto/Bytes.h"
#include "storage/EncryptedPrefsSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

class EncryptedPlayerPrefs {
public:
    // Replaces the secrets; the next use derives its names and cipher from them.
    static void Configure(const EncryptedPrefsSettings& settings);
    // Prefix mixed into every storage name: each user identifier gets its own set.
    static std::string UniqueId;

    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string MakeHash(const std::string& original);
    [[nodiscard]] static std::optional<Bytes> Encrypt(ByteView plain);
    [[nodiscard]] static std::optional<Bytes> Decrypt(ByteView cipher);
    // Base64 of the encrypted UTF-8 bytes.
    [[nodiscard]] static std::optional<std::string> Encrypt(const std::string& text);
    // Nothing when the text is not Base64 or does not decrypt.
    [[nodiscard]] static std::optional<std::string> Decrypt(const std::string& text);

    // Writes one entry and flushes the store.
    static void SetSecurityValue(const std::string& key, const std::string& value);
    // The entry's value; empty when it is absent, foreign or tampered with.
    [[nodiscard]] static std::string GetSecurityValue(const std::string& key);
    static void Save();
    // Removes this key's own entry only (not the entries of composites or arrays under it).
    static void DeleteKey(const std::string& key);
    // Empties the whole preference store, plain entries of others included.
    static void DeleteAll();

    static void SetInt(const std::string& key, int value);
    [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    // A stored empty string also gives the default.
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetBool(const std::string& key, bool value);
    [[nodiscard]] static bool GetBool(const std::string& key, bool defaultValue = false);

    // Composite getters fall back to the default's components one by one.
    static void SetColour(const std::string& key, Color value);
    [[nodiscard]] static Color GetColour(const std::string& key, Color defaultValue = Color::Clear());
    static void SetColour32(const std::string& key, Color32 value);
    // Each component is read as an integer and cut to its low 8 bits.
    [[nodiscard]] static Color32 GetColour32(const std::string& key, Color32 defaultValue = {});
    static void SetVector2(const std::string& key, Vector2 value);
    [[nodiscard]] static Vector2 GetVector2(const std::string& key, Vector2 defaultValue = {});
    static void SetVector3(const std::string& key, Vector3 value);
    [[nodiscard]] static Vector3 GetVector3(const std::string& key, Vector3 defaultValue = {});
    static void SetVector4(const std::string& key, Vector4 value);
    [[nodiscard]] static Vector4 GetVector4(const std::string& key, Vector4 defaultValue = {});
    static void SetQuaternion(const std::string& key, Quaternion value);
    // The rotation built from the stored angles (the default's angles fill in missing ones).
    [[nodiscard]] static Quaternion GetQuaternion(const std::string& key,
                                                  Quaternion defaultValue = Quaternion::Identity());
    static void SetRect(const std::string& key, Rect value);
    [[nodiscard]] static Rect GetRect(const std::string& key, Rect defaultValue = {});

    // Array setters write the length, then the elements in order; elements of
    // a longer array stored before under the same key stay where they are.
    static void SetIntArray(const std::string& key, const std::vector<int>& values);
    [[nodiscard]] static std::vector<int> GetIntArray(const std::string& key);
    static void SetFloatArray(const std::string& key, const std::vector<float>& values);
    [[nodiscard]] static std::vector<float> GetFloatArray(const std::string& key);
    static void SetStringArray(const std::string& key, const std::vector<std::string>& values);
    [[nodiscard]] static std::vector<std::string> GetStringArray(const std::string& key);
    static void SetBoolArray(const std::string& key, const std::vector<bool>& values);
    [[nodiscard]] static std::vector<bool> GetBoolArray(const std::string& key);
    static void SetColourArray(const std::string& key, const std::vector<Color>& values);
    [[nodiscard]] static std::vector<Color> GetColourArray(const std::string& key);
    static void SetColour32Array(const std::string& key, const std::vector<Color32>& values);
    [[nodiscard]] static std::vector<Color32> GetColour32Array(const std::string& key);
    static void SetVector2Array(const std::string& key, const std::vector<Vector2>& values);
    [[nodiscard]] static std::vector<Vector2> GetVector2Array(const std::string& key);
    static void SetVector3Array(const std::string& key, const std::vector<Vector3>& values);
    [[nodiscard]] static std::vector<Vector3> GetVector3Array(const std::string& key);
    static void SetVector4Array(const std::string& key, const std::vector<Vector4>& values);
    [[nodiscard]] static std::vector<Vector4> GetVector4Array(const std::string& key);
    static void SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& values);
    [[nodiscard]] static std::vector<Quaternion> GetQuaternionArray(const std::string& key);
    static void SetRectArray(const std::string& key, const std::vector<Rect>& values);
    [[nodiscard]] static std::vector<Rect> GetRectArray(const std::string& key);
};

} // namespace brindo
