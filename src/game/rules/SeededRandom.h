// SeededRandom: the published subtractive pseudo-random generator (Knuth's,
// with the seeding and sampling of the common runtime-library random class).
// The same seed gives the same draws on every machine; the dice of a match
// depend on it, so it must not change draw for draw.
#pragma once

#include <array>
#include <cstdint>

namespace brindo {

class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // 0 <= n < 2147483647
    [[nodiscard]] std::int32_t Next();
    // [0, 1)
    [[nodiscard]] double NextDouble();
    // [minValue, maxValue); throws std::invalid_argument when minValue > maxValue.
    [[nodiscard]] std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

private:
    std::int32_t InternalSample();
    double LargeRangeSample();

    std::array<std::int32_t, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 21;
};

} // namespace brindo
