// The monkey's invariants: a match heard on the message bus that ends
// twice, ends with a score its lines do not add up to, submits another
// score or shows two result popups is caught, and so are an unobserved task
// failure and a stored file that no longer reads back.
#include "app/MonkeyWatch.h"
#include "game/ScoreMessage.h"
#include "game/rules/MergeMatchEvents.h"
#include "platform/core/Debug.h"
#include "platform/core/Task.h"
#include "platform/engine/Engine.h"
#include "platform/rx/MessageBroker.h"
#include "screens/ResultMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <unistd.h>
#include <vector>

using namespace brindo;

namespace {

EngineSettings VirtualClock()
{
    EngineSettings settings;
    settings.virtualClock = true;
    return settings;
}

class MonkeyWatchTest : public ::testing::Test {
protected:
    // The tests cause failures on purpose, so their log is kept off standard error. The switch is
    // static, hence the destructor turns it back on for later tests in the process.
    MonkeyWatchTest() { Debug::SetEchoToStandardError(false); }
    ~MonkeyWatchTest() override
    {
        Debug::SetEchoToStandardError(true);
        std::filesystem::remove_all(folder);
    }

    Engine engine{VirtualClock()};
    // Not created here. Removing a folder that does not exist does nothing, so tests that store no
    // files need no special care.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindo-monkey-watch-" + std::to_string(::getpid()));
};

// These helpers publish on the process's default broker, and the watch is handed nothing directly.
// A test must therefore create its watch before it calls them.
void Begin() { MessageBroker::Default().Publish(MatchBeganMessage{}); }
void Score(int points) { MessageBroker::Default().Publish(ScoreMessage{.Score = points, .Type = ScoreType::Section}); }
void End(GameOverReason reason, int score)
{
    MessageBroker::Default().Publish(GameOverMessage{.Reason = reason, .TimeLeft = 0, .Score = score});
}
// The watch counts this message as a result popup, so no screen has to be opened.
void Popup() { MessageBroker::Default().Publish(RecordsAppliedMessage{}); }
void Submit(int score) { MessageBroker::Default().Publish(ScoreSubmitMessage{.score = score, .attempt = 1}); }

struct MatchCase {
    const char* name;
    // Runs while the watch is already listening.
    std::function<void()> play;
    const char* complaint;  // a part of the failure; empty when every invariant holds
};

// Each case played to a fresh watch, which must hold or complain as the case says.
void ExpectVerdicts(const std::vector<MatchCase>& cases)
{
    for (const MatchCase& match : cases) {
        SCOPED_TRACE(match.name);
        // A new watch for each case starts the match count again, which is why the expected texts
        // can say "match 1".
        const MonkeyWatch watch;
        match.play();
        // Needs its own branch: an empty text is found in any string, so the search below would
        // pass whatever the watch complained of.
        if (*match.complaint == '\0') {
            EXPECT_EQ(watch.failure(), "");
        } else {
            EXPECT_NE(watch.failure().find(match.complaint), std::string::npos) << watch.failure();
        }
    }
}

} // namespace

TEST_F(MonkeyWatchTest, EveryBrokenMatchInvariantIsCaughtAndAWholeMatchPasses)
{
    // The comma operator runs the calls from left to right, so the messages arrive in the order
    // written. Most cases break one rule and leave the rest of the match in order, so the
    // complaint points at that rule.
    const std::vector<MatchCase> cases = {
        {"two whole matches",
         [] {
             for (int match = 0; match < 2; ++match) {
                 // The lines add up to 10 + 0 + 35 = 45. Sending the same score twice is allowed.
                 // The second round shows that the sum starts again with a new match; carried
                 // over, it would reach 90.
                 Begin(), Score(10), Score(0), Score(35), End(GameOverReason::Clear, 45), Popup(), Submit(45), Submit(45);
             }
         },
         ""},
        {"ended twice", [] { Begin(), Score(4), End(GameOverReason::Force, 4), End(GameOverReason::Force, 4); },
         "match 1 ended twice (Force, then Force)"},
        {"final score off its lines", [] { Begin(), Score(10), End(GameOverReason::Clear, 12); },
         "ended with 12 points, but its score lines add up to 10"},
        {"rows written while time up plays",
         [] {
             // After a time-up end, rows may still score and a second end may follow: 3 points at
             // time up, then 2 and 7, make the 12 of the final end. After a Force end, as the
             // cases around this one show, neither is accepted.
             Begin(), Score(3), End(GameOverReason::TimeUp, 3), Score(2), Score(7), End(GameOverReason::Clear, 12);
             Popup(), Submit(12);
         },
         ""},
        {"points after the end", [] { Begin(), Score(3), End(GameOverReason::Force, 3), Score(2); },
         "counted 2 points after it ended"},
        {"points after the result popup", [] { Begin(), End(GameOverReason::TimeUp, 0), Popup(), Score(2); },
         "counted 2 points after it ended"},
        {"another score submitted", [] { Begin(), Score(5), End(GameOverReason::Clear, 5), Popup(), Submit(6); },
         "submitted 6 points, but its score lines add up to 5"},
        {"two result popups", [] { Begin(), End(GameOverReason::Force, 0), Popup(), Popup(); },
         "showed 2 result popups"},
        {"a popup before the end", [] { Begin(), Popup(); }, "a result popup opened with no match ended"},
    };
    // The cases capture nothing, so they could be played in another order with the same verdicts.
    ExpectVerdicts(cases);
}

