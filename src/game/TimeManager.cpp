/*
 * Subscribes to its own countdown to keep the last published time; Create must precede Start so
 * that no value is missed.
 */
#include "game/TimeManager.h"

#include <cmath>
#include <limits>

namespace brindo {

TimeManager::TimeManager(int limit) { Create(limit, 0.01f); }

void TimeManager::Create(int playTime, float period)
{
    RxCountDownTimer::Create(playTime, period);
    _limitedTime = static_cast<float>(playTime);
    _leftTime = _limitedTime;
    _updateSubscription = Observable().Subscribe([this](float time) { Update(time); });
}

// No positive float is below denorm_min, so this holds only for exactly 0.
bool TimeManager::IsOver() const { return std::fabs(_leftTime) < std::numeric_limits<float>::denorm_min(); }

} // namespace brindo
