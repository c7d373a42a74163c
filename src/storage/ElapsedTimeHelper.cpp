/*
 * Counts frame time toward a duration and signals its end through both the callback and the return
 * value.
 */
#include "storage/ElapsedTimeHelper.h"

namespace brindo {

void ElapsedTimeHelper::Setup(float duration, bool repeat)
{
    _elapsedTime = 0;
    _duration = duration;
    _isRepeat = repeat;
}

void ElapsedTimeHelper::Reset()
{
    _duration = 0;
    _elapsedTime = 0;
}

bool ElapsedTimeHelper::Update(float delta)
{
    _elapsedTime += delta;
    if (_duration > _elapsedTime) return false;
    if (onTimeOver) onTimeOver();
    // Overshoot is dropped: reaching 1.25 s of a 1 s duration restarts at 0, not at 0.25.
    if (_isRepeat) _elapsedTime = 0;
    return true;
}

} // namespace brindo
