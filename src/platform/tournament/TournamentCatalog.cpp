// Reading and checking the tournament file, with the built-in catalog as fallback.
#include "platform/tournament/TournamentCatalog.h"

#include "platform/core/AssetPaths.h"
#include "platform/core/Debug.h"
#include "platform/json/Json.h"
#include "platform/prefs/StoredFile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace brindo {
namespace {

// The file as written; the environment is checked after reading.
struct CatalogFile {
    // Starts as one of the two texts ParseEnvironment accepts, so a value that reading leaves
    // untouched passes the check.
    std::string environment = "sandbox";
    std::vector<Tournament> tournaments;
    std::map<std::string, std::string> playerData;

    static auto Fields()
    {
        return JsonFields{JsonField{"environment", &CatalogFile::environment},
                          JsonField{"tournaments", &CatalogFile::tournaments},
                          JsonField{"playerData", &CatalogFile::playerData}};
    }
};

// The match is exact: "Sandbox" with a capital gives none, and Read then turns the whole file
// down.
std::optional<TournamentEnvironment> ParseEnvironment(const std::string& text)
{
    if (text == "sandbox") return TournamentEnvironment::Sandbox;
    if (text == "production") return TournamentEnvironment::Production;
    return std::nullopt;
}

// Why the tournaments cannot be offered, or empty when they can.
std::string CheckTournaments(const std::vector<Tournament>& tournaments)
{
    if (tournaments.empty()) return "it lists no tournaments";
    // Holds the ids of the entries already passed, to find repeats in one pass.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < tournaments.size(); ++i) {
        const Tournament& tournament = tournaments[i];
        // The index counts from zero, so the second entry of the file is reported as
        // tournaments[1].
        const std::string where = "tournaments[" + std::to_string(i) + "]";
        if (tournament.id.empty()) return where + " has no id";
        if (tournament.name.empty()) return where + " has no name";
        // Zero is allowed for both; the lobby shows a zero fee as free entry.
        if (tournament.entryPoints < 0 || tournament.prizePoints < 0) return where + " has a negative fee or prize";
        // insert reports false in .second when the id is already in the set. Find returns the
        // first entry with an id, so a second one could never be looked up.
        if (!ids.insert(tournament.id).second) return where + " repeats the id \"" + tournament.id + "\"";
    }
    return {};
}

// The catalog the file describes, or why it cannot be used.
std::optional<TournamentCatalog> Read(const std::filesystem::path& file, std::string& error)
{
    const std::optional<std::string> text = StoredFile::ReadText(file, error);
    if (!text) return std::nullopt;
    JsonResult<CatalogFile> read = Json::FromJson<CatalogFile>(*text);
    if (!read) {
        error = read.error;
        return std::nullopt;
    }
    // Checked before the tournaments, so a file with both wrong reports only its environment.
    const std::optional<TournamentEnvironment> environment = ParseEnvironment(read.value->environment);
    if (!environment) {
        error = "environment: expected \"sandbox\" or \"production\"";
        return std::nullopt;
    }
    // An empty text means success here, which is why the next line tests the text and not a flag.
    error = CheckTournaments(read.value->tournaments);
    if (!error.empty()) return std::nullopt;
    return TournamentCatalog{.environment = *environment,
                             .tournaments = std::move(read.value->tournaments),
                             .playerDataDefaults = std::move(read.value->playerData)};
}

} // namespace

TournamentCatalog TournamentCatalog::Defaults()
{
    // These entries do not pass through CheckTournaments, so an edit must keep its rules by hand:
    // at least one entry, ids filled and unique, names filled, no negative points.
    return {.environment = TournamentEnvironment::Sandbox,
            .tournaments = {{.id = "classic",
                             .name = "Brindo Classic",
                             .entryPoints = 10,
                             .prizePoints = 18,
                             .gameParameters = {{"play_time", "300"}}},
                            {.id = "rush",
                             .name = "Brindo Rush",
                             .entryPoints = 5,
                             .prizePoints = 9,
                             .gameParameters = {{"play_time", "120"}}}},
            .playerDataDefaults = {{"yatzy_count_test", "0"}}};
}

TournamentCatalog TournamentCatalog::Load(const std::filesystem::path& file)
{
    std::string error;
    // All or nothing: one bad entry drops the file's environment and playerData too, not just that
    // entry.
    if (std::optional<TournamentCatalog> catalog = Read(file, error)) return std::move(*catalog);
    Debug::LogError("Tournament platform: cannot use " + file.string() + " (" + error +
                    "); offering the built-in tournaments");
    return Defaults();
}

std::filesystem::path TournamentCatalog::DefaultFile()
{
    return AssetsRoot() / "tournaments" / "tournaments.json";
}

const Tournament* TournamentCatalog::Find(std::string_view id) const
{
    // A linear search in catalog order that compares only the ids.
    const auto found = std::ranges::find(tournaments, id, &Tournament::id);
    // The pointer leads into the tournaments vector, so it holds only while the catalog lives and
    // that vector is not changed.
    return found != tournaments.end() ? &*found : nullptr;
}

} // namespace brindo
