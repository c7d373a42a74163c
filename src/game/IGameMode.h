// IGameMode: what the match driver asks of the game mode that plays on its
// scene (the dice; the block board would be another). The driver keeps what
// every mode shares — the clock, the score messages, the end reasons and the
// time bonus — and tells the mode when a match is prepared, runs and ends.
#pragma once

#include "game/rules/GameEnums.h"

namespace brindo {

class GameMasterController;

class IGameMode {
public:
    virtual ~IGameMode() = default;

    // A new match: the mode resets its pieces (NewGame).
    virtual void NewGame(GameMasterController& driver) = 0;
    // The match loop starts (RunGame).
    virtual void OnRunGame() = 0;
    // The match ended with the reason (once; a clear may still follow a
    // time-up). `timeBonus` is the time bonus a clear added.
    virtual void OnGameOver(GameOverReason reason, int timeBonus) = 0;
};

} // namespace brindo
