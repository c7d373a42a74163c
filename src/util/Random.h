// Random: the shared source of random draws for the game's helpers
// (effects, choices, chances). It is not the seeded per-turn dice streams:
// those must give the same draws on every device and keep their own state.
#pragma once

namespace brindo {

class Random {
public:
    // Restarts the draws from a seed (tests and replays); otherwise the
    // source is seeded from the clock at first use.
    static void InitState(unsigned seed);

    // An integer in [min, max); min itself when max <= min.
    [[nodiscard]] static int Range(int min, int max);
    // A float in [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    [[nodiscard]] static float Value();
};

} // namespace brindo
