/*
 * Replays a logged match on a fresh DiceMatch and compares what comes out with what the log
 * claims. Run checks the log's frame, then feeds each move to Apply, which first brings landing
 * and time-up to the move's moment through Advance and then performs the move. Dice faces are
 * drawn again from the turn's seed, and points, bonuses, end reason and final score are
 * recomputed. Any disagreement throws Rejected, which Verify turns into a verdict with the reason.
 */
#include "game/rules/MatchVerifier.h"

#include "game/rules/GameDefine.h"
#include "game/rules/MatchEnding.h"
#include "game/rules/RollTiming.h"
#include "game/rules/SubRandom.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace brindo {
namespace {

// Frame times and the float animation lengths may differ by this much.
constexpr double LANDING_SLACK = 1e-3;

// Run wraps whatever a move throws, a DiceMatchError included, in this type with the move's index,
// so Verify needs only one handler.
class Rejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

std::string FacesText(const DiceFaces& faces, int count)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + std::to_string(faces[static_cast<std::size_t>(i)]);
    return text + "]";
}

// The match played again move by move; a move the game would not take throws.
class Recomputation {
public:
    // The log is kept by reference and must outlive this object.
    Recomputation(const MatchMoveLog& log, DiceMatch::Listener listener) : _log(log), _match(std::move(listener)) {}

    void Run()
    {
        if (_log.playTime <= 0) throw Rejected("the play time is not positive");
        // Must come before the replay: TurnStream indexes the seeds by turn and relies on there
        // being one for each turn below MAX_TURN_COUNT.
        if (static_cast<int>(_log.seeds.size()) != GameDefine::MAX_TURN_COUNT) {
            throw Rejected("the log has " + std::to_string(_log.seeds.size()) + " seeds, a match has " +
                           std::to_string(GameDefine::MAX_TURN_COUNT));
        }
        for (std::size_t i = 0; i < _log.moves.size(); ++i) {
            const MatchMove& move = _log.moves[i];
            try {
                Apply(move);
            } catch (const std::exception& refused) {
                throw Rejected("move " + std::to_string(i) + " (" + ToString(move.kind) + " at " + Seconds(move.time) +
                               "): " + refused.what());
            }
        }
        // Outside the loop's handler, so its messages carry no move number.
        Finish();
    }

    [[nodiscard]] int Score() const { return _match.Score(); }

private:
    void Apply(const MatchMove& move)
    {
        // Equal times are allowed, so several moves may share one moment; only a step backwards is
        // refused.
        if (move.time < _lastTime) throw Rejected("its time goes back from " + Seconds(_lastTime));
        if (move.time > _log.end.time + MatchVerifier::TIME_TOLERANCE) throw Rejected("it comes after the end");
        _lastTime = move.time;
        // Has to precede the move: a hold or a write depends on whether the dice have landed and
        // whether time has run out by then.
        Advance(move.time);
        if (_paused && move.kind != MatchMoveKind::Resume && move.kind != MatchMoveKind::Finish) {
            throw Rejected("the match is paused");
        }
        switch (move.kind) {
        case MatchMoveKind::Roll: Roll(move); break;
        case MatchMoveKind::Hold: SetHold(move.slot, true); break;
        case MatchMoveKind::Release: SetHold(move.slot, false); break;
        case MatchMoveKind::Write: Write(move); break;
        case MatchMoveKind::Pause:
            if (_paused) throw Rejected("the match is paused already");
            _paused = true;
            break;
        case MatchMoveKind::Resume:
            if (!_paused) throw Rejected("the match is not paused");
            _paused = false;
            break;
        case MatchMoveKind::Finish:
            if (!_paused) throw Rejected("a match is finished from the pause");
            // As in the game, a finish after another end changes nothing.
            if (AcceptsEnding(_match.EndReason(), GameOverReason::Force)) _match.End(GameOverReason::Force);
            break;
        }
    }

    // The time-up and the landing of the roll in flight, in the order they came by `time`.
    void Advance(double time)
    {
        const bool rolling = _match.phase() == DiceMatch::Phase::Rolling;
        if (!_match.IsEnded() && time > _log.playTime + MatchVerifier::TIME_TOLERANCE) {
            // Dice due by the time-up land before the end is set. With 300 seconds of play, a roll
            // at 299 tumbles until 301 and so never lands, which the infinite landing time
            // ensures. A roll that has stopped tumbling but is not yet due keeps its landing time
            // and lands below, after the end.
            if (rolling && _landsAt <= _log.playTime) _match.Land();
            // Dice still tumbling at the time-up stay on the tray.
            else if (rolling && _tumbleEnds > _log.playTime) _landsAt = INFINITY;
            _match.End(GameOverReason::TimeUp);
        }
        // The phase is asked again instead of using `rolling`, because the branch above may
        // already have landed the roll.
        if (_match.phase() == DiceMatch::Phase::Rolling && time >= _landsAt) _match.Land();
    }

