// The arrays of the encrypted preference store: a length entry, then one
// entry (or composite) per element under the element prefix, the key and
// the index.
#include "storage/EncryptedPlayerPrefs.h"

#include <algorithm>

namespace brindo {
namespace {

using Prefs = EncryptedPlayerPrefs;

// This text and the type names passed below are hashed into the storage names, so changing them
// makes arrays already saved unreachable.
const std::string ARRAY_PREFIX = "PlayerPrefsArray:";

// The setter receives the full element key and may write several entries under it. Two Vector2
// values under the key path give a length of 2 at PlayerPrefsArray:Vector2:L:path, then the
// entries path0-x, path0-y, path1-x and path1-y behind PlayerPrefsArray:Vector2:. Each entry is
// flushed separately, five times in this example.
template <typename T, typename Setter>
void SetArray(const std::string& type, const std::string& key, const std::vector<T>& values, Setter set)
{
    Prefs::SetInt(ARRAY_PREFIX + type + ":L:" + key, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) set(ARRAY_PREFIX + type + ":" + key + std::to_string(i), values[i]);
}

// The stored length alone decides how many elements come back: a missing element is filled with
// its getter's default rather than shortening the result.
template <typename T, typename Getter>
std::vector<T> GetArray(const std::string& type, const std::string& key, Getter get)
{
    // A missing length reads as 0 and gives an empty vector. A negative one is raised to 0, as the
    // cast for reserve would otherwise turn it into a huge size.
    const int length = std::max(0, Prefs::GetInt(ARRAY_PREFIX + type + ":L:" + key));
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) values.push_back(get(ARRAY_PREFIX + type + ":" + key + std::to_string(i)));
    return values;
}

} // namespace

// Each pair binds one element type's name to its setter and its getter without a default.
#define BRINDO_ENCRYPTED_ARRAY(Name, Type, TypeName)                                                        \
    void EncryptedPlayerPrefs::Set##Name##Array(const std::string& key, const std::vector<Type>& values)      \
    {                                                                                                         \
        SetArray<Type>(TypeName, key, values, [](const std::string& element, const Type& value) {                   \
            Prefs::Set##Name(element, value);                                                                 \
        });                                                                                                   \
    }                                                                                                         \
    std::vector<Type> EncryptedPlayerPrefs::Get##Name##Array(const std::string& key)                          \
    {                                                                                                         \
        return GetArray<Type>(TypeName, key, [](const std::string& element) { return Prefs::Get##Name(element); }); \
    }

// The first argument selects the Set and Get methods, the second is the element type, and the
// quoted one goes into the stored keys, so it must stay the same even if a method is renamed.
BRINDO_ENCRYPTED_ARRAY(Int, int, "Int")
BRINDO_ENCRYPTED_ARRAY(Float, float, "Float")
BRINDO_ENCRYPTED_ARRAY(String, std::string, "String")
BRINDO_ENCRYPTED_ARRAY(Bool, bool, "Bool")
BRINDO_ENCRYPTED_ARRAY(Colour, Color, "Colour")
BRINDO_ENCRYPTED_ARRAY(Colour32, Color32, "Colour32")
BRINDO_ENCRYPTED_ARRAY(Vector2, Vector2, "Vector2")
BRINDO_ENCRYPTED_ARRAY(Vector3, Vector3, "Vector3")
BRINDO_ENCRYPTED_ARRAY(Vector4, Vector4, "Vector4")
BRINDO_ENCRYPTED_ARRAY(Quaternion, Quaternion, "Quaternion")
BRINDO_ENCRYPTED_ARRAY(Rect, Rect, "Rect")

#undef BRINDO_ENCRYPTED_ARRAY

} // namespace brindo
