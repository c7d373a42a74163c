/*
 * Builds waveforms from simple inputs and checks them before they are played. The Problem methods
 * return the first fault found as text, or an empty string when there is none. StepsProblem does
 * the checks both waveform kinds share, and each kind then adds its own range of strengths.
 */
#include "platform/haptics/HapticPattern.h"

#include <algorithm>
#include <initializer_list>

namespace brindo {
namespace {

// What is wrong with a waveform's steps: one strength per timing in every
// list, no negative timing, a repeat index inside the steps.
std::string StepsProblem(const char* kind, const std::vector<int>& timings, std::initializer_list<std::size_t> counts,
                         const HapticRepeat& repeat)
{
    const std::string prefix = std::string(kind) + ": ";
    for (std::size_t count : counts) {
        // An empty waveform with empty strength lists passes, which lets a pattern leave out a
        // kind it does not provide.
        if (count != timings.size()) {
            return prefix + std::to_string(timings.size()) + " timings but " + std::to_string(count) + " strengths";
        }
    }
    if (std::any_of(timings.begin(), timings.end(), [](int t) { return t < 0; })) return prefix + "a timing is negative";
    // The index must name an existing step: with 3 timings 0 to 2 are accepted, and with none
    // every repeat index is refused.
    if (repeat && (*repeat < 0 || *repeat >= static_cast<int>(timings.size()))) {
        return prefix + "repeat index " + std::to_string(*repeat) + " is outside the " +
               std::to_string(timings.size()) + " timings";
    }
    return {};
}

template <typename T>
bool AnyOutside(const std::vector<T>& values, T low, T high)
{
    // Written as "not inside" so that a NaN strength, which fails both comparisons, counts as
    // outside.
    return std::any_of(values.begin(), values.end(), [&](T v) { return !(v >= low && v <= high); });
}

} // namespace

HapticWaveform HapticWaveform::OneShot(int milliseconds) { return {{milliseconds}, {255}, std::nullopt}; }

HapticWaveform HapticWaveform::OffOn(std::vector<int> timings, HapticRepeat repeat)
{
    std::vector<int> amplitudes(timings.size(), 0);
    // Odd steps are the on steps: timings 100, 200, 50, 300 get amplitudes 0, 255, 0, 255.
    for (std::size_t i = 1; i < amplitudes.size(); i += 2) amplitudes[i] = 255;
    return {std::move(timings), std::move(amplitudes), repeat};
}

std::string HapticWaveform::Problem() const
{
    std::string problem = StepsProblem("vibration waveform", timings, {amplitudes.size()}, repeat);
    if (problem.empty() && AnyOutside(amplitudes, 0, 255)) problem = "vibration waveform: an amplitude is outside 0..255";
    return problem;
}

RumbleWaveform RumbleWaveform::FromWaveform(const HapticWaveform& waveform)
{
    RumbleWaveform rumble{waveform.timings, {}, {}, waveform.repeat};
    // Scales 0..255 to 0..1, so 51 becomes 0.2. Amplitudes are not checked here, and one above 255
    // gives a strength above 1.
    for (int amplitude : waveform.amplitudes) rumble.lowFrequency.push_back(static_cast<float>(amplitude) / 255.0f);
    rumble.highFrequency = rumble.lowFrequency;
    return rumble;
}

std::string RumbleWaveform::Problem() const
{
    std::string problem =
        StepsProblem("rumble waveform", timings, {lowFrequency.size(), highFrequency.size()}, repeat);
    if (problem.empty() && (AnyOutside(lowFrequency, 0.0f, 1.0f) || AnyOutside(highFrequency, 0.0f, 1.0f))) {
        problem = "rumble waveform: a strength is outside 0..1";
    }
    return problem;
}

std::string HapticPattern::Problem() const
{
    // Both waveforms are checked whichever one gets played, and a phone waveform's problem hides a
    // rumble one.
    std::string problem = waveform.Problem();
    return problem.empty() ? rumble.Problem() : problem;
}

} // namespace brindo
