/*
 * Drives the tournament platform through whole sessions: launch, match, score, results and
 * restart. The fixture supplies the recording delegate, the data folder, the list of logged
 * problems and a way to step frames. Calls change the platform's own state at once, but news for
 * the game or a caller is held back until a later frame, so the tests check both before and after
 * stepping. The random stream, the debug switches and the environment variable are shared by the
 * process and must be restored. A restart is played by destroying one platform and making another
 * on the same folder.
 */
#include "TournamentTest.h"

#include "platform/tournament/TournamentRandom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace brindo;
using ::testing::HasSubstr;

namespace {

// The answers one caller received.
struct Answers {
    int successes = 0;
    std::vector<std::string> failures;

    // Adds both kinds of answer, so a submission answered twice, or with success and failure,
    // shows up as more than one.
    [[nodiscard]] std::size_t Count() const { return static_cast<std::size_t>(successes) + failures.size(); }
};

// Both callbacks hold a reference to the answers, which must stay in place until the answer has
// come or the platform is gone.
void Submit(TournamentPlatform& platform, int score, Answers& answers)
{
    platform.SubmitScore(
        score, [&answers] { ++answers.successes; },
        [&answers](const std::string& reason) { answers.failures.push_back(reason); });
}

// Draws from the one shared stream and so advances it: two calls in the same match give different
// parts of the sequence. The tests start a match first.
std::vector<float> RandomValues(int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(TournamentRandom::Next().value());
    return values;
}

class TournamentPlatformTest : public brindo::testing::TournamentTest {
protected:
    // Throws when the id is unknown, so the test fails with a clear message instead of using a
    // null pointer.
    const Tournament& Get(TournamentPlatform& platform, std::string_view id)
    {
        const Tournament* tournament = platform.FindTournament(id);
        if (tournament == nullptr) throw std::runtime_error("no tournament " + std::string(id));
        return *tournament;
    }
};

} // namespace

TEST_F(TournamentPlatformTest, LaunchingShowsTheLobbyWithTheVolumesAndMusicTheGameSet)
{
    TournamentPlatform platform;
    // The volume is limited to 1, so 1.5 reads back as 1.0, while 0.25 is within range and stays
    // as it is. Both are set before Launch and must survive it.
    platform.SetSfxVolume(1.5f);
    platform.SetMusicVolume(0.25f);
    platform.SetBackgroundMusic("bgm_menu.mp3");
    EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::None);

    platform.Launch(game);

    EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::Lobby);
    EXPECT_EQ(platform.SfxVolume(), 1.0f);
    EXPECT_EQ(platform.MusicVolume(), 0.25f);
    EXPECT_EQ(platform.BackgroundMusic(), "bgm_menu.mp3");
    EXPECT_EQ(platform.Environment(), TournamentEnvironment::Sandbox);
    EXPECT_GE(platform.Tournaments().size(), 2u);
    EXPECT_TRUE(problems.empty());
}

TEST_F(TournamentPlatformTest, AMatchReachesTheGameOnALaterFrameWithItsPlayTimeAndTheLocalPlayer)
{
    auto platform = LaunchedPlatform();

    const TournamentMatchRecord started = platform->StartMatch(Get(*platform, "rush"), 7u);

    EXPECT_TRUE(game.matches.empty()) << "the game hears of the match only on a later frame";
    // The platform's screen is closed and the random stream is opened inside the call, before the
    // game is told anything.
    EXPECT_EQ(platform->CurrentScreen().Value(), TournamentScreen::None);
    EXPECT_TRUE(TournamentRandom::IsMatchInProgress());
    Frames(1);
    ASSERT_EQ(game.matches.size(), 1u);
    const PlayerProfile& profile = platform->Profile();
    // The id is 1 because the data folder starts without matches. The only player is the local
    // one, built from the default profile.
    const TournamentMatch expected{.id = 1u,
                                   .name = "Brindo Rush",
                                   .isCash = false,
                                   .entryPoints = 5,
                                   .entryCash = 0.0f,
                                   .players = {{.id = profile.playerId,
                                                .displayName = "Player",
                                                .flagImageUrl = "US.png",
                                                .isCurrentPlayer = true}},
                                   .gameParameters = {{"play_time", "120"}}};
    EXPECT_EQ(game.matches[0], expected);
    EXPECT_EQ(started.match, expected);
    EXPECT_EQ(started.tournamentId, "rush");
    EXPECT_EQ(started.seed, 7u);
    EXPECT_EQ(platform->CurrentMatch()->match.id, 1u);
    // More frames show that the match is announced once and not again on each step.
    Frames(5);
    EXPECT_EQ(game.matches.size(), 1u);
}

