/*
 * Keeps at most one watched match in a function-local static, so a pointer from Log must not be
 * used after End.
 */
#include "apphelpers/MatchReplay.h"

#include <algorithm>
#include <utility>

namespace brindo {

std::optional<MatchReplay::Watched>& MatchReplay::Current()
{
    static std::optional<Watched> watched;
    return watched;
}

// A speed below 1 is raised to 1, so 0 plays at 1.
void MatchReplay::Begin(MatchMoveLog log, int speed) { Current() = Watched{std::move(log), std::max(speed, 1)}; }

void MatchReplay::End() { Current().reset(); }

const MatchMoveLog* MatchReplay::Log() { return Current() ? &Current()->log : nullptr; }

int MatchReplay::Speed() { return Current() ? Current()->speed : 1; }

} // namespace brindo
