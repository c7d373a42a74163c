// TournamentMatchRecord: one match the local platform has run, as it keeps
// it: the match data handed to the game, the tournament it belonged to, the
// seed of its random values (the same seed replays the same dice), the
// score, once one arrived, and the game's move log of the match, once the
// game handed one (kept as the game wrote it: the platform does not read it).
#pragma once

#include "platform/json/JsonCodec.h"
#include "platform/json/JsonFields.h"
#include "platform/tournament/TournamentMatch.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brindo {

struct TournamentMatchRecord {
    TournamentMatch match;
    std::string tournamentId;
    std::uint32_t seed = 0;
    // When the match began, in seconds since 1970-01-01 UTC.
    std::int64_t startedAt = 0;
    // None while the match runs, and for good when it was left without a score.
    std::optional<int> score;
    std::optional<JsonDocument> moves;

    static auto Fields()
    {
        return JsonFields{JsonField{"match", &TournamentMatchRecord::match},
                          JsonField{"tournamentId", &TournamentMatchRecord::tournamentId},
                          JsonField{"seed", &TournamentMatchRecord::seed},
                          JsonField{"startedAt", &TournamentMatchRecord::startedAt},
                          JsonField{"score", &TournamentMatchRecord::score},
                          JsonField{"moves", &TournamentMatchRecord::moves}};
    }
};

} // namespace brindo
