// MMVibrationPatternSet: haptic presets read from JSON files.
#include "apphelpers/MMVibrationPatternSet.h"

#include "platform/json/Json.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace brindo {
namespace {

constexpr const char* TAG = "MMVibrationPatternSet";

// A preset as its file holds it: the pattern document is a JSON object there.
struct PresetFile {
    std::string Name;
    JsonDocument AHAPFile;
    AndroidWaveForm WaveFormAsset;
    RumbleWaveForm RumbleWaveFormAsset;

    static auto Fields()
    {
        return JsonFields{JsonField{"Name", &PresetFile::Name}, JsonField{"AHAPFile", &PresetFile::AHAPFile},
                          JsonField{"WaveFormAsset", &PresetFile::WaveFormAsset},
                          JsonField{"RumbleWaveFormAsset", &PresetFile::RumbleWaveFormAsset}};
    }
};

std::optional<PresetItem> ReadPreset(const std::filesystem::path& file)
{
    // A file that cannot be opened has no branch of its own: the text stays empty and goes to the
    // parser, whose result decides.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    JsonResult<PresetFile> read = Json::FromJson<PresetFile>(text.str());
    if (!read) {
        Log::Error(TAG, file.string() + ": " + read.error);
        return std::nullopt;
    }
    PresetFile& preset = *read.value;
    // A null pattern document becomes an empty string here, without going through Dump, so an
    // empty AHAPFile stands for no document.
    return PresetItem{.Name = std::move(preset.Name),
                      .AHAPFile = preset.AHAPFile.is_null() ? std::string() : Json::Dump(preset.AHAPFile),
                      .WaveFormAsset = std::move(preset.WaveFormAsset),
                      .RumbleWaveFormAsset = std::move(preset.RumbleWaveFormAsset)};
}

} // namespace

MMVibrationPatternSet MMVibrationPatternSet::Load(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, so the loop is skipped and the set comes back empty after the log line.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The comparison is exact, so a file ending in ".JSON" is passed over.
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) Log::Error(TAG, folder.string() + ": " + error.message());
    // Directory iteration has no specified order. Sorting fixes it, and with it which preset
    // GetPreset returns when two files carry the same Name: the one from the earlier path.
    std::sort(files.begin(), files.end());

    MMVibrationPatternSet set;
    for (const auto& file : files) {
        if (auto preset = ReadPreset(file)) set.values.push_back(std::move(*preset));
    }
    return set;
}

// The pointer refers into values, so it holds only while this set lives and values is not changed.
const PresetItem* MMVibrationPatternSet::GetPreset(std::string_view name) const
{
    const auto found =
        std::find_if(values.begin(), values.end(), [name](const PresetItem& preset) { return preset.Name == name; });
    if (found != values.end()) return &*found;
    Log::Warning(TAG, "Cant Not Find " + std::string(name));
    return nullptr;
}

} // namespace brindo
