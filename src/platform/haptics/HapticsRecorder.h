// HapticsRecorder: the backend of machines without a rumbling controller
// (headless runs, tests). It plays nothing and keeps every request in
// order, so tests can read what the game asked for.
#pragma once

#include "platform/haptics/HapticsBackend.h"

#include <vector>

namespace brindo {

struct PlayedHaptic {
    enum class Kind { Haptic, Pattern, Vibration, Stop };
    Kind kind = Kind::Haptic;
    HapticTypes type = HapticTypes::None;
    HapticPattern pattern;
    HapticWaveform waveform;

    static PlayedHaptic Haptic(HapticTypes type);
    static PlayedHaptic Pattern(HapticPattern pattern);
    static PlayedHaptic Vibration(HapticWaveform waveform);
    static PlayedHaptic Stop();
    friend bool operator==(const PlayedHaptic&, const PlayedHaptic&) = default;
};

class HapticsRecorder final : public HapticsBackend {
public:
    // StandardOnly stands for a device that cannot play patterns.
    enum class Capability { Patterns, StandardOnly };

    explicit HapticsRecorder(Capability capability = Capability::Patterns) : _capability(capability) {}

    [[nodiscard]] const std::vector<PlayedHaptic>& played() const { return _played; }
    // The standard haptics among the requests, in order.
    [[nodiscard]] std::vector<HapticTypes> PlayedTypes() const;
    void Clear() { _played.clear(); }

    [[nodiscard]] bool PlaysPatterns() const override { return _capability == Capability::Patterns; }
    void Play(HapticTypes type) override;
    void Play(const HapticPattern& pattern) override;
    void Vibrate(const HapticWaveform& waveform) override;
    void Stop() override;
    void Update(float) override {}

private:
    Capability _capability;
    std::vector<PlayedHaptic> _played;
};

} // namespace brindo
