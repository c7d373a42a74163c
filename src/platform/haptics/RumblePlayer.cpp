#include "platform/haptics/RumblePlayer.h"

#include <cassert>
#include <cmath>
#include <numeric>

namespace brindo {

RumbleWaveform RumblePlayer::Standard(HapticTypes type)
{
    // Impacts are one short pulse; the heavier, the more of the low motor.
    // Notifications are two or three pulses with pauses between them.
    switch (type) {
    case HapticTypes::Selection: return {{20}, {0.1f}, {0.3f}, {}};
    case HapticTypes::LightImpact: return {{30}, {0.2f}, {0.4f}, {}};
    case HapticTypes::MediumImpact: return {{40}, {0.5f}, {0.5f}, {}};
    case HapticTypes::HeavyImpact: return {{60}, {1.0f}, {0.6f}, {}};
    case HapticTypes::RigidImpact: return {{25}, {0.3f}, {1.0f}, {}};
    case HapticTypes::SoftImpact: return {{70}, {0.4f}, {0.1f}, {}};
    case HapticTypes::Success: return {{40, 80, 60}, {0.3f, 0, 0.6f}, {0.6f, 0, 0.8f}, {}};
    case HapticTypes::Warning: return {{60, 100, 40}, {0.7f, 0, 0.4f}, {0.5f, 0, 0.3f}, {}};
    case HapticTypes::Failure:
        return {{50, 50, 50, 50, 90}, {0.6f, 0, 0.6f, 0, 1.0f}, {0.5f, 0, 0.5f, 0, 0.7f}, {}};
    case HapticTypes::None: break;
    }
    return {};
}

void RumblePlayer::Play(RumbleWaveform waveform)
{
    assert(waveform.Problem().empty() && "rumble waveforms are checked before they are played");
    _waveform = std::move(waveform);
    if (_waveform.repeat) {
        const auto loopStart = _waveform.timings.begin() + *_waveform.repeat;
        if (std::accumulate(loopStart, _waveform.timings.end(), 0) == 0) _waveform.repeat.reset();
    }
    _playing = !_waveform.timings.empty();
    if (!_playing) return;
    _stepLeft = 0;
    StartStep(0);
    Advance();
}

void RumblePlayer::Stop()
{
    _playing = false;
    _motors(0, 0, 0);
}

void RumblePlayer::Update(float seconds)
{
    if (!_playing) return;
    _stepLeft -= seconds;
    Advance();
}

void RumblePlayer::Advance()
{
    // Half a millisecond of slack keeps summed frame times from missing a step's end.
    constexpr double slack = 0.0005;
    while (_playing && _stepLeft <= slack) {
        std::size_t next = _step + 1;
        if (next >= _waveform.timings.size()) {
            if (!_waveform.repeat) {
                _playing = false;
                return;
            }
            next = static_cast<std::size_t>(*_waveform.repeat);
        }
        StartStep(next);
    }
}

void RumblePlayer::StartStep(std::size_t index)
{
    _step = index;
    _stepLeft += _waveform.timings[index] / 1000.0;
    // A step that starts late gets only what is left of it. NOTE: a rumble
    // of zero length never ends on its own, so none is sent.
    const int milliseconds = static_cast<int>(std::lround(_stepLeft * 1000));
    if (milliseconds > 0) _motors(_waveform.lowFrequency[index], _waveform.highFrequency[index], milliseconds);
}

} // namespace brindo
