// MatchEnding: when a match takes an ending. A match ends once: a running
// match takes any ending, and a match whose time ran out still takes the
// clear of a sheet completed during its time-up overlay; any other ending
// asked for after the end is ignored.
#pragma once

#include "game/rules/GameEnums.h"

namespace brindo {

// Whether a match that stands at `current` (None while it runs) takes the ending `next`.
[[nodiscard]] bool AcceptsEnding(GameOverReason current, GameOverReason next);

} // namespace brindo
