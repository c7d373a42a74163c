/*
 * Reads a move log and lets MatchVerifier judge it, either as a yes or no for a stored match or as
 * printed text and an exit code for a file.
 */
#include "app/MoveLogVerification.h"

#include "game/rules/MatchMoveLogJson.h"
#include "game/rules/MatchVerifier.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace brindo {

bool MoveLogVerification::IsVerified(const JsonDocument& moves, int score)
{
    const JsonResult<MatchMoveLog> log = MatchMoveLogJson::Read(moves);
    // The order matters: the value is touched only after the log is known to have been read, and
    // the replay is skipped when the scores differ.
    return log && log.value->end.score == score && MatchVerifier::Verify(*log.value).verified;
}

int MoveLogVerification::RunCommand(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened becomes an error result, so it leaves by the same UNREADABLE
    // path as bad content.
    const JsonResult<MatchMoveLog> log =
        in.is_open() ? MatchMoveLogJson::Parse(text.str()) : JsonResult<MatchMoveLog>{.value = {}, .error = "cannot be opened"};
    if (!log) {
        std::fprintf(stderr, "brindo: the move log %s is unreadable: %s\n", file.c_str(), log.error.c_str());
        return UNREADABLE;
    }
    const MatchVerdict verdict = MatchVerifier::Verify(*log.value);
    std::printf("score %d (submitted %d): %s%s%s\n", verdict.score, log.value->end.score,
                verdict.verified ? "verified" : "not verified", verdict.reason.empty() ? "" : ": ",
                verdict.reason.c_str());
    return verdict.verified ? VERIFIED : NOT_VERIFIED;
}

} // namespace brindo
