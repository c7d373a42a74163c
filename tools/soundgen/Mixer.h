// Mixer: the buffer every sound of the generator is summed into. A looping
// mixer wraps what runs past its end back to its start, so music loops
// without a seam; an extending mixer grows to hold every note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int SAMPLE_RATE = 44100;

enum class Wrap { Extend, Loop };

class Mixer {
public:
    explicit Mixer(Wrap wrap = Wrap::Extend, double seconds = 0);

    // Adds voice(t) × gain for t from 0 up to `duration` seconds, starting
    // `start` seconds into the buffer. Voices are called with rising t, so
    // they may keep filter state.
    template <typename Voice>
    void Add(double start, double duration, double gain, Voice&& voice)
    {
        const std::size_t first = ToSample(start);
        const std::size_t count = ToSample(duration);
        for (std::size_t i = 0; i < count; ++i) {
            At(first + i) += gain * voice(static_cast<double>(i) / SAMPLE_RATE);
        }
    }

    void AddSamples(double start, const std::vector<double>& samples, double gain);

    // A small room: four damped combs and two all-passes, `wet` parts of it
    // added to the dry sound (an extending mixer first grows by the tail).
    void Reverb(double wet);

    [[nodiscard]] double Seconds() const { return static_cast<double>(_samples.size()) / SAMPLE_RATE; }

    // The sound scaled so that its loudest sample reaches `peak` (0..1).
    [[nodiscard]] std::vector<std::int16_t> ToPcm(double peak) const;

private:
    static std::size_t ToSample(double seconds);
    double& At(std::size_t index);

    Wrap _wrap;
    std::vector<double> _samples;
};

} // namespace soundgen
