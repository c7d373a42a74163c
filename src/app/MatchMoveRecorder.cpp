/*
 * Builds up one match's log from bus messages and gives it to the tournament platform as JSON. A
 * dice match's begin clears the log and opens recording; the handlers then append moves stamped
 * with the time since the clock started, until a block-merge match closes recording. Game over
 * fills in the ending and hands the log over, and a score submission updates the score and hands
 * it over again.
 */
#include "app/MatchMoveRecorder.h"

#include "game/ScoreMessage.h"
#include "game/rules/DiceMatchEvents.h"
#include "game/rules/GameDefine.h"
#include "game/rules/MergeMatchEvents.h"
#include "game/rules/MatchMoveLogJson.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tournament/TournamentPlatform.h"
#include "screens/ResultMessages.h"

namespace brindo {

template <typename Message, typename Handle>
void MatchMoveRecorder::Listen(Handle handle)
{
    _subscriptions.push_back(MessageBroker::Default().Receive<Message>().Subscribe(
        [this, handle](const Message& message) {
            // Checked for each message, so the subscriptions stay in place between matches and
            // only the flag changes.
            if (_recording) handle(message);
        }));
}

MatchMoveRecorder::MatchMoveRecorder()
{
    // Subscribed without Listen, whose check would drop the very message that turns recording on.
    _subscriptions.push_back(MessageBroker::Default().Receive<DiceMatchBegan>().Subscribe(
        [this](const DiceMatchBegan& began) {
            _log = {.playTime = GameDefine::PLAY_TIME, .seeds = began.seeds, .moves = {}, .end = {}};
            _recording = true;
            _clockStart.reset();
            _turnEnding = false;
        }));
    // A block-merge match keeps no move log: nothing of it may go on the last dice match's log.
    _subscriptions.push_back(MessageBroker::Default().Receive<MergeBlockCreated>().Subscribe(
        [this](const MergeBlockCreated&) { _recording = false; }));
    Listen<MatchClockStartedMessage>([this](const MatchClockStartedMessage&) { _clockStart = Time::Now(); });
    Listen<DiceThrown>([this](const DiceThrown& thrown) {
        Add(MatchMove::Roll(std::span(thrown.drawn).first(static_cast<std::size_t>(thrown.thrown))));
    });
    Listen<DiceHeld>([this](const DiceHeld& held) {
        if (!_turnEnding) Add(MatchMove::Hold(held.slot, held.held));
    });
    Listen<RowWritten>([this](const RowWritten& written) {
        Add(MatchMove::Write(written.row, written.points, written.bonus));
        // From here on, hold changes are ignored until TurnStarted clears the flag.
        _turnEnding = true;
    });
    Listen<TurnStarted>([this](const TurnStarted&) { _turnEnding = false; });
    Listen<MatchPausedMessage>([this](const MatchPausedMessage& pause) {
        Add(MatchMove::Of(pause.Paused ? MatchMoveKind::Pause : MatchMoveKind::Resume));
    });
    Listen<ForceFinishMessage>([this](const ForceFinishMessage&) { Add(MatchMove::Of(MatchMoveKind::Finish)); });
    Listen<GameOverMessage>([this](const GameOverMessage& end) {
        _log.end = {.reason = end.Reason, .time = ClockTime(), .timeLeft = end.TimeLeft, .score = end.Score};
        HandToPlatform();
    });
    Listen<ScoreSubmitMessage>([this](const ScoreSubmitMessage& submit) {
        _log.end.score = submit.score;
        HandToPlatform();
    });
}

void MatchMoveRecorder::Add(MatchMove move)
{
    // Replaces any time the move came with, so callers need not set one.
    move.time = ClockTime();
    _log.moves.push_back(move);
}

// Stays 0 until the clock starts, so a move made before that is stamped 0.
double MatchMoveRecorder::ClockTime() const { return _clockStart ? Time::Now() - *_clockStart : 0.0; }

void MatchMoveRecorder::HandToPlatform() const
{
    TournamentPlatform& platform = TournamentPlatform::Main();
    // Without a current match there is nothing to keep the log with, and the JSON is not built.
    if (platform.CurrentMatch()) platform.KeepMoveLog(MatchMoveLogJson::Write(_log));
}

} // namespace brindo
