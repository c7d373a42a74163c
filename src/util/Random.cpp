/*
 * All draws come from one process-wide engine, so each draw shifts the results of later ones,
 * whichever helper asks.
 */
#include "util/Random.h"

#include <chrono>
#include <random>

namespace brindo {
namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace

void Random::InitState(unsigned seed) { Generator().seed(seed); }

int Random::Range(int min, int max)
{
    // An empty interval returns without using up a draw.
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 6) gives 0 to 5.
    std::uniform_int_distribution<int> draw(min, max - 1);
    return draw(Generator());
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value()
{
    constexpr double largest = static_cast<double>(std::mt19937::max());
    return static_cast<float>(static_cast<double>(Generator()()) / largest);
}

} // namespace brindo
