// Amplitude envelopes of the sound generator.
#pragma once

#include <algorithm>
#include <cmath>

namespace soundgen {

// Attack, decay to a sustain level, and a release that ends the note at
// `length` seconds. Linear attack, exponential-looking decay and release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    [[nodiscard]] double At(double t, double length) const
    {
        if (t < 0 || t >= length) return 0;
        double level = t < attack ? t / attack
                                  : sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-6));
        const double untilEnd = length - t;
        if (untilEnd < release) level *= untilEnd / release;
        return level;
    }
};

// A struck sound: a 2 ms attack, then an exponential fall with this time constant.
inline double Strike(double t, double timeConstant)
{
    if (t < 0) return 0;
    const double attack = std::min(1.0, t / 0.002);
    return attack * std::exp(-t / timeConstant);
}

} // namespace soundgen
