// MatchReplay: the stored match being watched, if any: its move log and
// how many times faster than played it runs. The tournament controller sets
// it when the platform hands over a match to watch; the game page replays
// it and clears it when it goes back to the platform.
#pragma once

#include "game/rules/MatchMoveLog.h"

#include <optional>

namespace brindo {

class MatchReplay {
public:
    static void Begin(MatchMoveLog log, int speed);
    static void End();
    // The log being watched; null when no match is watched.
    [[nodiscard]] static const MatchMoveLog* Log();
    [[nodiscard]] static int Speed();

private:
    struct Watched {
        MatchMoveLog log;
        int speed = 1;
    };
    static std::optional<Watched>& Current();
};

} // namespace brindo
