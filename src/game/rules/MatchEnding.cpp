/*
 * Rules on end requests, refusing None first because a running match would otherwise accept it.
 */
#include "game/rules/MatchEnding.h"

namespace brindo {

bool AcceptsEnding(GameOverReason current, GameOverReason next)
{
    if (next == GameOverReason::None) return false;
    if (current == GameOverReason::None) return true;
    return current == GameOverReason::TimeUp && next == GameOverReason::Clear;
}

} // namespace brindo
