// TournamentMatch: the platform's record of one match as the game receives
// it when the match begins — its identifier and name, the cash flag and
// entry fees, the players (the local player is marked as the current one)
// and the tournament's game parameters ("play_time"). Fields the platform
// may leave out are optional.
#pragma once

#include "platform/json/JsonFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

struct TournamentPlayer {
    std::uint64_t id = 0;
    std::string displayName;
    // The player's flag image ("US.png").
    std::string flagImageUrl;
    bool isCurrentPlayer = false;

    friend bool operator==(const TournamentPlayer&, const TournamentPlayer&) = default;

    static auto Fields()
    {
        return JsonFields{JsonField{"id", &TournamentPlayer::id},
                          JsonField{"displayName", &TournamentPlayer::displayName},
                          JsonField{"flagImageUrl", &TournamentPlayer::flagImageUrl},
                          JsonField{"isCurrentPlayer", &TournamentPlayer::isCurrentPlayer}};
    }
};

struct TournamentMatch {
    std::optional<std::uint64_t> id;
    std::string name;
    std::optional<bool> isCash;
    std::optional<int> entryPoints;
    std::optional<float> entryCash;
    std::vector<TournamentPlayer> players;
    std::map<std::string, std::string> gameParameters;

    friend bool operator==(const TournamentMatch&, const TournamentMatch&) = default;

    static auto Fields()
    {
        return JsonFields{JsonField{"id", &TournamentMatch::id},
                          JsonField{"name", &TournamentMatch::name},
                          JsonField{"isCash", &TournamentMatch::isCash},
                          JsonField{"entryPoints", &TournamentMatch::entryPoints},
                          JsonField{"entryCash", &TournamentMatch::entryCash},
                          JsonField{"players", &TournamentMatch::players},
                          JsonField{"gameParameters", &TournamentMatch::gameParameters}};
    }
};

} // namespace brindo
