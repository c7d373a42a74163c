// Vibrator2: vibrations with a strength: one-shots and waveforms of
// timings with amplitudes (1..255), behind a switch of its own. As with
// Vibrator, they go to the haptics platform and do nothing without one.
#pragma once

#include <vector>

namespace brindo {

class Vibrator2 {
public:
    static constexpr int NO_REPEAT = -1;
    static constexpr int DEFAULT_AMPLITUDE = 255;

    static void Initialize(bool active);
    // Off cancels what plays.
    static void SetActive(bool active);
    [[nodiscard]] static bool IsActive();
    [[nodiscard]] static bool HasVibrator();
    [[nodiscard]] static bool HasAmplitudeControl();

    // Every play call does nothing while switched off.
    static void Vibrate(int milliseconds);
    static void CreateOneShot(int milliseconds, int amplitude = DEFAULT_AMPLITUDE);
    // Alternating waits and vibrations, starting with a wait; `repeat` is the
    // index to loop back to, or NO_REPEAT.
    static void CreateWaveform(const std::vector<int>& timings, int repeat);
    // One amplitude (0 = off) per timing.
    static void CreateWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes, int repeat);
    // The platform's own strong tap, for when no waveform can be played.
    static void FallbackVibrate();
    static void Cancel();
};

} // namespace brindo
