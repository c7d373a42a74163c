// Messages of the result popup on the process-wide message bus: the best
// scores with the match folded in, and every try of the score submission.
#pragma once

#include <cstdint>

namespace brindo {

// The result popup applied the match to the best scores (before it saves them).
struct RecordsAppliedMessage {
    std::int64_t todayScore = 0;
    std::int64_t weeklyScore = 0;
    std::int64_t allScore = 0;
    bool newToday = false;
    bool newWeekly = false;
    bool newAll = false;
};

// The result popup submits the score; `attempt` is 1 for the first try.
struct ScoreSubmitMessage {
    int score = 0;
    int attempt = 0;
};

} // namespace brindo
