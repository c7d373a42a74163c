/*
 * Builds the records of a match log through factories that start from Of, so the fields a kind
 * does not use keep their defaults. The kind names given here are also the ones the JSON form
 * writes and accepts.
 */
#include "game/rules/MatchMoveLog.h"

#include <algorithm>

namespace brindo {

MatchMove MatchMove::Of(MatchMoveKind kind, double time)
{
    MatchMove move;
    move.kind = kind;
    move.time = time;
    return move;
}

MatchMove MatchMove::Roll(std::span<const int> faces, double time)
{
    MatchMove move = Of(MatchMoveKind::Roll, time);
    // Faces past the fifth are dropped: seven given faces store five, with faceCount 5. Unused
    // places stay 0, which matters because the verifier compares whole arrays.
    move.faceCount = static_cast<int>(std::min(faces.size(), move.faces.size()));
    std::copy_n(faces.begin(), move.faceCount, move.faces.begin());
    return move;
}

MatchMove MatchMove::Hold(int slot, bool held, double time)
{
    MatchMove move = Of(held ? MatchMoveKind::Hold : MatchMoveKind::Release, time);
    move.slot = slot;
    return move;
}

MatchMove MatchMove::Write(eSectionItemType row, int points, int bonus, double time)
{
    MatchMove move = Of(MatchMoveKind::Write, time);
    move.row = row;
    move.points = points;
    move.bonus = bonus;
    return move;
}

const char* ToString(MatchMoveKind kind)
{
    switch (kind) {
    case MatchMoveKind::Roll: return "roll";
    case MatchMoveKind::Hold: return "hold";
    case MatchMoveKind::Release: return "release";
    case MatchMoveKind::Write: return "write";
    case MatchMoveKind::Pause: return "pause";
    case MatchMoveKind::Resume: return "resume";
    case MatchMoveKind::Finish: return "finish";
    }
    return "roll";
}

} // namespace brindo
