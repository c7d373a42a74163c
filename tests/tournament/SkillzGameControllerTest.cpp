// The tournament controller over the local platform: the road of a match,
// the match description and play time, the fallback submission and the way
// back with or without the sound.
#include "TournamentGameTest.h"

#include "apphelpers/ConfigHelper.h"
#include "game/rules/GameDefine.h"

namespace brindo::testing {
namespace {

using SkillzGameControllerTest = TournamentGameTest;

// Drives the controller from both of its ends: some tests start a match through the local platform
// after a launch, others hand a match built here straight to OnMatchWillBegin. In both cases the
// controller stores a description of the match and sets the play time and the mode before it
// changes to the game scene, and later tests follow the score and the control back to the
// platform. PLAY_TIME, GAME_MODE and the stored description are static, so they outlive a single
// case and the tests set or compare them with that in mind. Scene changes take frames, so a test
// waits for one to end before it asks for the next.
TournamentMatch MatchWith(std::map<std::string, std::string> gameParameters)
{
    // The current player stands second on purpose: a description taken from the first entry would
    // carry id 1 and the country us instead of 2 and kr.
    return {.id = 77,
            .name = "Brindo Rush",
            .isCash = true,
            .entryPoints = 5,
            .entryCash = 0.5f,
            .players = {{.id = 1, .displayName = "Rival", .flagImageUrl = "US.png", .isCurrentPlayer = false},
                        {.id = 2, .displayName = "다이스", .flagImageUrl = "https://cdn/flags/KR.png", .isCurrentPlayer = true}},
            .gameParameters = std::move(gameParameters)};
}

TEST_F(SkillzGameControllerTest, TheRoadGoesThroughTheLobbyIntoTheGameSceneAndBackToTheTitle)
{
    // The two volumes differ, so a swap on the way to the platform would show. Both are exact in
    // binary, which lets the checks below compare floats for equality.
    ConfigHelper::SetSfxVolume(0.25f);
    ConfigHelper::SetMusicVolume(0.5f);
    // The title music has to be playing first, or the later check that the bgm bus is silent would
    // hold without the controller doing anything.
    AudioHelper::Play(Bgm::bgm_title);
    controller.ToGame("");
    // ToGame returns before the platform is up, so frames are run until the lobby shows. An ASSERT
    // stops the test here, since the steps below need a launched platform.
    ASSERT_TRUE(RunUntil([&] { return platform.CurrentScreen().Value() == TournamentScreen::Lobby; }));
    EXPECT_EQ(scenes, std::vector<std::string>{"Blank"});
    EXPECT_FALSE(audio.IsBusPlaying("bgm"));
    EXPECT_EQ(platform.SfxVolume(), 0.25f);
    EXPECT_EQ(platform.MusicVolume(), 0.5f);
    EXPECT_EQ(platform.BackgroundMusic(), "bgm_menu.mp3");
    for (const char* line : {"[V] [SkillzGameController] ToGame In", "[V] [SkillzGameController] LaunchSkillz In",
                             "[V] [SkillzGameController] LaunchSkillz Out"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }

    const TournamentMatchRecord record = platform.StartMatch(*platform.FindTournament("rush"), 1234);
    ASSERT_TRUE(RunUntilScene("Game"));
    // The play time comes from the tournament's own parameters: 120 is not the 300 used when a
    // match gives none.
    EXPECT_EQ(GameDefine::PLAY_TIME, 120);
    ASSERT_TRUE(SkillzGameController::StoredMatchDesc());
    EXPECT_EQ(SkillzGameController::StoredMatchDesc()->matchId, *record.match.id);
    EXPECT_EQ(SkillzGameController::StoredMatchDesc()->playerCountry, "us");
    EXPECT_TRUE(SkillzGameController::StoredMatchDesc()->isSandbox);
    for (const char* line : {"[V] [SkillzGameController] OnMatchWillBegin In", "[V] [SkillzGameController] StartMatch In",
                             "[V] [SkillzGameController] StartMatch Out", "[V] [SkillzGameController] OnMatchWillBegin Out"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }

    platform.LeavePlatform();
    // No clearing of the list is needed here: its last entry is still Game, so the wait cannot end
    // before Title has loaded.
    ASSERT_TRUE(RunUntilScene("Title"));
    // Comparing the whole list also proves that no scene was loaded twice on the road.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Blank", "Game", "Title"}));
}

TEST_F(SkillzGameControllerTest, ThePlayTimeIsTheMatchParameterWhenItIsAWholeNumber)
{
    // The whole text has to be a number that fits. 12.5 is not cut to 12, and 99999999999 is
    // beyond the largest 32-bit int, 2147483647, so both fall back to 300 just like letters or a
    // missing key.
    const struct {
        std::map<std::string, std::string> parameters;
        int playTime;
    } cases[] = {
        {{{"play_time", "120"}}, 120},
        {{{"play_time", "abc"}}, 300},
        {{{"play_time", "12.5"}}, 300},
        {{{"play_time", "99999999999"}}, 300},
        {{}, 300},
    };
    for (const auto& c : cases) {
        // 1 is neither of the expected results, so a value left over from the case before cannot
        // pass for a fresh one.
        GameDefine::PLAY_TIME = 1;
        // RunUntilScene looks at the last entry, so a Game left from the previous round would end
        // the wait at once.
        scenes.clear();
        controller.OnMatchWillBegin(MatchWith(c.parameters));
        // Read straight after the call, with no frame in between: the play time must be in place
        // before the game scene starts to load.
        EXPECT_EQ(GameDefine::PLAY_TIME, c.playTime) << (c.parameters.empty() ? "none" : c.parameters.begin()->second);
        // Lets the scene change finish, so that the next case does not begin a match in the middle
        // of it.
        ASSERT_TRUE(RunUntilScene("Game"));
    }
}

TEST_F(SkillzGameControllerTest, TheGameModeIsTheMatchsModeParameterAndTheDiceOtherwise)
{
    // The value is compared with its case: merge selects the block game, while Merge, an empty
    // text and a missing key all give the dice.
    const struct {
        std::map<std::string, std::string> parameters;
        eGameMode mode;
    } cases[] = {
        {{{"mode", "merge"}}, eGameMode::BlockMerge},
        {{{"mode", "dice"}}, eGameMode::Dice},
        {{{"mode", "Merge"}}, eGameMode::Dice},
        {{{"mode", ""}}, eGameMode::Dice},
        {{}, eGameMode::Dice},
    };
    for (const auto& c : cases) {
        // The other mode first: every match sets its own.
        GameDefine::GAME_MODE = c.mode == eGameMode::Dice ? eGameMode::BlockMerge : eGameMode::Dice;
        scenes.clear();
        controller.OnMatchWillBegin(MatchWith(c.parameters));
        EXPECT_EQ(GameDefine::GAME_MODE, c.mode) << (c.parameters.empty() ? "none" : c.parameters.begin()->second);
        ASSERT_TRUE(RunUntilScene("Game"));
    }
    // The mode is static and would otherwise carry over into tests that run later in the same
    // process.
    GameDefine::GAME_MODE = eGameMode::Dice;
}

TEST_F(SkillzGameControllerTest, TheDescriptionIsOfTheCurrentPlayerAndTheLastMatchThatBegan)
{
    controller.OnMatchWillBegin(MatchWith({}));
    ASSERT_TRUE(SkillzGameController::StoredMatchDesc());
    // A copy, so the values checked below are those of the first match whatever the controller
    // stores afterwards.
    const SkillzMatchDesc first = *SkillzGameController::StoredMatchDesc();
    EXPECT_EQ(first.matchId, 77u);
    EXPECT_EQ(first.playerId, 2u);
    EXPECT_EQ(first.playerDisplayName, "다이스");
    EXPECT_EQ(first.playerCountry, "kr");
    EXPECT_EQ(first.matchType, "Brindo Rush");
    EXPECT_TRUE(first.matchIsCash);
    EXPECT_EQ(first.matchEntryPoint, 5);
    EXPECT_EQ(first.matchEntryCash, 0.5f);
    ASSERT_TRUE(RunUntilScene("Game"));

    TournamentMatch second = MatchWith({});
    second.id = 78;
    // Emptied so that the list holds the scenes of the second and third match alone, which the
    // last check relies on.
    scenes.clear();
    controller.OnMatchWillBegin(second);
    EXPECT_EQ(SkillzGameController::StoredMatchDesc()->matchId, 78u);
    ASSERT_TRUE(RunUntilScene("Game"));

    TournamentMatch nobody = MatchWith({});
    nobody.id = 79;
    // With the flag off for both players there is nobody to describe, so the stored description
    // has to stay that of match 78.
    for (TournamentPlayer& player : nobody.players) player.isCurrentPlayer = false;
    controller.OnMatchWillBegin(nobody);
    EXPECT_EQ(SkillzGameController::StoredMatchDesc()->matchId, 78u) << "a match without a current player cannot start";
    // A refused match gives nothing to wait for, so 60 frames are run to give a wrong scene change
    // time to appear as a second Game.
    Frames(60);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
}

TEST_F(SkillzGameControllerTest, TheWayBackFromTheResultStopsBothBusesAndTheOtherWayLeavesThemPlaying)
{
    Launch();
    // Both sounds are started anew in each round, so the second round, which expects silence, does
    // not depend on what the first left playing.
    for (bool fromResult : {false, true}) {
        AudioHelper::Play(Bgm::bgm_ingame);
        AudioHelper::Play(Fx::time_alam);
        // Without this the lines logged in the first round would satisfy the checks of the second.
        log.lines.clear();
        Await(controller.ReturnToSkillz(fromResult));
        EXPECT_EQ(audio.IsBusPlaying("bgm"), !fromResult);
        EXPECT_EQ(audio.IsBusPlaying("fx"), !fromResult);
        EXPECT_TRUE(Logged("[V] [SkillzGameController] [ReturnToSkillz]"));
        EXPECT_TRUE(Logged("[V] [SkillzGameController] [ReturnToSkillz] result : True"));
        EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::Lobby);
    }
}

TEST_F(SkillzGameControllerTest, TheFallbackSubmissionRecordsTheScoreAndShowsThePlatformsResults)
{
    Launch();
    const TournamentMatchRecord record = platform.StartMatch(*platform.FindTournament("classic"), 7);
    ASSERT_TRUE(RunUntilScene("Game"));
    // The submission is a coroutine that needs frames to go on, so Await runs the loop until it
    // ends. The scene, the screen and the record are settled by then.
    Await(controller.ForceSubmitScore(345, 280));
    EXPECT_EQ(scenes.back(), "Blank");
    EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::Results);
    // Guards the [0] below, which would read past the end of an empty list.
    ASSERT_FALSE(platform.RecentMatches(1).empty());
    EXPECT_EQ(platform.RecentMatches(1)[0].match.id, record.match.id);
    EXPECT_EQ(platform.RecentMatches(1)[0].score, 345);
    EXPECT_TRUE(Logged("[V] [SkillzGameController] [ForceSubmitScore] score: 345, playTime: 280"));
    EXPECT_TRUE(Logged("[V] [SubmitScore] 여러번 점수 제출에 실패 할 경우 대체 점수 제출 함수를 호출하고 skillz UI로 빠져나간다."));
}

TEST_F(SkillzGameControllerTest, AnEndingWithoutTheResultPopupReportsTheScoreCountsThePlayAndForgetsTheMatch)
{
    Launch();
    platform.StartMatch(*platform.FindTournament("classic"), 7);
    ASSERT_TRUE(RunUntilScene("Game"));
    // Taken as a starting point, so the check is for one more play and not for a fixed total.
    const int plays = ConfigHelper::PlayCount();
    controller.EndMatch(210, 300);
    EXPECT_EQ(ConfigHelper::PlayCount(), plays + 1);
    // The play is counted within the call, but the description goes away only some frames later,
    // once the score has been handed in.
    ASSERT_TRUE(RunUntil([] { return !SkillzGameController::StoredMatchDesc(); }));
    EXPECT_EQ(platform.RecentMatches(1)[0].score, 210);
    EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::Results);
}

TEST_F(SkillzGameControllerTest, ASubmissionAnswersThroughOneCallback)
{
    Launch();
    platform.StartMatch(*platform.FindTournament("classic"), 7);
    ASSERT_TRUE(RunUntilScene("Game"));
    std::vector<std::string> answers;
    // The callbacks hold answers by reference, so the test waits for each answer before it goes on
    // or returns.
    auto submit = [&] {
        controller.SubmitScore(
            99, 120, [&] { answers.push_back("ok"); }, [&](const std::string&) { answers.push_back("failed"); });
    };
    submit();
    // The exact count matters: if both callbacks answered in the same frame, the size would jump
    // to 2 and this wait would run out.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    submit();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "failed"})) << "the match already has its score";
}

} // namespace
} // namespace brindo::testing
