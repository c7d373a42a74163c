// Haptics: the haptics platform the game talks to. It holds the on/off
// switch, checks waveforms before they are played, plays an advanced
// pattern's fallback haptic on backends that cannot play patterns, and
// passes everything else to its backend: game-controller rumble when a
// controller is connected, else a recorder (see OpenBackend).
//
// One Haptics is current at a time (the program's, or a test's). The host
// calls Update every frame with the unscaled time so waveforms keep time
// while the game is paused.
#pragma once

#include "platform/haptics/HapticsBackend.h"
#include "platform/haptics/HapticsRecorder.h"

#include <memory>

namespace brindo {

class Haptics {
public:
    // Controller rumble when a controller that can rumble is connected now; otherwise a recorder.
    [[nodiscard]] static std::unique_ptr<HapticsBackend> OpenBackend();

    explicit Haptics(std::unique_ptr<HapticsBackend> backend = OpenBackend());
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;
    ~Haptics();

    [[nodiscard]] static Haptics& Current();
    [[nodiscard]] static bool HasCurrent();

    // On by default; switching off stops what plays and ignores every request until switched on.
    [[nodiscard]] bool IsActive() const { return _active; }
    void SetActive(bool active);

    void Play(HapticTypes type);
    // An invalid waveform is logged as an error and nothing plays.
    void Play(const HapticPattern& pattern);
    void Vibrate(int milliseconds);
    void Vibrate(const HapticWaveform& waveform);
    void Stop();
    void Update(float unscaledSeconds);

    [[nodiscard]] HapticsBackend& backend() const { return *_backend; }
    // The recorder when that is the backend, else null.
    [[nodiscard]] HapticsRecorder* recorder() const;

private:
    bool _active = true;
    std::unique_ptr<HapticsBackend> _backend;
    Haptics* _previous = nullptr;
};

} // namespace brindo
