// Instruments of the sound generator: each adds one note (or one hit) to a
// mixer. Times are in seconds, pitches are MIDI note numbers, gains are
// relative (every sound is normalised when it is written).
#pragma once

#include "Mixer.h"

#include <cstdint>

namespace soundgen {

// A plucked string (Karplus-Strong); `brightness` 0..1 is the pick's hardness.
void Pluck(Mixer& mixer, double start, double note, double duration, double gain, double brightness = 0.5);

// A struck bell (FM); ratio 2 sounds like a glassy chime, 3.5 like a bell.
void Chime(Mixer& mixer, double start, double note, double duration, double gain, double ratio = 2.0);

// A soft sustained pad: two slightly detuned mellow saws with slow attack and release.
void Pad(Mixer& mixer, double start, double note, double duration, double gain);

// A gentle sine beep.
void Beep(Mixer& mixer, double start, double note, double duration, double gain);

// A round bass note.
void Bass(Mixer& mixer, double start, double note, double duration, double gain);

// A wooden knock: a damped sine at `frequency` Hz with a short noise transient.
void Knock(Mixer& mixer, double start, double frequency, double gain, double ring, std::uint32_t seed);

// A bubble-like pop whose pitch glides from one frequency to another (Hz).
void Pop(Mixer& mixer, double start, double fromFrequency, double toFrequency, double duration, double gain);

// Air moving past: noise through a filter that opens and closes again.
void Whoosh(Mixer& mixer, double start, double duration, double gain, std::uint32_t seed);

// A soft closed hi-hat.
void Hat(Mixer& mixer, double start, double gain, std::uint32_t seed);

} // namespace soundgen
