// Messages of the score model on the process-wide message bus: points that
// count, points shown, and the request to end the match at once.
#pragma once

#include "game/rules/GameEnums.h"

namespace brindo {

// Points added to the real score and to the total of their type (zero changes nothing).
struct ScoreMessage {
    int Score = 0;
    ScoreType Type = ScoreType::Section;
};

// Points added to the displayed score.
struct ViewScoreMessage {
    int Score = 0;
};

// Ends the running match at once (the pause popup's finish button).
struct ForceFinishMessage {};

} // namespace brindo
