// Noise and simple filters of the sound generator.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace soundgen {

// White noise from a xorshift generator: the same seed gives the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}

    // A sample in -1..1.
    double Next() { return NextUnit() * 2.0 - 1.0; }

    // A value in 0..1.
    double NextUnit()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 4294967295.0;
    }

    double Between(double low, double high) { return low + (high - low) * NextUnit(); }

private:
    std::uint32_t _state;
};

// One-pole low-pass filter; `cutoff` in Hz may change from sample to sample.
class LowPass {
public:
    double Process(double input, double cutoff, double sampleRate)
    {
        const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
        _value += a * (input - _value);
        return _value;
    }

private:
    double _value = 0;
};

// One-pole high-pass filter (the input minus its low-passed part).
class HighPass {
public:
    double Process(double input, double cutoff, double sampleRate) { return input - _low.Process(input, cutoff, sampleRate); }

private:
    LowPass _low;
};

} // namespace soundgen
