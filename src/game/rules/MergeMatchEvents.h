// What a block-merge match tells its listener, one event per thing that
// happened, in the order it happened. Counted points and the end are the
// ScoreAdded and MatchEnded events the dice match uses too.
#pragma once

#include "game/rules/DiceMatchEvents.h"
#include "game/rules/MergeBoard.h"

#include <variant>

namespace brindo {

// The block with this index of the number list entered the board.
struct MergeBlockCreated {
    int index = 0;
    int number = 0;
    int id = 0;
};

struct MergeBlockSteered {
    int column = 0;
};

struct MergeBlockDropped {
    int column = 0;
};

struct MergeBlockLanded {
    BlockLanded landed;
    int number = 0;
};

struct MergeBlocksMerged {
    MergeStep step;
};

// The chain of a landing has ended.
struct MergeChainEnded {
    ChainEnd end;
};

// The board asks the match driver for an ending: GameOver for a full board, Clear after a 2048.
struct MergeEndingAsked {
    GameOverReason reason = GameOverReason::None;
};

using MergeMatchEvent = std::variant<MergeBlockCreated, MergeBlockSteered, MergeBlockDropped, MergeBlockLanded,
                                     MergeBlocksMerged, ScoreAdded, MergeChainEnded, MergeEndingAsked, MatchEnded>;

} // namespace brindo
