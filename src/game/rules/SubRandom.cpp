/*
 * Turns draws from the stream into multiples of a unit and into weighted indexes.
 */
#include "game/rules/SubRandom.h"

#include <cmath>

namespace brindo {

float SubRandom::Range(float min, float max, float unit)
{
    // Range(0, 1, 0.25) gives low 0 and high 4, so 0, 0.25, 0.5 or 0.75.
    const auto low = static_cast<std::int32_t>(std::floor(min / unit));
    const auto high = static_cast<std::int32_t>(std::floor(max / unit));
    return static_cast<float>(Range(low, high)) * unit;
}

int SubRandom::Choice(std::span<const int> weights)
{
    const float draw = NextFloat();
    int sum = 0;
    for (int weight : weights) sum += weight;
    const float scaled = draw * static_cast<float>(sum);
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += static_cast<float>(weights[i]);
        // The strict comparison passes over zero weights: for 1,0,3 a scaled draw of 1 gives index
        // 2.
        if (running > scaled) return static_cast<int>(i);
    }
    return 0;
}

} // namespace brindo
