// Tournament: one tournament that the local platform's lobby offers — its
// name, entry fee and prize in points, and the game parameters every match
// of it carries ("play_time": the match length in seconds).
#pragma once

#include "platform/json/JsonFields.h"

#include <map>
#include <string>

namespace brindo {

// Which of its two environments the platform runs in; the local platform is
// a sandbox unless its tournament file says otherwise.
enum class TournamentEnvironment { Sandbox, Production };

struct Tournament {
    // Stable key of the tournament (stored with every match of it).
    std::string id;
    std::string name;
    int entryPoints = 0;
    int prizePoints = 0;
    // Handed to the game unchanged with every match.
    std::map<std::string, std::string> gameParameters;

    friend bool operator==(const Tournament&, const Tournament&) = default;

    static auto Fields()
    {
        return JsonFields{JsonField{"id", &Tournament::id}, JsonField{"name", &Tournament::name},
                          JsonField{"entryPoints", &Tournament::entryPoints},
                          JsonField{"prizePoints", &Tournament::prizePoints},
                          JsonField{"gameParameters", &Tournament::gameParameters}};
    }
};

} // namespace brindo
