/*
 * Builds each note or hit from oscillators, noise and envelopes and sums it into the caller's
 * mixer. Most instruments hand Mixer::Add a lambda that is called once per sample with rising
 * time, so it can carry filter, noise or phase state. Pluck computes its whole note first and
 * passes it to AddSamples.
 */
#include "Instruments.h"

#include "Envelope.h"
#include "Noise.h"
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

// A 20 ms fade at the end of a note, so nothing stops with a click.
double EndFade(double t, double length)
{
    return std::clamp((length - t) / 0.02, 0.0, 1.0);
}

std::vector<double> KarplusStrong(double frequency, double duration, double brightness, std::uint32_t seed)
{
    // One period in samples: 440 Hz gives 100.2, rounded to 100. At least two cells are kept so
    // the averaging below has a neighbour.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(SAMPLE_RATE / frequency)));
    Noise noise(seed);
    LowPass pick;
    std::vector<double> string(period);
    for (double& sample : string) sample = pick.Process(noise.Next(), 800 + brightness * 7000, SAMPLE_RATE);
    // Loss per round trip so that the note fades over about a third of its duration.
    const double loss = std::exp(-3.0 / (frequency * duration));
    const auto count = static_cast<std::size_t>(duration * SAMPLE_RATE);
    std::vector<double> out(count);
    std::size_t index = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] = string[index] * std::min(1.0, t / 0.002) * EndFade(t, duration);
        // Averaging with the neighbour dulls the high partials first. The loss is applied about
        // frequency × duration times, which alone leaves exp(-3), about 5%, at the end.
        string[index] = loss * 0.5 * (string[index] + string[(index + 1) % period]);
        index = (index + 1) % period;
    }
    return out;
}

} // namespace

void Pluck(Mixer& mixer, double start, double note, double duration, double gain, double brightness)
{
    // Note and start time choose the noise burst, so a repeated note varies a little yet renders
    // the same on each run.
    const auto seed = static_cast<std::uint32_t>(note * 7919 + start * 104729) + 1;
    mixer.AddSamples(start, KarplusStrong(NoteFrequency(note), duration, brightness, seed), gain);
}

void Chime(Mixer& mixer, double start, double note, double duration, double gain, double ratio)
{
    const double frequency = NoteFrequency(note);
    mixer.Add(start, duration, gain, [=](double t) {
        return Bell(frequency, t, ratio, 0.12) * Strike(t, duration / 3) * EndFade(t, duration);
    });
}

void Pad(Mixer& mixer, double start, double note, double duration, double gain)
{
    const double frequency = NoteFrequency(note);
    // Attack and release each take at most a third of the note, so they cannot overlap: a 0.9 s
    // pad rises for 0.3 s and falls for 0.3 s.
    const Envelope envelope{.attack = std::min(0.4, duration / 3), .decay = 1.0, .sustain = 0.8,
                            .release = std::min(0.8, duration / 3)};
    mixer.Add(start, duration, gain, [=](double t) {
        const double voices = SoftSaw(frequency * 0.999, t) + SoftSaw(frequency * 1.001, t + 0.3);
        return 0.5 * voices * envelope.At(t, duration);
    });
}

void Beep(Mixer& mixer, double start, double note, double duration, double gain)
{
    const double frequency = NoteFrequency(note);
    const Envelope envelope{.attack = 0.01, .decay = 0.08, .sustain = 0.7, .release = 0.04};
    mixer.Add(start, duration, gain, [=](double t) {
        return (Sine(frequency, t) + 0.12 * Sine(2 * frequency, t)) * envelope.At(t, duration);
    });
}

void Bass(Mixer& mixer, double start, double note, double duration, double gain)
{
    const double frequency = NoteFrequency(note);
    const Envelope envelope{.attack = 0.01, .decay = 0.25, .sustain = 0.5, .release = 0.08};
    mixer.Add(start, duration, gain, [=](double t) {
        return (Sine(frequency, t) + 0.25 * Triangle(2 * frequency, t)) * envelope.At(t, duration);
    });
}

void Knock(Mixer& mixer, double start, double frequency, double gain, double ring, std::uint32_t seed)
{
    Noise noise(seed);
    // After six time constants about 0.25% of the level is left, so the cut needs no end fade.
    const double length = ring * 6 + 0.01;
    mixer.Add(start, length, gain, [=](double t) mutable {
        const double body = Sine(frequency * (1 + 0.3 * std::exp(-t / 0.003)), t) * Strike(t, ring);
        return body + 0.4 * noise.Next() * Strike(t, 0.0015);
    });
}

void Pop(Mixer& mixer, double start, double fromFrequency, double toFrequency, double duration, double gain)
{
    double phase = 0;
    mixer.Add(start, duration, gain, [=](double t) mutable {
        // The glide is even in pitch, not in Hz: 520 to 880 Hz passes about 676 Hz halfway. Both
        // frequencies must be above zero.
        const double frequency = fromFrequency * std::pow(toFrequency / fromFrequency, t / duration);
        // Phase is accumulated because the frequency keeps changing; this relies on one call per
        // sample, in order.
        phase += frequency / SAMPLE_RATE;
        return std::sin(TWO_PI * phase) * Strike(t, duration / 3) * EndFade(t, duration);
    });
}

void Whoosh(Mixer& mixer, double start, double duration, double gain, std::uint32_t seed)
{
    Noise noise(seed);
    LowPass filter;
    mixer.Add(start, duration, gain, [=](double t) mutable {
        // Zero at both ends, so no fade is needed; the cutoff follows it from 300 to 2800 Hz and
        // back.
        const double shape = std::pow(std::sin(std::numbers::pi * t / duration), 2);
        return filter.Process(noise.Next(), 300 + 2500 * shape, SAMPLE_RATE) * shape;
    });
}

void Hat(Mixer& mixer, double start, double gain, std::uint32_t seed)
{
    Noise noise(seed);
    HighPass filter;
    mixer.Add(start, 0.08, gain, [=](double t) mutable {
        return filter.Process(noise.Next(), 7000, SAMPLE_RATE) * Strike(t, 0.02);
    });
}

} // namespace soundgen
