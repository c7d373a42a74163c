// MatchTrace: the trace of every match, one line per event (--trace FILE).
// It listens on the message bus to the events of the dice match (begin with
// the stream seeds, rolls, holds, written rows), of the block-merge match
// (blocks, steers, drops, landings, merges, combos), of the match driver (every
// score that counts, the end) and of the result popup (the records, every
// submission) and writes them to the open trace in the order they happen.
// Lines are written while it lives.
#pragma once

#include "platform/rx/Subscription.h"

#include <vector>

namespace brindo {

class MatchTrace {
public:
    MatchTrace();

private:
    void TraceMergeBoard();

    std::vector<Subscription> _subscriptions;
};

} // namespace brindo
