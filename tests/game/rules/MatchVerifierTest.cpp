// The match verifier against logs a player made: whole matches that verify
// and a table of tampered logs, each rejected with its reason; and the log's
// JSON form.
#include "game/rules/DiceMatch.h"
#include "game/rules/GameDefine.h"
#include "game/rules/MatchMoveLogJson.h"
#include "game/rules/MatchVerifier.h"
#include "game/rules/RollTiming.h"
#include "game/rules/SubRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace brindo;

namespace {

constexpr int PLAY_TIME = 300;
// The rows in the order WholeMatch fills them, one per turn. Row 6 is left out because the
// sub-total cannot be written.
constexpr std::array WRITABLE_ROWS{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

// Plays a match as the game would and logs it: the faces from the turn's
// stream, each move at the time given.
class LogBuilder {
public:
    LogBuilder()
    {
        log.playTime = PLAY_TIME;
        // One fixed seed per turn, 7919, 15838 and so on, so each run builds the same logs.
        for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) log.seeds.push_back(7919 * (turn + 1));
    }

    LogBuilder& Roll(double time)
    {
        // A new stream starts only when the turn has changed, and the subscript also records that
        // turn. A second roll in the same turn goes on where the first stopped: after five draws,
        // a roll with one die held takes draws six to nine.
        if (_streamTurn != _match.Turn()) _stream.emplace(log.seeds[static_cast<std::size_t>(_streamTurn = _match.Turn())]);
        std::vector<int> faces;
        for (int i = _match.UnheldCount(); i > 0; --i) faces.push_back(_stream->Range(1, 7));
        const MatchMove move = MatchMove::Roll(faces, time);
        _match.Roll(faces);
        // Lands at once, since the builder does not model the flight. The caller must leave enough
        // time before the next move, because the verifier judges the landing by the logged times.
        _match.Land();
        log.moves.push_back(move);
        return *this;
    }

    LogBuilder& Hold(int slot, double time)
    {
        // The match goes first: if it refuses the hold, the exception leaves before anything is
        // logged.
        _match.SetHold(slot, true);
        log.moves.push_back(MatchMove::Hold(slot, true, time));
        return *this;
    }

    LogBuilder& Write(int row, double time)
    {
        const auto section = static_cast<eSectionItemType>(row);
        // Must come before the log entry, whose points and bonus are read back from the written
        // row.
        _match.Write(section);
        const int bonus = _match.HasYatzyBonus(section) ? GameDefine::SCORE_YATZY_BONUS : 0;
        log.moves.push_back(MatchMove::Write(section, _match.Points(section), bonus, time));
        // Granted as soon as it is earned and not logged as a move, yet it counts in the final
        // score.
        if (_match.IsSubTotalBonusEarned() && !_match.IsSubTotalBonusGranted()) _match.GrantSubTotalBonus();
        if (_match.IsSheetComplete()) End(GameOverReason::Clear, time);
        return *this;
    }

    // Logs the move without asking the match. Pause and Resume leave the match alone, while Finish
    // also ends it by Force; a Resume can still be logged after that.
    LogBuilder& Add(MatchMoveKind kind, double time)
    {
        log.moves.push_back(MatchMove::Of(kind, time));
        if (kind == MatchMoveKind::Finish) End(GameOverReason::Force, time);
        return *this;
    }

    LogBuilder& End(GameOverReason reason, double time)
    {
        // Clamped at zero: an end at 300.02 leaves 0 seconds, not -0.02.
        const float timeLeft = static_cast<float>(std::max(0.0, PLAY_TIME - time));
        // The match ends first because the time bonus is part of the score logged below. The check
        // lets End be called again, which then rewrites only the log's end.
        if (!_match.IsEnded()) _match.End(reason, ScoreRules::TimeBonus(timeLeft));
        log.end = {.reason = reason, .time = time, .timeLeft = timeLeft, .score = _match.Score()};
        return *this;
    }

    MatchMoveLog log;

private:
    DiceMatch _match;
    std::optional<SubRandom> _stream;
    int _streamTurn = -1;
};

// Every turn: a roll, a hold of the first die, a second roll, the row written once the dice landed.
MatchMoveLog WholeMatch()
{
    LogBuilder player;
    for (std::size_t turn = 0; turn < WRITABLE_ROWS.size(); ++turn) {
        // Turns start 12 seconds apart and take 6.5: the first rolls at 2.0 and 5.5 and writes at
        // 8.5, the last writes at 152.5, well inside the play time.
        const double start = 2.0 + 12.0 * static_cast<double>(turn);
        player.Roll(start).Hold(0, start + 3.4).Roll(start + 3.5).Write(WRITABLE_ROWS[turn], start + 3.5 + 3.0);
    }
    return player.log;
}

// Finds a move by kind, with nth counted from 0; it goes down only on a matching kind. In
// WholeMatch each turn logs four moves, so the first two writes are at 3 and 7.
std::size_t IndexOf(const MatchMoveLog& log, MatchMoveKind kind, int nth)
{
    for (std::size_t i = 0; i < log.moves.size(); ++i) {
        if (log.moves[i].kind == kind && nth-- == 0) return i;
    }
    throw std::out_of_range("no such move");
}

void Insert(MatchMoveLog& log, std::size_t at, MatchMove move) { log.moves.insert(log.moves.begin() + static_cast<std::ptrdiff_t>(at), move); }

} // namespace

