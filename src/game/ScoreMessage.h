// Messages of the match on the process-wide message bus: a new match of
// either mode, points that count, points shown, the start of the clock, the
// pause, the request to end the match at once, and its end.
#pragma once

#include "game/rules/GameEnums.h"

namespace brindo {

// A new match was set up, of either mode: it may end (by force) before its clock starts.
struct MatchBeganMessage {};

// Points added to the real score and to the total of their type (zero changes nothing).
struct ScoreMessage {
    int Score = 0;
    ScoreType Type = ScoreType::Section;
};

// Points added to the displayed score.
struct ViewScoreMessage {
    int Score = 0;
};

// The match clock starts counting down: the match's second 0.
struct MatchClockStartedMessage {};

// The pause popup opened over the running match (paused) or closed again.
struct MatchPausedMessage {
    bool Paused = false;
};

// Ends the running match at once (the pause popup's finish button).
struct ForceFinishMessage {};

// The match ended (published once per ending the match driver takes).
struct GameOverMessage {
    GameOverReason Reason = GameOverReason::None;
    float TimeLeft = 0;
    int Score = 0;
};

} // namespace brindo
