/*
 * Adds up roll times, each flight waiting 0.1 s longer than the last.
 */
#include "game/rules/RollTiming.h"

#include "game/rules/GameDefine.h"

#include <algorithm>

namespace brindo {

double RollTiming::FlightStart(int index) { return 0.1 * index * (index + 1) / 2.0; }

double RollTiming::MinimumDuration(int thrown)
{
    // Fewer than one die counts as one; five dice end with FlightStart(4) = 1.0.
    return GameDefine::DICE_ROLL_DURATION + FlightStart(std::max(thrown, 1) - 1) + GameDefine::DICE_MOVE_DURATION;
}

} // namespace brindo
