// SkillzMatchDesc: what the game knows about the running tournament match,
// filled by the tournament integration when a match begins. Only the match
// reports to the backend read it; it is never written as JSON itself.
#pragma once

#include <cstdint>
#include <string>

namespace brindo {

struct SkillzMatchDesc {
    std::uint64_t matchId = 0;
    std::uint64_t playerId = 0;
    // Lower-case file name (no folder, no extension) of the player's flag image.
    std::string playerCountry;
    std::string playerDisplayName;
    // Name of the tournament's match template.
    std::string matchType;
    bool matchIsCash = false;
    // Entry fee in the platform's points.
    int matchEntryPoint = 0;
    float matchEntryCash = 0;
    // True in the platform's sandbox environment.
    bool isSandbox = false;
};

} // namespace brindo