TEST_F(TournamentPlatformTest, TheSameSeedGivesTheSameRandomValuesInEveryMatch)
{
    auto platform = LaunchedPlatform();
    const Tournament& classic = Get(*platform, "classic");

    platform->StartMatch(classic, 42u);
    const std::vector<float> first = RandomValues(50);
    // These fixed numbers pin down the generator for seed 42. Any change to the algorithm or to
    // the conversion to float would break the replay of stored matches, even if two runs still
    // agreed with each other.
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 3),
                ::testing::ElementsAre(0.37454012f, 0.796543002f, 0.95071435f))
        << "the same on every machine";
    platform->ReturnToPlatform();
    EXPECT_FALSE(TournamentRandom::IsMatchInProgress());

    // Another tournament with the same seed gives the same values, so the stream depends on the
    // seed alone.
    platform->StartMatch(Get(*platform, "rush"), 42u);
    EXPECT_EQ(RandomValues(50), first);
    // Starts a match while another is still running. The new seed takes over without a call to
    // ReturnToPlatform.
    platform->StartMatch(classic, 43u);
    EXPECT_NE(RandomValues(50), first);

    // Without a seed argument the platform picks one and returns it in the record, which is all a
    // replay needs.
    const TournamentMatchRecord unseeded = platform->StartMatch(classic);
    const std::vector<float> drawn = RandomValues(50);
    platform->StartMatch(classic, unseeded.seed);
    EXPECT_EQ(RandomValues(50), drawn) << "a match replays from its stored seed";
}

TEST_F(TournamentPlatformTest, TheMatchSeedIsLoggedOnlyInAVerboseLog)
{
    auto platform = LaunchedPlatform();
    for (const bool verbose : {false, true}) {
        std::vector<std::string> lines;
        // Declared after the lines it writes to, so it is destroyed before them at the end of each
        // round.
        const DebugListener capture =
            Debug::Listen([&lines](const std::string& message, const std::string&, LogType) { lines.push_back(message); });
        // Verbose logging is on only around StartMatch, so the static switch does not carry over
        // into other tests.
        Debug::SetVerbose(verbose);
        platform->StartMatch(Get(*platform, "classic"), 918273645u);
        Debug::SetVerbose(false);
        const auto mentionsSeed = [](const std::string& line) { return line.find("918273645") != std::string::npos; };
        EXPECT_EQ(std::ranges::count_if(lines, mentionsSeed), verbose ? 1 : 0) << "verbose " << verbose;
        EXPECT_FALSE(lines.empty()) << "the match's start is logged either way";
    }
}

