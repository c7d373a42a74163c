// MatchVerifier: recomputes a match from its move log with the plain match
// model alone. The faces of every roll come from the turn's seeded stream;
// every move must be one the game takes at that moment (at most three rolls
// a turn, holds only on kept dice, each row written once, times that never
// go back and stay within the play time, no move on a roll before its dice
// can have landed, nothing but resume or finish while paused); the rows,
// bonuses and time bonus are scored again and the total is compared with
// the submitted score.
#pragma once

#include "game/rules/DiceMatch.h"
#include "game/rules/MatchMoveLog.h"

#include <string>

namespace brindo {

struct MatchVerdict {
    // The moves are legal and give the submitted score.
    bool verified = false;
    // The recomputed score (of the moves up to the first refused one).
    int score = 0;
    // Why it is not verified; empty when it is.
    std::string reason;
};

class MatchVerifier {
public:
    // How far the logged clock may stray from the match clock (they count
    // the same frames, one in double and one in single precision).
    static constexpr double TIME_TOLERANCE = 0.1;

    // The listener hears the recomputed match's events, as a game's match would tell them.
    [[nodiscard]] static MatchVerdict Verify(const MatchMoveLog& log, DiceMatch::Listener listener = {});
};

} // namespace brindo
