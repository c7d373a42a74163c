// RumblePlayer: plays a rumble waveform step by step on two motors. Each
// step is handed to the motors when it starts, with its strengths and its
// length; the host advances the player with the real time that passed.
// Steps of zero length are skipped, and a loop whose steps add up to no
// time plays once.
#pragma once

#include "platform/haptics/HapticPattern.h"
#include "platform/haptics/HapticTypes.h"

#include <cstddef>
#include <functional>

namespace brindo {

class RumblePlayer {
public:
    // Drives the motors: strengths 0..1, for this many milliseconds (0 strengths stop them).
    using Motors = std::function<void(float low, float high, int milliseconds)>;

    explicit RumblePlayer(Motors motors) : _motors(std::move(motors)) {}

    // What a controller plays for a standard haptic (empty for None).
    [[nodiscard]] static RumbleWaveform Standard(HapticTypes type);

    // Replaces whatever plays; the first step starts now. The waveform must be valid.
    void Play(RumbleWaveform waveform);
    // Stops the motors.
    void Stop();
    void Update(float seconds);
    [[nodiscard]] bool IsPlaying() const { return _playing; }

private:
    void Advance();
    void StartStep(std::size_t index);

    Motors _motors;
    RumbleWaveform _waveform;
    std::size_t _step = 0;
    double _stepLeft = 0;
    bool _playing = false;
};

} // namespace brindo