TEST_F(TournamentPlatformTest, EverySubmissionIsAnsweredOnceOnALaterFrame)
{
    auto platform = LaunchedPlatform();
    struct Case {
        bool startMatch;
        int score;
        const char* failure; // null: success
    };
    // The cases share one platform and depend on their order. The first finds no match, the second
    // starts match 1 and scores it, and the third meets that same match with its score already
    // set.
    const Case cases[] = {
        {false, 10, "no match is in progress"},
        {true, 245, nullptr},
        {false, 300, "match 1 already has its score"},
    };
    for (const Case& c : cases) {
        if (c.startMatch) platform->StartMatch(Get(*platform, "classic"));
        Answers answers;

        Submit(*platform, c.score, answers);

        EXPECT_EQ(answers.Count(), 0u) << "not inside the call";
        Frames(1);
        // This must hold before the round ends, because the callbacks refer to answers that live
        // only for one round.
        ASSERT_EQ(answers.Count(), 1u) << c.score;
        Frames(10);
        EXPECT_EQ(answers.Count(), 1u);
        if (c.failure) {
            EXPECT_THAT(answers.failures, ::testing::ElementsAre(c.failure));
        } else {
            EXPECT_EQ(answers.successes, 1);
        }
    }
    // The rejected 300 has not replaced the accepted 245.
    EXPECT_EQ(platform->CurrentMatch()->score, 245);
}

TEST_F(TournamentPlatformTest, TenFailuresOnPurposeThenTheEleventhSubmissionSucceedsInEveryMatch)
{
    auto platform = LaunchedPlatform();
    platform->SetFailSubmissions(10);

    // The second round shows that the count of failures starts again with each match, rather than
    // being used up once.
    for (int match = 0; match < 2; ++match) {
        platform->StartMatch(Get(*platform, "classic"));
        // Sized in advance and never grown, because the callbacks keep references to the elements.
        std::vector<Answers> calls(11);
        for (Answers& answers : calls) {
            Submit(*platform, 99, answers);
            EXPECT_EQ(answers.Count(), 0u);
            Frames(1);
        }
        Frames(3);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ASSERT_EQ(calls[i].Count(), 1u) << "call " << i;
            // With a setting of 10, the calls at index 0 to 9 fail and the one at index 10
            // succeeds.
            EXPECT_EQ(calls[i].successes, i == 10 ? 1 : 0) << "call " << i;
        }
        // The message counts what is left after this failure: 10 minus 1 gives 9.
        EXPECT_THAT(calls[0].failures[0], HasSubstr("9 more to fail"));
        EXPECT_EQ(platform->CurrentMatch()->score, 99);
        platform->ReturnToPlatform();
    }
}

