// MMVibrationPatternSet: the named haptic presets of the game, read from a
// folder of JSON files, one preset per file (assets/haptics/Dice.json ...):
//   { "Name": "Dice",
//     "AHAPFile": { ...the pattern document of devices that read one... },
//     "WaveFormAsset": { "Timings": [0, 18, ...], "Amplitudes": [0, 200, ...] },
//     "RumbleWaveFormAsset": { "Timings": [...], "LowFrequencyAmplitudes": [...],
//                              "HighFrequencyAmplitudes": [...] } }
// Timings are milliseconds; phone amplitudes 0..255, rumble strengths 0..1.
#pragma once

#include "platform/json/JsonFields.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

// A phone vibrator's waveform: one amplitude per timing.
struct AndroidWaveForm {
    std::vector<int> Timings;
    std::vector<int> Amplitudes;

    static auto Fields()
    {
        return JsonFields{JsonField{"Timings", &AndroidWaveForm::Timings},
                          JsonField{"Amplitudes", &AndroidWaveForm::Amplitudes}};
    }
};

// A game controller's rumble: low- and high-frequency strengths per timing.
struct RumbleWaveForm {
    std::vector<int> Timings;
    std::vector<float> LowFrequencyAmplitudes;
    std::vector<float> HighFrequencyAmplitudes;

    static auto Fields()
    {
        return JsonFields{JsonField{"Timings", &RumbleWaveForm::Timings},
                          JsonField{"LowFrequencyAmplitudes", &RumbleWaveForm::LowFrequencyAmplitudes},
                          JsonField{"HighFrequencyAmplitudes", &RumbleWaveForm::HighFrequencyAmplitudes}};
    }
};

struct PresetItem {
    std::string Name;
    // The pattern document as JSON text.
    std::string AHAPFile;
    AndroidWaveForm WaveFormAsset;
    RumbleWaveForm RumbleWaveFormAsset;
};

class MMVibrationPatternSet {
public:
    // Every *.json file of the folder, in file-name order. A file that cannot
    // be read is logged and left out; the others still count.
    [[nodiscard]] static MMVibrationPatternSet Load(const std::filesystem::path& folder);

    // The first preset with this name; none (null) is logged as a warning.
    [[nodiscard]] const PresetItem* GetPreset(std::string_view name) const;

    std::vector<PresetItem> values;
};

} // namespace brindo
