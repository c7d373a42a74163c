// TournamentCatalog: what the local platform offers, read from
// assets/tournaments/tournaments.json: the tournaments, the environment
// ("sandbox" or "production") and the starting values of the game's own
// progression keys. A file that cannot be read or does not make sense is
// logged and the built-in catalog is used instead, so the lobby always has
// its tournaments.
#pragma once

#include "platform/tournament/Tournament.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

struct TournamentCatalog {
    TournamentEnvironment environment = TournamentEnvironment::Sandbox;
    std::vector<Tournament> tournaments;
    // Values of the "PlayerData" progression keys before the game first writes them.
    std::map<std::string, std::string> playerDataDefaults;

    // A 300-second and a 120-second tournament in the sandbox.
    [[nodiscard]] static TournamentCatalog Defaults();
    // The catalog in the file, or the defaults (logged) when it cannot be used.
    [[nodiscard]] static TournamentCatalog Load(const std::filesystem::path& file);
    // $BRINDO_ASSETS/tournaments/tournaments.json, else the repository's assets folder.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    // The tournament with this id, or null.
    [[nodiscard]] const Tournament* Find(std::string_view id) const;
};

} // namespace brindo