TEST_F(TournamentPlatformTest, TheFailureSettingComesFromTheEnvironmentOverTheProfile)
{
    struct Case {
        int profile;
        const char* environment; // null: unset
        int expected;
        bool warns;
    };
    // A valid variable wins over the profile, and "0" counts as valid, so it turns the failures
    // off. "many" and "-1" are logged and the profile's 3 stays in force. A negative number in the
    // profile becomes 0 without a log entry.
    const Case cases[] = {
        {3, nullptr, 3, false}, {3, "2", 2, false},    {3, "0", 0, false},
        {3, "many", 3, true},   {3, "-1", 3, true},    {-2, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        WriteText(dataFolder / "profile.json",
                  R"({"playerId":5,"installDate":"2026-01-02","failSubmissions":)" + std::to_string(c.profile) + "}");
        if (c.environment) {
            ::setenv(TournamentPlatform::FAIL_SUBMISSIONS_VARIABLE, c.environment, 1);
        } else {
            ::unsetenv(TournamentPlatform::FAIL_SUBMISSIONS_VARIABLE);
        }
        problems.clear();

        // The setting is read during construction, without a launch, so the file and the variable
        // have to be in place before this line.
        const TournamentPlatform platform;

        EXPECT_EQ(platform.FailSubmissions(), c.expected) << c.profile << " " << (c.environment ? c.environment : "-");
        EXPECT_EQ(problems.size(), c.warns ? 1u : 0u);
    }
    ::unsetenv(TournamentPlatform::FAIL_SUBMISSIONS_VARIABLE);
}

TEST_F(TournamentPlatformTest, MatchesAndTheirScoresSurviveARestart)
{
    TournamentMatchRecord scored;
    {
        // Leaving this block destroys the platform, which stands for closing the game.
        auto platform = LaunchedPlatform();
        scored = platform->StartMatch(Get(*platform, "classic"), 11u);
        Answers answers;
        Submit(*platform, 245, answers);
        // The answer must arrive before the match is left, and it refers to the local answers
        // above.
        Frames(1);
        ASSERT_EQ(answers.successes, 1);
        EXPECT_TRUE(platform->ReturnToPlatform());
        EXPECT_EQ(platform->CurrentScreen().Value(), TournamentScreen::Results);
        platform->ShowLobby();

        // This match is left without a score, so the platform goes back to the lobby instead of
        // the results.
        platform->StartMatch(Get(*platform, "rush"), 12u);
        EXPECT_TRUE(platform->ReturnToPlatform());
        EXPECT_EQ(platform->CurrentScreen().Value(), TournamentScreen::Lobby) << "nothing to show without a score";
        // Still running when the platform is destroyed. Its record must already be on disk by
        // then, since it is expected after the restart.
        platform->StartMatch(Get(*platform, "rush"), 13u);
    }
    // Destroying the platform also closes the shared random stream, or the next platform would
    // seem to have a match running.
    EXPECT_FALSE(TournamentRandom::IsMatchInProgress());

    auto platform = LaunchedPlatform();
    const std::vector<TournamentMatchRecord> recent = platform->RecentMatches(10);

    // The newest match comes first, so the ids read 3, 2, 1.
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].match.id, 3u);
    EXPECT_EQ(recent[0].seed, 13u);
    EXPECT_FALSE(recent[0].score) << "a match cut short keeps no score";
    EXPECT_EQ(recent[1].match.id, 2u);
    EXPECT_FALSE(recent[1].score);
    EXPECT_EQ(recent[2].match, scored.match);
    EXPECT_EQ(recent[2].tournamentId, "classic");
    EXPECT_EQ(recent[2].seed, 11u);
    EXPECT_EQ(recent[2].startedAt, scored.startedAt);
    EXPECT_EQ(recent[2].score, 245);
    EXPECT_EQ(platform->RecentMatches(1).size(), 1u);
    // The interrupted match is kept as a record but is not resumed.
    EXPECT_FALSE(platform->CurrentMatch());
    // Numbering continues after the highest stored id, so no earlier match is overwritten.
    EXPECT_EQ(platform->StartMatch(Get(*platform, "classic")).match.id, 4u);
}

