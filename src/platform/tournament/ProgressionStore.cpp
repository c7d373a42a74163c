// The progression namespaces: reading keys, writing the game's own, and the
// platform's running record of games and scores.
#include "platform/tournament/ProgressionStore.h"

#include "platform/tournament/TournamentFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace brindo {
namespace {

// The number stored under a key; 0 when there is none or it is not a number.
std::int64_t NumberAt(const std::map<std::string, std::string>& values, const std::string& key)
{
    const auto found = values.find(key);
    if (found == values.end()) return 0;
    // This 0 is the fallback: from_chars leaves it untouched when the text does not start with a
    // number or the number does not fit. Trailing text is ignored, so "12abc" reads as 12.
    std::int64_t number = 0;
    std::from_chars(found->second.data(), found->second.data() + found->second.size(), number);
    return number;
}

} // namespace

// Stored values win over the defaults, which only fill gaps. The filled-in keys stay in memory
// until the next Write or CountMatch saves them.
ProgressionStore::ProgressionStore(std::filesystem::path file,
                                   const std::map<std::string, std::string>& playerDataDefaults,
                                   const std::string& installDate)
    : _file(std::move(file))
{
    _namespaces = TournamentFile::ReadData<Namespaces>(_file).value_or(Namespaces{});
    FillMissing(DEFAULT_PLAYER_DATA, {{"games_played", "0"},
                                      {"cash_games_played", "0"},
                                      {"games_won", "0"},
                                      {"cash_games_won", "0"},
                                      {"best_score_lifetime", "0"},
                                      {"average_score", "0"},
                                      {"total_score", "0"},
                                      {"player_level", "1"},
                                      {"skillz_level", "1"},
                                      {"install_date", installDate}});
    FillMissing(PLAYER_DATA, playerDataDefaults);
}

std::optional<ProgressionData> ProgressionStore::Read(const std::string& space, const std::vector<std::string>& keys,
                                                      std::string& error) const
{
    // An unknown namespace is an error, while an unknown key is simply left out of the result, so
    // callers must check which keys came back.
    const auto found = _namespaces.find(space);
    if (found == _namespaces.end()) {
        error = "no progression namespace \"" + space + "\"";
        return std::nullopt;
    }
    ProgressionData data;
    for (const std::string& key : keys) {
        if (const auto value = found->second.find(key); value != found->second.end()) {
            data[key] = {.Value = value->second};
        }
    }
    return data;
}

bool ProgressionStore::Write(const std::string& space, const std::map<std::string, std::string>& values,
                             std::string& error)
{
    if (space != PLAYER_DATA) {
        error = space == DEFAULT_PLAYER_DATA ? "\"DefaultPlayerData\" is kept by the platform and cannot be written"
                                             : "no progression namespace \"" + space + "\"";
        return false;
    }
    // The whole map is copied because undoing must also remove keys that this call adds, not just
    // restore overwritten ones.
    const Namespaces before = _namespaces;
    for (const auto& [key, value] : values) _namespaces[space][key] = value;
    if (Save()) return true;
    _namespaces = before;
    error = "the progression data could not be stored";
    return false;
}

// Updates the running record from the stored texts: each number is parsed, changed and written
// back as text. The average and level are worked out anew from the totals, so they need the new
// count and sum first.
void ProgressionStore::CountMatch(int score)
{
    std::map<std::string, std::string>& record = _namespaces[DEFAULT_PLAYER_DATA];
    // Includes the match being counted, so the first match gives 1 and the average below divides
    // by 1.
    const std::int64_t played = NumberAt(record, "games_played") + 1;
    const std::int64_t total = NumberAt(record, "total_score") + score;
    record["games_played"] = std::to_string(played);
    record["total_score"] = std::to_string(total);
    // The template argument is needed because the stored best and the score have different integer
    // types. A missing best counts as 0.
    const std::int64_t best = std::max<std::int64_t>(NumberAt(record, "best_score_lifetime"), score);
    record["best_score_lifetime"] = std::to_string(best);
    // Adding half the divisor rounds a non-negative average to the nearest whole number: a total
    // of 11 over 4 games gives (11 + 2) / 4 = 3, where plain division would give 2.
    record["average_score"] = std::to_string((total + played / 2) / played);
    // Integer division raises the level every ten games: 9 games give level 1, 10 give level 2.
    // Both keys receive the same text.
    record["player_level"] = record["skillz_level"] = std::to_string(1 + played / 10);
    Save();
}

void ProgressionStore::FillMissing(const std::string& space, const std::map<std::string, std::string>& values)
{
    // Indexing creates the namespace when it is absent, even if there are no values to fill in, so
    // Read finds it afterwards.
    std::map<std::string, std::string>& stored = _namespaces[space];
    // try_emplace leaves an existing key alone, which keeps earlier progress when the defaults are
    // applied again at the next start.
    for (const auto& [key, value] : values) stored.try_emplace(key, value);
}

bool ProgressionStore::Save() const { return TournamentFile::WriteData(_file, _namespaces); }

} // namespace brindo
