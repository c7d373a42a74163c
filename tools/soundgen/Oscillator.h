// Oscillators of the sound generator: pure functions of time (seconds) and
// frequency, each returning a sample in -1..1.
#pragma once

#include <cmath>
#include <numbers>

namespace soundgen {

inline constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline double Sine(double frequency, double t) { return std::sin(TWO_PI * frequency * t); }

inline double Triangle(double frequency, double t)
{
    const double phase = frequency * t - std::floor(frequency * t);
    return 4.0 * std::abs(phase - 0.5) - 1.0;
}

// A mellow saw: the first harmonics only, falling off faster than a real saw,
// so pads stay soft and nothing aliases.
inline double SoftSaw(double frequency, double t)
{
    // 1 / n^1.6 for the first six harmonics.
    static constexpr double WEIGHTS[] = {1.0, 0.330, 0.172, 0.109, 0.076, 0.057};
    double sum = 0;
    for (int n = 1; n <= 6; ++n) sum += WEIGHTS[n - 1] * Sine(frequency * n, t);
    return sum * 0.6;
}

// Two-operator FM bell: the modulator's depth fades with `brightness`
// (seconds), leaving a pure tone; `ratio` sets the bell's colour.
inline double Bell(double frequency, double t, double ratio = 3.5, double brightness = 0.3)
{
    const double depth = 2.5 * std::exp(-t / brightness);
    return std::sin(TWO_PI * frequency * t + depth * Sine(frequency * ratio, t));
}

} // namespace soundgen
