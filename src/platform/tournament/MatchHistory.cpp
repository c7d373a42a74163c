// The stored matches: reading, appending, scoring and saving.
#include "platform/tournament/MatchHistory.h"

#include "platform/tournament/TournamentFile.h"

#include <algorithm>
#include <utility>

namespace brindo {
namespace {

// Keeps the matches in memory with the oldest at the front, and writes the whole list together
// with the next identifier after each change. The constructor moves a stored list in, and Begin
// hands out the identifier by which SetScore, SetMoves and Find later look a match up. Both
// setters change the record first and then save; when the save fails they put the earlier value
// back and report the reason.
struct HistoryFile {
    std::uint64_t nextMatchId = 1;
    std::vector<TournamentMatchRecord> matches;

    static auto Fields()
    {
        return JsonFields{JsonField{"nextMatchId", &HistoryFile::nextMatchId},
                          JsonField{"matches", &HistoryFile::matches}};
    }
};

// The match with this identifier in a const or mutable list, or its end.
template <typename Matches>
auto FindIn(Matches& matches, std::uint64_t matchId)
{
    return std::ranges::find_if(matches, [matchId](const TournamentMatchRecord& record) {
        return record.match.id == matchId;
    });
}

} // namespace

MatchHistory::MatchHistory(std::filesystem::path file) : _file(std::move(file))
{
    std::optional<HistoryFile> stored = TournamentFile::ReadData<HistoryFile>(_file);
    // Without stored data the member defaults stand: no matches, and identifiers starting at 1.
    if (!stored) return;
    _nextMatchId = stored->nextMatchId;
    _matches.assign(std::make_move_iterator(stored->matches.begin()), std::make_move_iterator(stored->matches.end()));
}

TournamentMatchRecord MatchHistory::Begin(TournamentMatchRecord record)
{
    record.match.id = _nextMatchId++;
    // New matches go to the back, so trimming takes the oldest: with 100 kept, the 101st pushes
    // out the first, whose identifier is then unknown to the setters and Find.
    _matches.push_back(record);
    while (_matches.size() > KEPT_MATCHES) _matches.pop_front();
    Save();
    return record;
}

bool MatchHistory::SetScore(std::uint64_t matchId, int score, std::string& error)
{
    const auto found = FindIn(_matches, matchId);
    if (found == _matches.end()) {
        error = "match " + std::to_string(matchId) + " is not known";
        return false;
    }
    // Tests whether a score is present, not its value, so a score of 0 also counts as given.
    if (found->score) {
        error = "match " + std::to_string(matchId) + " already has its score";
        return false;
    }
    found->score = score;
    if (Save()) return true;
    // Clearing is a full undo, because the check above established that there was no score before.
    found->score.reset();
    error = "the score could not be stored";
    return false;
}

bool MatchHistory::SetMoves(std::uint64_t matchId, JsonDocument moves, std::string& error)
{
    const auto found = FindIn(_matches, matchId);
    if (found == _matches.end()) {
        error = "match " + std::to_string(matchId) + " is not known";
        return false;
    }
    std::optional<JsonDocument> earlier = std::exchange(found->moves, std::move(moves));
    if (Save()) return true;
    found->moves = std::move(earlier);
    error = "the move log could not be stored";
    return false;
}

const TournamentMatchRecord* MatchHistory::Find(std::uint64_t matchId) const
{
    const auto found = FindIn(_matches, matchId);
    // Points into the deque: appending leaves it valid, but it dangles once Begin drops this match
    // from the front.
    return found != _matches.end() ? &*found : nullptr;
}

std::vector<TournamentMatchRecord> MatchHistory::Recent(std::size_t count) const
{
    // Keeps the iterator below within the list: asking for 10 of 3 matches gives 3.
    const std::size_t taken = std::min(count, _matches.size());
    return {_matches.rbegin(), _matches.rbegin() + static_cast<std::ptrdiff_t>(taken)};
}

bool MatchHistory::Save() const
{
    return TournamentFile::WriteData(_file, HistoryFile{.nextMatchId = _nextMatchId,
                                                        .matches = {_matches.begin(), _matches.end()}});
}

} // namespace brindo
