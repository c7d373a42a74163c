/*
 * Sums voices into a buffer of doubles, where levels may exceed 1 because only ToPcm scales them.
 * Reverb processes what has been mixed so far, so notes added after it stay dry. Both wrap modes
 * share At, which either folds an index back into the loop or grows the buffer.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Freeverb's feedback comb with a low-pass in its loop.
class Comb {
public:
    explicit Comb(std::size_t length) : _buffer(length, 0.0) {}

    double Process(double input)
    {
        const double output = _buffer[_index];
        // The low-pass sits inside the loop, so highs lose more on each round trip than lows.
        _filter = output * (1 - DAMP) + _filter * DAMP;
        _buffer[_index] = input + _filter * FEEDBACK;
        _index = (_index + 1) % _buffer.size();
        return output;
    }

private:
    // Must stay below 1, or the echoes would never die away.
    static constexpr double FEEDBACK = 0.82;
    static constexpr double DAMP = 0.35;
    std::vector<double> _buffer;
    std::size_t _index = 0;
    double _filter = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : _buffer(length, 0.0) {}

    double Process(double input)
    {
        const double delayed = _buffer[_index];
        _buffer[_index] = input + delayed * 0.5;
        _index = (_index + 1) % _buffer.size();
        return delayed - input;
    }

private:
    std::vector<double> _buffer;
    std::size_t _index = 0;
};

class Room {
public:
    Room()
    {
        // Delays in samples, about 25 to 31 ms for the combs; they differ so that the echoes do
        // not pile up on the same instants.
        for (std::size_t length : {1116u, 1188u, 1277u, 1356u}) _combs.emplace_back(length);
        for (std::size_t length : {556u, 441u}) _allPasses.emplace_back(length);
    }

    double Process(double input)
    {
        double sum = 0;
        for (Comb& comb : _combs) sum += comb.Process(input);
        double output = sum / static_cast<double>(_combs.size());
        for (AllPass& allPass : _allPasses) output = allPass.Process(output);
        return output;
    }

private:
    std::vector<Comb> _combs;
    std::vector<AllPass> _allPasses;
};

} // namespace

// A loop needs a length above zero, since At takes the index modulo the buffer size.
Mixer::Mixer(Wrap wrap, double seconds) : _wrap(wrap), _samples(ToSample(seconds), 0.0) {}

std::size_t Mixer::ToSample(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }

double& Mixer::At(std::size_t index)
{
    if (_wrap == Wrap::Loop) return _samples[index % _samples.size()];
    if (index >= _samples.size()) _samples.resize(index + 1, 0.0);
    return _samples[index];
}

void Mixer::AddSamples(double start, const std::vector<double>& samples, double gain)
{
    const std::size_t first = ToSample(start);
    for (std::size_t i = 0; i < samples.size(); ++i) At(first + i) += gain * samples[i];
}

void Mixer::Reverb(double wet)
{
    // Room for the tail: in 1.2 s even the longest comb makes about 39 trips, and 0.82 to that
    // power is roughly 0.0004.
    if (_wrap == Wrap::Extend) _samples.resize(_samples.size() + ToSample(1.2), 0.0);
    Room room;
    std::vector<double> tail(_samples.size(), 0.0);
    // A loop is run through the room twice, so the tail of its end reaches
    // its start; the second pass is the one heard.
    const int passes = _wrap == Wrap::Loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        // The tail is kept apart so that the second pass reads dry samples again; it overwrites
        // the first pass while the room keeps its echoes.
        for (std::size_t i = 0; i < _samples.size(); ++i) tail[i] = room.Process(_samples[i]);
    }
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] += wet * tail[i];
}

std::vector<std::int16_t> Mixer::ToPcm(double peak) const
{
    // The tiny floor avoids dividing by zero on silence. With a peak of at most 1, no scaled
    // sample exceeds 32767, so the cast fits.
    double loudest = 1e-9;
    for (double sample : _samples) loudest = std::max(loudest, std::abs(sample));
    const double scale = peak * 32767.0 / loudest;
    std::vector<std::int16_t> pcm(_samples.size());
    std::transform(_samples.begin(), _samples.end(), pcm.begin(),
                   [scale](double sample) { return static_cast<std::int16_t>(std::lround(sample * scale)); });
    // The reverb's tail (and a note's last ring) ends where it falls below
    // about -70 dB; a loop keeps every sample.
    if (_wrap == Wrap::Extend) {
        while (!pcm.empty() && std::abs(pcm.back()) < 10) pcm.pop_back();
    }
    return pcm;
}

} // namespace soundgen
