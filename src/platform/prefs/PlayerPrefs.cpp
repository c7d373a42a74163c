// The preference store behind the PlayerPrefs facade: a sorted map of typed
// values, read from and written to one JSON object file.
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/json/Json.h"
#include "platform/prefs/StoredFile.h"

#include <cassert>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace brindo {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// file is fixed when the store loads, so Save writes to the file the values came from even if the
// data folder has changed since. loaded tells an empty store from one not read yet.
struct Store {
    Values values;
    std::filesystem::path file;
    bool loaded = false;
};

Store& TheStore()
{
    static Store store;
    return store;
}

std::filesystem::path CurrentFile()
{
    return std::filesystem::path(Application::PersistentDataPath()) / "PlayerPrefs.json";
}

std::optional<Value> ReadValue(const JsonDocument& json)
{
    if (json.is_string()) return json.get<std::string>();
    // Tested before the int codec so that 2.0 comes back as a float; Get matches types exactly, so
    // the distinction must survive the file.
    if (json.is_number_float()) return static_cast<float>(json.get<double>());
    int integer = 0;
    JsonReadError error;
    if (JsonCodec<int>::Read(json, integer, error)) return integer;
    return std::nullopt;
}

// The values of a file, or a reason why the file cannot be used.
std::variant<Values, std::string> ParseFile(const std::string& text)
{
    const JsonResult<JsonDocument> parsed = Json::ParseObject(text);
    if (!parsed) return parsed.error;
    Values values;
    for (const auto& [key, json] : parsed.value->items()) {
        std::optional<Value> value = ReadValue(json);
        // One unsupported value rejects the whole file, and the values read before it are dropped
        // with it.
        if (!value) return "unsupported value under \"" + key + "\"";
        values.emplace(key, std::move(*value));
    }
    return values;
}

void SetAside(const std::filesystem::path& file, const std::string& reason)
{
    // StoredFile::SetAside acts on the file while the message is being built, and the text it
    // returns ends the log line.
    Debug::LogError("PlayerPrefs: cannot read " + file.string() + " (" + reason + "); starting empty, " +
                    StoredFile::SetAside(file));
}

Values ReadFile(const std::filesystem::path& file)
{
    // No file yet is a normal first run: the store starts empty and nothing is logged.
    if (StoredFile::IsAbsent(file)) return {};
    std::string failure;
    const std::optional<std::string> text = StoredFile::ReadText(file, failure);
    if (!text) {
        SetAside(file, failure);
        return {};
    }
    auto parsed = ParseFile(*text);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        SetAside(file, *reason);
        return {};
    }
    return std::get<Values>(std::move(parsed));
}

Values& Loaded()
{
    Store& store = TheStore();
    // Load works on TheStore directly; going through Loaded would recurse, since loaded is set
    // only at its end.
    if (!store.loaded) PlayerPrefs::Load();
    return store.values;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue)
{
    const Values& values = Loaded();
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // Types are not converted: with the int 5 stored, GetFloat(key, 1) logs a warning and returns
    // 1.
    const T* value = std::get_if<T>(&found->second);
    if (value != nullptr) return *value;
    Debug::LogWarning("PlayerPrefs: \"" + key + "\" holds a value of another type; its default is used");
    return defaultValue;
}

JsonDocument ToDocument(const Values& values)
{
    JsonDocument document = JsonDocument::object();
    for (const auto& [key, value] : values) {
        // typed is a const reference, so decay_t strips it down to int, float or std::string to
        // select the codec. document[key] creates the entry that the codec fills.
        std::visit([&](const auto& typed) { JsonCodec<std::decay_t<decltype(typed)>>::Write(typed, document[key]); },
                   value);
    }
    return document;
}

} // namespace

// Assigning replaces the old value along with its type, so a key that held a string becomes an
// int.
void PlayerPrefs::SetInt(const std::string& key, int value) { Loaded()[key] = value; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetFloat(const std::string& key, float value)
{
    // JSON has no notation for NaN or infinity, so such a value could not be saved and read back.
    assert(std::isfinite(value) && "a preference float must be finite");
    Loaded()[key] = value;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Loaded()[key] = value; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().contains(key); }

// Deleting an absent key does nothing, and the file keeps a deleted key until the next Save.
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().erase(key); }

void PlayerPrefs::DeleteAll() { Loaded().clear(); }

bool PlayerPrefs::Save()
{
    // Loaded has to run before TheStore().file is used, because the path is empty until the first
    // load. It also makes a Save with no earlier access write back the stored values instead of an
    // empty set.
    const Values& values = Loaded();
    std::string error;
    if (StoredFile::Write(TheStore().file, Json::Dump(ToDocument(values), JsonFormat::Indented), error)) return true;
    Debug::LogError("PlayerPrefs: save failed, " + error);
    return false;
}

void PlayerPrefs::Load()
{
    Store& store = TheStore();
    // The path is worked out afresh on each load, which is how a changed data folder takes effect.
    store.file = CurrentFile();
    store.values = ReadFile(store.file);
    store.loaded = true;
}

} // namespace brindo