TEST_F(MonkeyWatchTest, ATaskThatFailsWithNobodyWaitingIsCaught)
{
    // Created before the task fails, so that it is there when the exception is logged.
    const MonkeyWatch watch;
    // The co_return is not reached, but it makes the lambda a coroutine. Without it the exception
    // would leave the call itself instead of being held by the task.
    auto failing = []() -> Task<> {
        throw std::runtime_error("the lobby is gone");
        co_return;
    };
    // Gives up the result, so no caller is left to receive the exception.
    failing().Forget();
    // Steps a few frames to let the failure reach the log before the watch is asked.
    for (int frame = 0; frame < 3; ++frame) engine.Step(1.0 / 60.0);
    EXPECT_NE(watch.failure().find("an exception reached the log"), std::string::npos) << watch.failure();
    EXPECT_NE(watch.failure().find("the lobby is gone"), std::string::npos) << watch.failure();
}

TEST_F(MonkeyWatchTest, StoredFilesMustReadBack)
{
    // Creates the fixture's folder as well, on the way to the nested one.
    std::filesystem::create_directories(folder / "tournament");
    std::ofstream(folder / "PlayerPrefs.json") << R"({"language":"ko"})";
    std::ofstream(folder / "tournament" / "profile.json") << R"({"name":"player"})";
    {
        // Two readable files must pass first; otherwise the complaints below could come from them
        // and not from the added fault.
        MonkeyWatch watch;
        watch.CheckStoredData(folder);
        EXPECT_EQ(watch.failure(), "");
    }
    // Three ways to fail: an array cut short, a text that is valid JSON but holds null, and a .bad
    // file, which is refused although its content parses.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"tournament/matches.json", "[1, 2"},
        {"PeriodScore.json", "null"},
        {"tournament/progression.json.bad", "{}"},
    };
    for (const auto& [name, text] : faults) {
        SCOPED_TRACE(name);
        std::ofstream(folder / name) << text;
        // A new watch each time, so a complaint about an earlier file cannot be taken for this
        // one.
        MonkeyWatch watch;
        watch.CheckStoredData(folder);
        EXPECT_NE(watch.failure().find(name), std::string::npos) << watch.failure();
        // Leaves the two good files alone in the folder, so the next round again has a single
        // fault.
        std::filesystem::remove(folder / name);
    }
}

TEST_F(MonkeyWatchTest, ABlockMergeMatchKeepsTheSameInvariantsFromItsSetUpOn)
{
    // Announces a block without giving points; scores are published separately by the helper
    // below.
    auto block = [](int index) { MessageBroker::Default().Publish(MergeBlockCreated{.index = index, .number = 2, .id = index}); };
    auto points = [](int score, ScoreType type) { MessageBroker::Default().Publish(ScoreMessage{.Score = score, .Type = type}); };
    // The cases hold references to the two helpers above, so they must be played before this test
    // returns.
    const std::vector<MatchCase> cases = {
        {"a whole match",
         [&] {
             // Merge and combo points count alike: 320 + 100 = 420, and the block created
             // afterwards adds nothing. The case that finishes before a block appears shows that
             // the match starts with its begin message. In the case with block 0 twice, the second
             // one must not start match 2, or the two popups would not both be counted for match
             // 1.
             Begin(), block(0), block(1), points(320, ScoreType::Merge), points(100, ScoreType::Combo), block(2);
             End(GameOverReason::GameOver, 420), Popup(), Submit(420);
         },
         ""},
        {"finished before its first block", [&] { Begin(), End(GameOverReason::Force, 0), Popup(), Submit(0); }, ""},
        {"a first block is no new match",
         [&] { Begin(), block(0), points(40, ScoreType::Merge), block(0), End(GameOverReason::GameOver, 40), Popup(), Popup(); },
         "match 1 showed 2 result popups"},
        {"ended twice", [&] { Begin(), block(0), End(GameOverReason::GameOver, 0), End(GameOverReason::Clear, 0); },
         "match 1 ended twice (GameOver, then Clear)"},
        {"another score submitted",
         [&] { Begin(), block(0), points(80, ScoreType::Merge), End(GameOverReason::TimeUp, 80), Submit(0); },
         "submitted 0 points, but its score lines add up to 80"},
    };
    ExpectVerdicts(cases);
}
