// ControllerRumble: haptics as game-controller rumble through SDL. It
// opens every connected controller that can rumble when it is created (it
// initialises SDL's game-controller subsystem itself and releases it when
// destroyed). Waveforms are timed by Update, which the host calls every
// frame with the real time that passed.
#pragma once

#include "platform/haptics/HapticsBackend.h"
#include "platform/haptics/RumblePlayer.h"

#include <memory>
#include <optional>

namespace brindo {

class ControllerRumble final : public HapticsBackend {
public:
    // Null when SDL's game-controller subsystem is unavailable or no
    // controller that can rumble is connected.
    [[nodiscard]] static std::unique_ptr<ControllerRumble> Open();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;
    ~ControllerRumble() override;

    [[nodiscard]] int ControllerCount() const;

    [[nodiscard]] bool PlaysPatterns() const override { return true; }
    void Play(HapticTypes type) override;
    void Play(const HapticPattern& pattern) override;
    void Vibrate(const HapticWaveform& waveform) override;
    void Stop() override;
    void Update(float seconds) override;

private:
    struct Controllers;

    explicit ControllerRumble(std::unique_ptr<Controllers> controllers);
    void Drive(float low, float high, int milliseconds);

    std::unique_ptr<Controllers> _controllers;
    // The controller index the current waveform plays on; none for all.
    std::optional<int> _target;
    RumblePlayer _player;
};

} // namespace brindo
