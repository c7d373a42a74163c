/*
 * Turns match messages from the bus into named trace records with JSON fields. The constructor
 * sets up a subscription per message type, with the block-merge ones in a method of their own, and
 * each handler passes fields from its message straight to TraceWriter. The handlers share no match
 * state, so a line depends on its message alone. The kept subscriptions tie the tracing to the
 * object's life.
 */
#include "app/MatchTrace.h"

#include "app/TraceWriter.h"
#include "game/ScoreMessage.h"
#include "game/rules/DiceMatchEvents.h"
#include "game/rules/MergeMatchEvents.h"
#include "platform/rx/MessageBroker.h"
#include "screens/ResultMessages.h"

#include <nlohmann/json.hpp>

#include <span>
#include <vector>

namespace brindo {
namespace {

// Message has to be named by the caller, since only Write can be deduced from the argument. The
// returned subscription must be kept for the tracing to go on.
template <typename Message, typename Write>
Subscription Trace(Write write)
{
    return MessageBroker::Default().Receive<Message>().Subscribe([write](const Message& message) {
        // Asked at each message rather than at subscription, so a trace opened or closed later is
        // respected, and no fields are gathered while none is open.
        if (TraceWriter::IsOpen()) write(message);
    });
}

} // namespace

MatchTrace::MatchTrace()
{
    _subscriptions.push_back(Trace<DiceMatchBegan>([](const DiceMatchBegan& began) {
        TraceWriter::Write("begin", {{"seeds", began.seeds}});
    }));
    _subscriptions.push_back(Trace<DiceRolled>([](const DiceRolled& rolled) {
        const std::span<const int> drawn = rolled.faces();
        // The JSON library turns a vector into an array; the copy holds just the faces that
        // faces() returns.
        const std::vector<int> faces(drawn.begin(), drawn.end());
        TraceWriter::Write("roll", {{"turn", rolled.turn}, {"faces", faces}, {"kept", rolled.kept}});
    }));
    _subscriptions.push_back(Trace<DiceHeld>([](const DiceHeld& held) {
        TraceWriter::Write("hold", {{"index", held.slot}, {"held", held.held}});
    }));
    _subscriptions.push_back(Trace<RowWritten>([](const RowWritten& written) {
        // The row goes out as its enum number, so reordering that enum would change what existing
        // traces mean.
        TraceWriter::Write("write",
                           {{"row", static_cast<int>(written.row)}, {"points", written.points}, {"bonus", written.bonus}});
    }));
    TraceMergeBoard();
    _subscriptions.push_back(Trace<ScoreMessage>([](const ScoreMessage& score) {
        TraceWriter::Write("score", {{"score", score.Score}, {"type", static_cast<int>(score.Type)}});
    }));
    _subscriptions.push_back(Trace<GameOverMessage>([](const GameOverMessage& end) {
        // Unlike the score's type above, the reason goes through ToString and so does not depend
        // on the enum's numbering.
        TraceWriter::Write("end", {{"reason", ToString(end.Reason)}, {"timeLeft", end.TimeLeft}, {"score", end.Score}});
    }));
    _subscriptions.push_back(Trace<RecordsAppliedMessage>([](const RecordsAppliedMessage& records) {
        TraceWriter::Write("records", {{"today", records.todayScore},
                                       {"weekly", records.weeklyScore},
                                       {"all", records.allScore},
                                       {"newToday", records.newToday},
                                       {"newWeekly", records.newWeekly},
                                       {"newAll", records.newAll}});
    }));
    _subscriptions.push_back(Trace<ScoreSubmitMessage>([](const ScoreSubmitMessage& submit) {
        TraceWriter::Write("submit", {{"score", submit.score}, {"attempt", submit.attempt}});
    }));
}

void MatchTrace::TraceMergeBoard()
{
    _subscriptions.push_back(Trace<MergeBlockCreated>([](const MergeBlockCreated& created) {
        TraceWriter::Write("block", {{"index", created.index}, {"number", created.number}});
    }));
    _subscriptions.push_back(Trace<MergeBlockSteered>([](const MergeBlockSteered& steered) {
        TraceWriter::Write("steer", {{"column", steered.column}});
    }));
    _subscriptions.push_back(Trace<MergeBlockDropped>([](const MergeBlockDropped& dropped) {
        TraceWriter::Write("drop", {{"column", dropped.column}});
    }));
    _subscriptions.push_back(Trace<MergeBlockLanded>([](const MergeBlockLanded& landed) {
        TraceWriter::Write("land", {{"column", landed.landed.x},
                                    {"row", landed.landed.y},
                                    {"number", landed.number},
                                    {"full", landed.landed.gameOver}});
    }));
    _subscriptions.push_back(Trace<MergeBlocksMerged>([](const MergeBlocksMerged& merged) {
        // Partners is written as a count, not as a list of the blocks.
        TraceWriter::Write("merge", {{"column", merged.step.x},
                                     {"row", merged.step.y},
                                     {"number", merged.step.number},
                                     {"partners", merged.step.partners.size()},
                                     {"points", merged.step.score}});
    }));
    _subscriptions.push_back(Trace<MergeChainEnded>([](const MergeChainEnded& ended) {
        // A chain with no combo leaves no line; a count of 1 is enough for one.
        if (ended.end.comboCount >= 1)
            TraceWriter::Write("combo", {{"count", ended.end.comboCount}, {"points", ended.end.comboScore}});
    }));
}

} // namespace brindo
