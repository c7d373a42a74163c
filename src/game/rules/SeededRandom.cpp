/*
 * Fills a table from the seed, then makes each sample by subtracting one slot from another and
 * writing the result back. The public draws all go through InternalSample and share its table and
 * two indexes, so the order and number of calls decide what later calls return.
 */
#include "game/rules/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace brindo {
namespace {
constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The generator's seeding relies on 32-bit two's-complement wrap-around.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The magnitude of the smallest int does not fit in 32 bits, so MBIG stands in. Seeds n and -n
    // give the same stream.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t mj = MSEED - subtraction;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    // ii = (21 * i) % 55, stepped without a division (every match seeds thirteen of these).
    for (int i = 1, ii = 21; i < 55; ++i, ii = ii + 21 >= 55 ? ii + 21 - 55 : ii + 21) {
        // Slots are visited as 21, 42, 8 and so on; 21 and 55 share no factor, so 1 to 54 are
        // filled once each. Slot 0 stays unused.
        _seedArray[static_cast<std::size_t>(ii)] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = _seedArray[static_cast<std::size_t>(ii)];
    }
    const auto mix = [this](int i, int other) {
        auto& value = _seedArray[static_cast<std::size_t>(i)];
        value = WrappingSubtract(value, _seedArray[static_cast<std::size_t>(other)]);
        if (value < 0) value += MBIG;
    };
    // Each value less the one at 1 + (i + 30) % 55: i + 31 up to i = 24, i - 24 after.
    for (int k = 1; k < 5; ++k) {
        // The order matters: slots 1 to 24 read slots not yet changed in this round, the later
        // ones read slots already changed.
        for (int i = 1; i < 25; ++i) mix(i, i + 31);
        for (int i = 25; i < 56; ++i) mix(i, i - 24);
    }
    _inext = 0;
    _inextp = 21;
}

std::int32_t SeededRandom::InternalSample()
{
    // Both indexes run through 1 to 55 and step together, which keeps their distance; the first
    // sample is slot 1 less slot 22.
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    std::int32_t result =
        WrappingSubtract(_seedArray[static_cast<std::size_t>(_inext)], _seedArray[static_cast<std::size_t>(_inextp)]);
    // Without this step NextDouble could reach 1.
    if (result == MBIG) {
        --result;
    } else if (result < 0) {
        result += MBIG;
    }
    _seedArray[static_cast<std::size_t>(_inext)] = result;
    return result;
}

std::int32_t SeededRandom::Next() { return InternalSample(); }

double SeededRandom::NextDouble() { return InternalSample() * (1.0 / MBIG); }

// Uses two samples, one for the size and one whose parity gives the sign, then shifts the result
// to 0 or above and scales it below 1.
double SeededRandom::LargeRangeSample()
{
    std::int32_t result = InternalSample();
    if (InternalSample() % 2 == 0) result = -result;
    double value = result;
    value += MBIG - 1;
    value /= 2.0 * MBIG - 1;
    return value;
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue) throw std::invalid_argument("minValue is greater than maxValue");
    // Held in 64 bits because -2000000000 to 2000000000 spans 4000000000. Equal bounds return
    // minValue but still use up a sample.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<std::int32_t>(NextDouble() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) + minValue);
}

} // namespace brindo
