// MatchMoveRecorder: the move log of every match (MatchMoveLog), kept with
// the match by the tournament platform. It listens on the message bus, as
// the match trace does: the begin with the stream seeds, the start of the
// clock, every throw, hold, release and written row, the pause and its end,
// the finish from the pause, the end and every score submission. Moves are
// timed by the match clock; the releases a written row makes itself are not
// moves. The log goes to the platform at every end and every submission.
// Block-merge matches are not recorded.
#pragma once

#include "game/rules/MatchMoveLog.h"
#include "platform/rx/Subscription.h"

#include <optional>
#include <vector>

namespace brindo {

class MatchMoveRecorder {
public:
    MatchMoveRecorder();
    MatchMoveRecorder(const MatchMoveRecorder&) = delete;
    MatchMoveRecorder& operator=(const MatchMoveRecorder&) = delete;

private:
    template <typename Message, typename Handle>
    void Listen(Handle handle);
    void Add(MatchMove move);
    [[nodiscard]] double ClockTime() const;
    void HandToPlatform() const;

    MatchMoveLog _log;
    bool _recording = false;
    std::optional<double> _clockStart;
    // Between a written row and the next turn: releases are the match's own.
    bool _turnEnding = false;
    std::vector<Subscription> _subscriptions;
};

} // namespace brindo
