// TournamentMatchDelegate: what the game implements to hear from the
// tournament platform once it has handed the display over (Launch). Every
// call arrives on the frame loop, on a frame after the one in which the
// platform decided it. A delegate that is destroyed detaches itself, so the
// platform never calls one that is gone.
#pragma once

#include "platform/json/JsonCodec.h"
#include "platform/tournament/TournamentMatch.h"

namespace brindo {

class TournamentPlatform;

class TournamentMatchDelegate {
public:
    TournamentMatchDelegate(const TournamentMatchDelegate&) = delete;
    TournamentMatchDelegate& operator=(const TournamentMatchDelegate&) = delete;
    virtual ~TournamentMatchDelegate();

    // The player entered a match: the game takes the display and plays it.
    virtual void OnMatchWillBegin(const TournamentMatch& match) = 0;
    // The player left the platform's screens back to the game.
    virtual void OnPlatformWillExit() = 0;
    // The player opened the progression room from the platform's screens.
    virtual void OnProgressionRoomEnter() = 0;
    // The player watches a stored match, `speed` times faster than it was
    // played: the game takes the display and replays the move log it kept.
    // A game that cannot replay ignores it (the default).
    virtual void OnWatchWillBegin(const TournamentMatch& match, const JsonDocument& moves, int speed);

protected:
    TournamentMatchDelegate() = default;

private:
    friend class TournamentPlatform;
    TournamentPlatform* _launchedOn = nullptr;
};

} // namespace brindo
