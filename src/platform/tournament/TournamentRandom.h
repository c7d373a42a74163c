// TournamentRandom: the tournament platform's random value for the running
// match. Every player of a match gets the same sequence, because it comes
// from the match's seed alone (a 32-bit Mersenne Twister, whose output the
// C++ standard fixes). Outside a match there is no platform value.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace brindo {

class TournamentRandom {
public:
    // Starts the random sequence of a match.
    static void BeginMatch(std::uint32_t matchSeed);
    static void EndMatch();
    [[nodiscard]] static bool IsMatchInProgress();

    // The next value in [0, 1] while a match is in progress; none outside a match.
    [[nodiscard]] static std::optional<float> Next();

private:
    static std::optional<std::mt19937>& Generator();
};

} // namespace brindo