TEST(MatchVerifierTest, PlayedMatchesVerify)
{
    const MatchMoveLog whole = WholeMatch();
    const MatchVerdict verdict = MatchVerifier::Verify(whole);
    EXPECT_TRUE(verdict.verified) << verdict.reason;
    EXPECT_EQ(verdict.score, whole.end.score);
    EXPECT_GT(verdict.score, 50);

    LogBuilder paused;
    paused.Roll(1).Add(MatchMoveKind::Pause, 2).Add(MatchMoveKind::Resume, 2.01).Write(13, 5);
    // Ends slightly past the play time with 0 seconds left, and the log must still verify.
    paused.End(GameOverReason::TimeUp, PLAY_TIME + 0.02);
    EXPECT_TRUE(MatchVerifier::Verify(paused.log).verified) << MatchVerifier::Verify(paused.log).reason;

    LogBuilder finished;
    // The match is finished while paused, and the Resume logged at the same moment after it must
    // not spoil the log.
    finished.Roll(1).Write(13, 4.4).Add(MatchMoveKind::Pause, 5).Add(MatchMoveKind::Finish, 6).Add(MatchMoveKind::Resume, 6);
    EXPECT_TRUE(MatchVerifier::Verify(finished.log).verified) << MatchVerifier::Verify(finished.log).reason;
}

