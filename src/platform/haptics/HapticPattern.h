// HapticPattern: an advanced haptic, given for every kind of device at
// once: a phone waveform (timings with amplitudes), a game-controller
// rumble waveform (timings with low- and high-frequency strengths), the
// pattern document of devices that read one, and the standard haptic to
// play where patterns cannot be played.
#pragma once

#include "platform/haptics/HapticTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

// Index of the step a waveform loops back to after its last step; none plays it once.
using HapticRepeat = std::optional<int>;

// A phone vibrator's waveform: one amplitude (0 = off .. 255) per timing (milliseconds).
struct HapticWaveform {
    std::vector<int> timings;
    std::vector<int> amplitudes;
    HapticRepeat repeat;

    // One vibration at full strength.
    static HapticWaveform OneShot(int milliseconds);
    // Alternating off and on timings, starting with a wait (the classic vibrate pattern).
    static HapticWaveform OffOn(std::vector<int> timings, HapticRepeat repeat = std::nullopt);
    // Empty when the waveform can be played, else what is wrong with it.
    [[nodiscard]] std::string Problem() const;
    friend bool operator==(const HapticWaveform&, const HapticWaveform&) = default;
};

// A game controller's rumble: per timing (milliseconds), the strengths 0..1
// of its low-frequency (heavy) and high-frequency (light) motors.
struct RumbleWaveform {
    std::vector<int> timings;
    std::vector<float> lowFrequency;
    std::vector<float> highFrequency;
    HapticRepeat repeat;

    // Both motors follow the phone waveform's amplitudes.
    static RumbleWaveform FromWaveform(const HapticWaveform& waveform);
    [[nodiscard]] std::string Problem() const;
    friend bool operator==(const RumbleWaveform&, const RumbleWaveform&) = default;
};

struct HapticPattern {
    // The pattern document (a JSON text) for devices that read one; kept as given.
    std::string patternDocument;
    HapticWaveform waveform;
    RumbleWaveform rumble;
    HapticTypes fallback = HapticTypes::LightImpact;
    // Controller index, or none for every connected controller.
    std::optional<int> controller;

    [[nodiscard]] std::string Problem() const;
    friend bool operator==(const HapticPattern&, const HapticPattern&) = default;
};

} // namespace brindo
