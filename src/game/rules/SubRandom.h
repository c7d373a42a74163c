// SubRandom: one named random stream of a match, an ordinary seeded
// generator whose seed was drawn once from the tournament platform's value.
#pragma once

#include "game/rules/SeededRandom.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace brindo {

class SubRandom {
public:
    explicit SubRandom(std::int32_t seed) : _seed(seed), _random(seed) {}

    // The seed the stream was created with (written to the match trace).
    [[nodiscard]] std::int32_t seed() const { return _seed; }

    [[nodiscard]] float NextFloat() { return static_cast<float>(_random.NextDouble()); }
    [[nodiscard]] std::int32_t NextInt() { return _random.Next(); }
    [[nodiscard]] bool Chance() { return NextFloat() <= 0.5f; }
    [[nodiscard]] bool Chance(float percent) { return percent >= NextFloat() * 100.0f; }
    [[nodiscard]] float Range(float min, float max) { return (max - min) * NextFloat() + min; }
    // A multiple of unit from floor(min / unit) up to, not including, floor(max / unit).
    [[nodiscard]] float Range(float min, float max, float unit);
    // [min, max); throws std::invalid_argument when min > max.
    [[nodiscard]] std::int32_t Range(std::int32_t min, std::int32_t max) { return _random.Next(min, max); }

    // The first index whose running total of weights exceeds a draw scaled by their sum (0 if none).
    [[nodiscard]] int Choice(std::span<const int> weights);
    template <typename T>
    [[nodiscard]] const T& Choice(std::span<const T> values)
    {
        if (values.empty()) throw std::invalid_argument("Choice of an empty list");
        return values[static_cast<std::size_t>(Range(0, static_cast<std::int32_t>(values.size())))];
    }

private:
    std::int32_t _seed;
    SeededRandom _random;
};

} // namespace brindo
