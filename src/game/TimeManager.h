// TimeManager: the match clock. A countdown that also remembers the last
// published remaining time, so LeftTime moves in steps of the period and
// is 0 once time is up.
#pragma once

#include "game/RxCountDownTimer.h"

namespace brindo {

class TimeManager : public RxCountDownTimer {
public:
    TimeManager() = default;
    // Counts `limit` seconds with a period of 0.01.
    explicit TimeManager(int limit);

    void Create(int playTime, float period);
    void Update(float time) { _leftTime = time; }

    [[nodiscard]] float LeftTime() const { return _leftTime; }
    [[nodiscard]] float PlayedTime() const { return _limitedTime - _leftTime; }
    [[nodiscard]] bool IsOver() const;

private:
    float _limitedTime = 0;
    float _leftTime = 0;
    Subscription _updateSubscription;
};

} // namespace brindo