    void Roll(const MatchMove& move)
    {
        // The log must name one face for each unheld die. The match is given the faces drawn from
        // the seed, and the logged ones are only compared with them.
        const int count = _match.UnheldCount();
        if (move.faceCount != count) {
            throw Rejected(std::to_string(move.faceCount) + " faces for " + std::to_string(count) + " dice");
        }
        DiceFaces drawn{};
        SubRandom& stream = TurnStream();
        for (int i = 0; i < count; ++i) {
            // The upper argument is one above the highest face: 1 and 7 for faces 1 to 6.
            drawn[static_cast<std::size_t>(i)] = stream.Range(GameDefine::MIN_DICE_COUNT, GameDefine::MAX_DICE_COUNT + 1);
        }
        _match.Roll(std::span<const int>(drawn).first(static_cast<std::size_t>(count)));
        if (drawn != move.faces) {
            throw Rejected("the faces " + FacesText(move.faces, count) + " are not the seed's " +
                           FacesText(drawn, count));
        }
        // The slack moves the landing slightly earlier, so that a move logged a fraction of a
        // millisecond before the computed landing still finds the dice down.
        _landsAt = move.time + RollTiming::MinimumDuration(count) - LANDING_SLACK;
        _tumbleEnds = move.time + GameDefine::DICE_ROLL_DURATION;
    }

    // The stream is seeded at the first roll of a turn and kept for its later rolls: after five
    // dice, a second roll of two takes the sixth and seventh draws. Seeding it again for each roll
    // would repeat the first faces.
    SubRandom& TurnStream()
    {
        const int turn = _match.Turn();
        if (_streamTurn != turn && turn < GameDefine::MAX_TURN_COUNT) {
            _stream.emplace(_log.seeds[static_cast<std::size_t>(turn)]);
            _streamTurn = turn;
        }
        if (!_stream) throw Rejected("a roll after the last turn");
        return *_stream;
    }

    void SetHold(int slot, bool hold)
    {
        // A hold that changes nothing is refused here. The range test protects the IsHeld call; a
        // slot outside 0 to 4 goes on to the match.
        if (slot >= 0 && slot < DiceMatch::DICE_COUNT && _match.IsHeld(slot) == hold) {
            throw Rejected(std::string("the die is ") + (hold ? "held" : "released") + " already");
        }
        _match.SetHold(slot, hold);
    }

    void Write(const MatchMove& move)
    {
        // The row is written first, because its points and Yatzy bonus are then read back from the
        // match and compared with the log.
        _match.Write(move.row);
        const int bonus = _match.HasYatzyBonus(move.row) ? GameDefine::SCORE_YATZY_BONUS : 0;
        if (move.points != _match.Points(move.row) || move.bonus != bonus) {
            throw Rejected("the row gives " + std::to_string(_match.Points(move.row)) + " + " + std::to_string(bonus) +
                           ", the log says " + std::to_string(move.points) + " + " + std::to_string(move.bonus));
        }
        // Granted right after the write that earns it and before a clear can end the match; the
        // test for an earlier grant keeps it to one time.
        if (_match.IsSubTotalBonusEarned() && !_match.IsSubTotalBonusGranted()) _match.GrantSubTotalBonus();
        if (!_match.IsSheetComplete()) return;
        // A last row written after the time-up counts as zero seconds left: with 300 seconds of
        // play, a write at 302 gives 0, not -2.
        const double clockLeft = std::max(0.0, _log.playTime - move.time);
        if (std::abs(clockLeft - _log.end.timeLeft) > MatchVerifier::TIME_TOLERANCE) {
            throw Rejected("the end leaves " + Seconds(_log.end.timeLeft) + ", the clock " + Seconds(clockLeft));
        }
        // The bonus is computed from the logged remaining time, which is why that value had to
        // agree with the clock first.
        _match.End(GameOverReason::Clear, ScoreRules::TimeBonus(_log.end.timeLeft));
    }

    void Finish()
    {
        const MatchLogEnd& end = _log.end;
        if (end.time < _lastTime) throw Rejected("the end comes before the last move");
        Advance(end.time);
        // Advance ends a match only when the time is past the limit by more than the tolerance. A
        // log that ends by time-up at exactly 300 of 300 seconds is therefore still running here
        // and is ended below.
        const bool clockRanOut = end.time >= _log.playTime - MatchVerifier::TIME_TOLERANCE;
        if (!_match.IsEnded() && end.reason == GameOverReason::TimeUp && clockRanOut) {
            _match.End(GameOverReason::TimeUp);
        }
        if (_match.EndReason() != end.reason) {
            throw Rejected(std::string("the log ends by ") + ToString(end.reason) + ", the moves by " +
                           ToString(_match.EndReason()));
        }
    }

    const MatchMoveLog& _log;
    DiceMatch _match;
    std::optional<SubRandom> _stream;
    // -1 matches no turn, so turn 0 gets its stream too.
    int _streamTurn = -1;
    double _lastTime = 0;
    double _landsAt = 0;
    double _tumbleEnds = 0;
    bool _paused = false;
};

} // namespace

// The listener hears the events of the replay up to the point where it is rejected. The score
// returned with a rejection is likewise what the match had reached by then, which is why the
// replay object is created outside the try block.
MatchVerdict MatchVerifier::Verify(const MatchMoveLog& log, DiceMatch::Listener listener)
{
    Recomputation match(log, std::move(listener));
    try {
        match.Run();
    } catch (const Rejected& rejected) {
        return {.verified = false, .score = match.Score(), .reason = rejected.what()};
    }
    if (match.Score() != log.end.score) {
        return {.verified = false,
                .score = match.Score(),
                .reason = "the submitted score " + std::to_string(log.end.score) + " is not the recomputed " +
                          std::to_string(match.Score())};
    }
    return {.verified = true, .score = match.Score(), .reason = {}};
}

} // namespace brindo
