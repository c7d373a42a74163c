// RollTiming: how long a roll takes on screen. The thrown dice tumble for
// DICE_ROLL_DURATION, then fly to their kept slots one after another, each
// flight DICE_MOVE_DURATION long; the roll lands with the last flight.
#pragma once

namespace brindo {

struct RollTiming {
    // Seconds after the tumble at which flight `index` starts: 0, 0.1, 0.3, 0.6, 1.0...
    [[nodiscard]] static double FlightStart(int index);
    // The shortest time from the throw of `thrown` dice to their landing.
    [[nodiscard]] static double MinimumDuration(int thrown);
};

} // namespace brindo