TEST(MatchVerifierTest, TamperedLogsAreRejectedWithTheReason)
{
    struct Case {
        const char* name;
        std::function<void(MatchMoveLog&)> tamper;
        const char* reason;
    };
    // Each change should trip just the rule it names. The changed face, for instance, stays within
    // 1 to 6 (3 becomes 4, 6 becomes 1), so it fails against the seed and not on its range.
    const std::vector<Case> cases{
        {"a face changed", [](MatchMoveLog& log) { log.moves[0].faces[2] = log.moves[0].faces[2] % 6 + 1; },
         "are not the seed's"},
        {"a fourth roll",
         [](MatchMoveLog& log) {
             LogBuilder player;
             player.Roll(1).Roll(5).Roll(9);
             // Added straight to the log, because the builder's own match would refuse a fourth
             // roll.
             player.log.moves.push_back(MatchMove::Roll(std::vector(5, 1), 13));
             log = player.End(GameOverReason::TimeUp, PLAY_TIME).log;
         },
         "no roll is left in this turn"},
        {"a row written twice", [](MatchMoveLog& log) { log.moves[IndexOf(log, MatchMoveKind::Write, 1)].row = log.moves[IndexOf(log, MatchMoveKind::Write, 0)].row; },
         "the row is written"},
        {"a score raised by one", [](MatchMoveLog& log) { ++log.end.score; }, "the submitted score"},
        {"points raised in a row", [](MatchMoveLog& log) { ++log.moves[IndexOf(log, MatchMoveKind::Write, 3)].points; },
         "the log says"},
        {"a write before the dice landed",
         [](MatchMoveLog& log) {
             const std::size_t write = IndexOf(log, MatchMoveKind::Write, 0);
             // The move before the write is the second roll, thrown with four dice as one is held.
             // The write comes 0.05 seconds before their shortest flight is over.
             log.moves[write].time = log.moves[write - 1].time + RollTiming::MinimumDuration(4) - 0.05;
         },
         "no roll has landed in this turn"},
        {"a time that goes back", [](MatchMoveLog& log) { log.moves[5].time = log.moves[4].time - 1; }, "goes back"},
        {"a hold on an empty slot",
         [](MatchMoveLog& log) { Insert(log, 0, MatchMove::Hold(2, true, 0.5)); },
         "an empty slot cannot be held"},
        {"a roll after the play time",
         [](MatchMoveLog& log) {
             // Cuts the log just before the last write, so its final move is the thirteenth turn's
             // second roll, which is then moved past the play time.
             log.moves.resize(IndexOf(log, MatchMoveKind::Write, 12));
             log.moves.back().time = PLAY_TIME + 1;
             log.end = {.reason = GameOverReason::Clear, .time = PLAY_TIME + 5, .timeLeft = 0, .score = 0};
         },
         "the match has ended"},
        {"a time bonus raised", [](MatchMoveLog& log) { log.end.timeLeft += 30; }, "the end leaves"},
        {"a roll while paused",
         [](MatchMoveLog& log) { Insert(log, 0, MatchMove::Of(MatchMoveKind::Pause, 1)); }, "the match is paused"},
        {"a seed missing", [](MatchMoveLog& log) { log.seeds.pop_back(); }, "13"},
        {"another end", [](MatchMoveLog& log) { log.end.reason = GameOverReason::TimeUp; }, "the log ends by TimeUp"},
    };
    for (const Case& tampered : cases) {
        // Built anew for each case, so the changes do not add up.
        MatchMoveLog log = WholeMatch();
        tampered.tamper(log);
        const MatchVerdict verdict = MatchVerifier::Verify(log);
        EXPECT_FALSE(verdict.verified) << tampered.name;
        // Looks for a part of the reason, so the full message may say more, such as the numbers
        // involved.
        EXPECT_NE(verdict.reason.find(tampered.reason), std::string::npos) << tampered.name << ": " << verdict.reason;
    }
}

TEST(MatchVerifierTest, LogReadsBackFromJsonAndBadFieldsAreNamed)
{
    const MatchMoveLog whole = WholeMatch();
    const JsonResult<MatchMoveLog> back = MatchMoveLogJson::Read(MatchMoveLogJson::Write(whole));
    ASSERT_TRUE(back) << back.error;
    // Compares the two logs through their JSON form, so any field the writer puts out and the
    // reader loses shows up here.
    EXPECT_EQ(MatchMoveLogJson::Write(*back.value), MatchMoveLogJson::Write(whole));
    EXPECT_TRUE(MatchVerifier::Verify(*back.value).verified);

    JsonDocument bad = MatchMoveLogJson::Write(whole);
    // Move 1 is the hold of the first turn, and the error must name it by its index.
    bad["moves"][1].erase("slot");
    EXPECT_EQ(MatchMoveLogJson::Read(bad).error, "log.moves[1].slot: missing");
    bad = MatchMoveLogJson::Write(whole);
    bad["moves"][0]["move"] = "teleport";
    EXPECT_EQ(MatchMoveLogJson::Read(bad).error, "log.moves[0].move: not a known name");
    EXPECT_FALSE(MatchMoveLogJson::Parse("{\"playTime\": 300"));
    // Well-formed JSON, but an array where the log has to be an object.
    EXPECT_FALSE(MatchMoveLogJson::Parse("[]"));
}
