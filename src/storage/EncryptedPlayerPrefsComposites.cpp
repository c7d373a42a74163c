// The composite values of the encrypted preference store: each component
// is an entry of its own under the key with a suffix.
#include "storage/EncryptedPlayerPrefs.h"

namespace brindo {
namespace {

using Prefs = EncryptedPlayerPrefs;

// The prefix keeps a rotation apart from a vector saved under the same key, since both end in -x,
// -y and -z.
std::string RotationKey(const std::string& key) { return "Quaternion:" + key; }
// Likewise separates a rectangle from a 4D vector of the same key.
std::string RectKey(const std::string& key) { return "Rect:" + key; }

} // namespace

// Uses the same four entries as SetColour32, so for one key the later write wins. The two scales
// differ: a channel of 1.0 is stored as 1, which GetColour32 reads as 1 out of 255.
void EncryptedPlayerPrefs::SetColour(const std::string& key, Color value)
{
    SetFloat(key + "-r", value.r);
    SetFloat(key + "-g", value.g);
    SetFloat(key + "-b", value.b);
    SetFloat(key + "-a", value.a);
}

Color EncryptedPlayerPrefs::GetColour(const std::string& key, Color defaultValue)
{
    return {GetFloat(key + "-r", defaultValue.r), GetFloat(key + "-g", defaultValue.g),
            GetFloat(key + "-b", defaultValue.b), GetFloat(key + "-a", defaultValue.a)};
}

void EncryptedPlayerPrefs::SetColour32(const std::string& key, Color32 value)
{
    SetInt(key + "-r", value.r);
    SetInt(key + "-g", value.g);
    SetInt(key + "-b", value.b);
    SetInt(key + "-a", value.a);
}

Color32 EncryptedPlayerPrefs::GetColour32(const std::string& key, Color32 defaultValue)
{
    const auto channel = [&key](const char* suffix, std::uint8_t fallback) {
        // The mask wraps instead of clamping: a stored 300 gives 44 and -1 gives 255.
        return static_cast<std::uint8_t>(Prefs::GetInt(key + suffix, fallback) & 0xff);
    };
    return {channel("-r", defaultValue.r), channel("-g", defaultValue.g), channel("-b", defaultValue.b),
            channel("-a", defaultValue.a)};
}

void EncryptedPlayerPrefs::SetVector2(const std::string& key, Vector2 value)
{
    SetFloat(key + "-x", value.x);
    SetFloat(key + "-y", value.y);
}

Vector2 EncryptedPlayerPrefs::GetVector2(const std::string& key, Vector2 defaultValue)
{
    return {GetFloat(key + "-x", defaultValue.x), GetFloat(key + "-y", defaultValue.y)};
}

// Vectors build on each other, so GetVector2 on the same key reads this vector's x and y, and
// saving a Vector2 later changes only those two.
void EncryptedPlayerPrefs::SetVector3(const std::string& key, Vector3 value)
{
    SetVector2(key, value.Xy());
    SetFloat(key + "-z", value.z);
}

Vector3 EncryptedPlayerPrefs::GetVector3(const std::string& key, Vector3 defaultValue)
{
    // A key saved only as a Vector2 yields its stored x and y with the default's z.
    const Vector2 xy = GetVector2(key, defaultValue.Xy());
    return {xy.x, xy.y, GetFloat(key + "-z", defaultValue.z)};
}

void EncryptedPlayerPrefs::SetVector4(const std::string& key, Vector4 value)
{
    SetVector3(key, {value.x, value.y, value.z});
    SetFloat(key + "-w", value.w);
}

Vector4 EncryptedPlayerPrefs::GetVector4(const std::string& key, Vector4 defaultValue)
{
    const Vector3 xyz = GetVector3(key, {defaultValue.x, defaultValue.y, defaultValue.z});
    return {xyz.x, xyz.y, xyz.z, GetFloat(key + "-w", defaultValue.w)};
}

void EncryptedPlayerPrefs::SetQuaternion(const std::string& key, Quaternion value)
{
    // Three angles are stored instead of the four components, so the rotation read back is rebuilt
    // from rounded angles and may differ slightly from the one saved.
    SetVector3(RotationKey(key), value.EulerAngles());
}

Quaternion EncryptedPlayerPrefs::GetQuaternion(const std::string& key, Quaternion defaultValue)
{
    // The default passes through its angles too, so even with nothing stored the result is a
    // rebuilt rotation, not the default itself.
    return Quaternion::Euler(GetVector3(RotationKey(key), defaultValue.EulerAngles()));
}

void EncryptedPlayerPrefs::SetRect(const std::string& key, Rect value)
{
    // Width travels as z and height as w: a rectangle at 10, 20 of size 300 by 40 puts 300 under
    // -z and 40 under -w. GetRect must unpack in the same order.
    SetVector4(RectKey(key), {value.x, value.y, value.width, value.height});
}

Rect EncryptedPlayerPrefs::GetRect(const std::string& key, Rect defaultValue)
{
    const Vector4 stored =
        GetVector4(RectKey(key), {defaultValue.x, defaultValue.y, defaultValue.width, defaultValue.height});
    return {stored.x, stored.y, stored.z, stored.w};
}

} // namespace brindo
