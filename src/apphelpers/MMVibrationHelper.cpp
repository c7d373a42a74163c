// MMVibrationHelper: standard haptics and preset patterns.
#include "apphelpers/MMVibrationHelper.h"

#include "platform/engine/Time.h"
#include "platform/haptics/Haptics.h"

#include <cassert>

namespace brindo {

// Plays haptics for game events in two ways: most events send a standard type through PlayHaptic,
// while PlayYatzy looks up a preset in the pattern set given here. Construct must therefore run
// before PlayPattern, but the standard types do not need it. Every path to the haptics checks
// HasCurrent() first and does nothing without it. Update has to be called each frame to pass the
// elapsed time on.
void MMVibrationHelper::Construct(std::shared_ptr<const MMVibrationPatternSet> patternSet)
{
    _patternSet = std::move(patternSet);
}

void MMVibrationHelper::SetActive(bool active)
{
    if (Haptics::HasCurrent()) Haptics::Current().SetActive(active);
}

void MMVibrationHelper::PlayHaptic(HapticTypes type)
{
    if (Haptics::HasCurrent()) Haptics::Current().Play(type);
}

void MMVibrationHelper::PlayPopup() { PlayHaptic(HapticTypes::Success); }

void MMVibrationHelper::PlayActiveHaptic() { PlayHaptic(HapticTypes::LightImpact); }

void MMVibrationHelper::PlayRemainTime() { PlayHaptic(HapticTypes::Failure); }

void MMVibrationHelper::PlayRollDice() { PlayHaptic(HapticTypes::Failure); }

void MMVibrationHelper::PlayScoreButton() { PlayHaptic(HapticTypes::LightImpact); }

void MMVibrationHelper::PlayYatzy() { PlayPattern(Pattern::PowerOff); }

void MMVibrationHelper::PlayPattern(Pattern pattern)
{
    // Checks the call order in debug builds only; the next line relies on it in every build.
    assert(_patternSet != nullptr && "MMVibrationHelper needs Construct with the pattern set first");
    // Presets are found by the enum value's name, so the set's names must match ToString below.
    const PresetItem* preset = _patternSet->GetPreset(ToString(pattern));
    if (preset == nullptr || !Haptics::HasCurrent()) return;
    const AndroidWaveForm& phone = preset->WaveFormAsset;
    const RumbleWaveForm& rumble = preset->RumbleWaveFormAsset;
    // Hands over one preset in several forms, a pattern document, a phone waveform and a
    // controller rumble, plus a light impact as fallback. No repeat is set for either waveform.
    Haptics::Current().Play(HapticPattern{
        .patternDocument = preset->AHAPFile,
        .waveform = {.timings = phone.Timings, .amplitudes = phone.Amplitudes, .repeat = std::nullopt},
        .rumble = {.timings = rumble.Timings,
                   .lowFrequency = rumble.LowFrequencyAmplitudes,
                   .highFrequency = rumble.HighFrequencyAmplitudes,
                   .repeat = std::nullopt},
        .fallback = HapticTypes::LightImpact,
        .controller = std::nullopt});
}

void MMVibrationHelper::Update()
{
    // Uses unscaled time, so haptics keep their pace when the game's time scale changes.
    if (Haptics::HasCurrent()) Haptics::Current().Update(Time::UnscaledDeltaTime());
}

const char* ToString(MMVibrationHelper::Pattern pattern)
{
    using enum MMVibrationHelper::Pattern;
    switch (pattern) {
    case Dice: return "Dice";
    case Drums: return "Drums";
    case GameOver: return "GameOver";
    case HeartBeats: return "HeartBeats";
    case Laser: return "Laser";
    case PowerOff: return "PowerOff";
    case Reload: return "Reload";
    case Teleport: return "Teleport";
    case Carillon: return "Carillon";
    }
    // Reached only by a number outside the enum.
    return "Dice";
}

} // namespace brindo
