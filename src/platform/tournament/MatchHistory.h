// MatchHistory: the matches the local platform has run, newest last, kept
// in "matches.json" in its data folder with the next match identifier, so
// identifiers and results survive a restart. Every change is saved at once.
// Only the latest KEPT_MATCHES matches are kept.
#pragma once

#include "platform/tournament/TournamentMatchRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace brindo {

class MatchHistory {
public:
    static constexpr std::size_t KEPT_MATCHES = 100;

    // Reads the file; a missing one starts an empty history, an unreadable one is logged and set aside.
    explicit MatchHistory(std::filesystem::path file);

    // Stores a new match under the next identifier and returns it with the identifier filled in.
    TournamentMatchRecord Begin(TournamentMatchRecord record);
    // Gives a match its score, once. False with the reason in `error` when
    // the match is unknown, already has a score, or could not be saved (the
    // score is then not kept, so it can be given again).
    bool SetScore(std::uint64_t matchId, int score, std::string& error);

    // Keeps the move log with the match, replacing an earlier one. False with
    // the reason in `error` when the match is unknown or could not be saved
    // (it then keeps its earlier log).
    bool SetMoves(std::uint64_t matchId, JsonDocument moves, std::string& error);

    // The match with this identifier, or null.
    [[nodiscard]] const TournamentMatchRecord* Find(std::uint64_t matchId) const;
    // Up to `count` matches, the newest first.
    [[nodiscard]] std::vector<TournamentMatchRecord> Recent(std::size_t count) const;

private:
    bool Save() const;

    std::filesystem::path _file;
    std::uint64_t _nextMatchId = 1;
    std::deque<TournamentMatchRecord> _matches;
};

} // namespace brindo
