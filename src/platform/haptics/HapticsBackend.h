// HapticsBackend: where haptics end up — a game controller's rumble, or
// the recorder that keeps what was played. The Haptics facade checks the
// switch and the input before a backend sees them.
#pragma once

#include "platform/haptics/HapticPattern.h"
#include "platform/haptics/HapticTypes.h"

namespace brindo {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;

    // Whether advanced patterns play as patterns; otherwise their fallback haptic plays.
    [[nodiscard]] virtual bool PlaysPatterns() const = 0;
    virtual void Play(HapticTypes type) = 0;
    virtual void Play(const HapticPattern& pattern) = 0;
    virtual void Vibrate(const HapticWaveform& waveform) = 0;
    // Ends whatever is playing.
    virtual void Stop() = 0;
    // Advances running waveforms by this many real seconds.
    virtual void Update(float seconds) = 0;
};

} // namespace brindo
