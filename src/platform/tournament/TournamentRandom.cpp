#include "platform/tournament/TournamentRandom.h"

namespace brindo {

std::optional<std::mt19937>& TournamentRandom::Generator()
{
    static std::optional<std::mt19937> generator;
    return generator;
}

void TournamentRandom::BeginMatch(std::uint32_t matchSeed) { Generator().emplace(matchSeed); }

void TournamentRandom::EndMatch() { Generator().reset(); }

bool TournamentRandom::IsMatchInProgress() { return Generator().has_value(); }

std::optional<float> TournamentRandom::Next()
{
    auto& generator = Generator();
    if (!generator) return std::nullopt;
    // 24 random bits over 2^24 - 1: a float in [0, 1] with both ends possible, like the platform's.
    const std::uint32_t bits = (*generator)() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

} // namespace brindo