TEST_F(TournamentPlatformTest, AMatchKeepsItsLatestMoveLogAcrossARestartAndTheCheckTellsIfItVerifies)
{
    {
        auto platform = LaunchedPlatform();
        EXPECT_FALSE(platform->KeepMoveLog({{"turns", 0}})) << "no match runs";
        platform->StartMatch(Get(*platform, "classic"), 11u);
        EXPECT_TRUE(platform->KeepMoveLog({{"turns", 12}}));
        Answers answers;
        Submit(*platform, 245, answers);
        Frames(1);
        // The match goes on after its score is accepted, so a later log can still replace the
        // earlier one. Of 12 and 13 turns, only 13 is kept.
        EXPECT_TRUE(platform->KeepMoveLog({{"turns", 13}}));
        EXPECT_TRUE(platform->ReturnToPlatform());
        // A second match without score or log, which must not inherit the moves of the first.
        platform->StartMatch(Get(*platform, "classic"), 12u);
        EXPECT_TRUE(platform->ReturnToPlatform());
    }
    auto platform = LaunchedPlatform();
    const std::vector<TournamentMatchRecord> recent = platform->RecentMatches(2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_FALSE(recent[0].moves);
    ASSERT_TRUE(recent[1].moves);
    EXPECT_EQ(*recent[1].moves, (JsonDocument{{"turns", 13}}));
    EXPECT_FALSE(platform->IsVerified(recent[1])) << "without a check nothing verifies";
    // The check is a function set on the platform and not saved with the matches, so it has to be
    // set again after a restart. It gets the stored log together with the stored score.
    platform->SetMoveLogCheck([](const JsonDocument& moves, int score) { return moves["turns"] == 13 && score == 245; });
    EXPECT_TRUE(platform->IsVerified(recent[1]));
    EXPECT_FALSE(platform->IsVerified(recent[0])) << "no score and no moves";
}

TEST_F(TournamentPlatformTest, ResultsWithAScoreEndTheMatchAndLeavingTellsTheGameLater)
{
    auto platform = LaunchedPlatform();
    using Finish = void (TournamentPlatform::*)(int);
    // Both methods take a score and must end the match in the same way, so one loop runs them
    // through a member pointer.
    for (const Finish finish : {&TournamentPlatform::ShowTournamentResults, &TournamentPlatform::ReportFinalScore}) {
        platform->StartMatch(Get(*platform, "classic"));
        // The id is copied now because the call below clears the current match.
        const std::uint64_t id = *platform->CurrentMatch()->match.id;

        (platform.get()->*finish)(180);

        EXPECT_EQ(platform->CurrentScreen().Value(), TournamentScreen::Results);
        EXPECT_FALSE(platform->CurrentMatch());
        EXPECT_FALSE(TournamentRandom::IsMatchInProgress());
        EXPECT_EQ(platform->RecentMatches(1)[0].match.id, id);
        EXPECT_EQ(platform->RecentMatches(1)[0].score, 180);
    }

    platform->EnterProgressionRoom();
    platform->LeavePlatform();
    EXPECT_EQ(platform->CurrentScreen().Value(), TournamentScreen::None);
    // Neither event has reached the game yet. One sum covers both, as the counters only go up.
    EXPECT_EQ(game.exits + game.progressionRooms, 0);
    Frames(1);
    EXPECT_EQ(game.progressionRooms, 1);
    EXPECT_EQ(game.exits, 1);
    EXPECT_TRUE(problems.empty());
}

TEST_F(TournamentPlatformTest, NothingReachesADelegateOrCallerThatIsGone)
{
    TournamentPlatform platform;
    EXPECT_FALSE(platform.ReturnToPlatform()) << "never launched";
    {
        // Destroyed while the news of the match is still waiting for a frame. Stepping the frames
        // must drop it rather than call a delegate that no longer exists.
        brindo::testing::RecordingDelegate shortLived;
        platform.Launch(shortLived);
        platform.StartMatch(Get(platform, "classic"));
    }
    Frames(2);
    EXPECT_FALSE(platform.ReturnToPlatform()) << "its delegate is gone";

    Answers answers;
    {
        // The opposite case: the platform goes away with an answer pending, while the answers
        // outlive it. The caller then hears neither success nor failure.
        auto gone = LaunchedPlatform();
        gone->StartMatch(Get(*gone, "classic"));
        Submit(*gone, 1, answers);
    }
    Frames(2);
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_FALSE(TournamentRandom::IsMatchInProgress());
}

TEST_F(TournamentPlatformTest, UnreadableDataFilesAreSetAsideAndThePlatformStartsAfresh)
{
    // Text that does not parse, and JSON that is not an object (a null record must not read as a fresh one).
    WriteText(dataFolder / "profile.json", "null");
    // Broken JSON, unlike the other two files, which parse but hold null.
    WriteText(dataFolder / "matches.json", "{oops");
    WriteText(dataFolder / "progression.json", "null");

    auto platform = LaunchedPlatform();

    // Each file is reported once. The order is profile, matches, progression, so index 1 below is
    // the file of matches.
    ASSERT_EQ(problems.size(), 3u);
    for (const char* name : {"profile.json", "matches.json", "progression.json"}) {
        EXPECT_TRUE(std::filesystem::exists(dataFolder / (std::string(name) + ".bad"))) << name;
    }
    EXPECT_THAT(problems[1], HasSubstr("matches.json"));
    EXPECT_TRUE(platform->RecentMatches(5).empty());
    // The platform must be fully usable after the reset, down to accepting a score.
    platform->StartMatch(Get(*platform, "classic"));
    Answers answers;
    Submit(*platform, 12, answers);
    Frames(1);
    EXPECT_EQ(answers.successes, 1);
}
