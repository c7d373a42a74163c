// Progression data through the tournament controller, and the progression
// scene with its page.
#include "TournamentGameTest.h"

#include "platform/ui/Button.h"
#include "tournament/SkillzProgressionPageController.h"

namespace brindo::testing {
namespace {

using ProgressionTest = TournamentGameTest;

// The game's own key (GameDefine::KEY_PROGRESSION_PLAYER_DATA_YATZY_COUNT).
const std::string YATZY = "yatzy_count_test";

// Adds direct access to the platform's stored count, so a test can prepare and check it without
// going through the controller.
class ProgressionDataTest : public TournamentGameTest {
protected:
    // The count as the platform keeps it.
    std::string StoredCount()
    {
        // Stays none if the read fails or does not answer within the two frames, so a missing
        // answer cannot pass for a count.
        std::string count = "none";
        platform.GetProgressionData(
            "PlayerData", {YATZY}, [&](const ProgressionData& data) { count = data.at(YATZY).Value; },
            [](const std::string&) {});
        Frames(2);
        return count;
    }
    // Writes to the platform only. The controller does not learn of the new count until
    // ReadPlayerData is called.
    void Store(const std::string& count)
    {
        platform.UpdateProgressionData("PlayerData", {{YATZY, count}}, [] {}, [](const std::string&) {});
        Frames(2);
    }
    void ReadPlayerData()
    {
        controller.GetPlayerData();
        // The answer arrives some frames later and the log line is the sign of it. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Logged("[V] [SkillzGameController] OnReceived PlayerData Success"); }));
    }
};

TEST_F(ProgressionDataTest, APositiveYatzyCountIsAddedToTheCountReadAndSent)
{
    Store("12");
    ReadPlayerData();
    EXPECT_TRUE(Logged("[V] [SkillzGameController] PlayerData key: yatzy_count_test, value: 12"));
    EXPECT_TRUE(Logged("[V] [SkillzGameController] PlayerData KEY_PLAYER_DATA_YATZY_COUNT: 12"));
    controller.CheckUpdatePlayerData(YATZY, 3);
    // The total is formed from the count read earlier: 12 and 3 give 15, and that sum is what gets
    // stored.
    EXPECT_TRUE(Logged("[V] [SkillzGameController] Check UpdatePlayerData newData: 3, originData: 12, total: 15"));
    ASSERT_TRUE(RunUntil([&] { return Logged("[V] [SkillzGameController] Sent PlayerData Successfully updated!"); }));
    EXPECT_EQ(StoredCount(), "15");
}

TEST_F(ProgressionDataTest, NothingIsSentForAnotherKeyANonPositiveCountOrACountNotReadYet)
{
    Store("12");
    // The platform already holds 12, but the controller has not read it. Adding to an unknown
    // count could overwrite the real one, so a warning is logged instead.
    controller.CheckUpdatePlayerData(YATZY, 3);
    EXPECT_TRUE(Logged("[W] [SkillzGameController] Check UpdatePlayerData: yatzy_count_test has not been read as a "
                       "count; 3 is not added"));
    ReadPlayerData();
    const struct {
        std::string key;
        // The value can hold any type. Of the four cases two are not positive, one is text and not
        // a number, and the last is a valid number under a key that is not counted.
        std::any value;
    } cases[] = {{YATZY, 0}, {YATZY, -2}, {YATZY, std::string("3")}, {"games_played", 3}};
    for (const auto& c : cases) controller.CheckUpdatePlayerData(c.key, c.value);
    // Gives an update that was sent by mistake time to finish, so the two checks below would
    // notice it.
    Frames(3);
    EXPECT_EQ(log.Count("[V] [SkillzGameController] Sent PlayerData Successfully updated!"), 0);
    EXPECT_EQ(StoredCount(), "12");
}

TEST_F(ProgressionDataTest, TheDefaultPlayerDataIsReadAndLoggedKeyByKey)
{
    controller.GetDefaultPlayerData();
    // These three lines are written during the call itself, before a frame has run; the answer to
    // the request comes later.
    for (const char* line : {"[V] [SkillzGameController] GetDefaultPlayerData In",
                             "[V] [SkillzGameController] GetDefaultPlayerData In-1",
                             "[V] [SkillzGameController] GetDefaultPlayerData Out"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
    ASSERT_TRUE(RunUntil([&] { return Logged("[V] [SkillzGameController] OnReceived DefaultPlayerData Success"); }));
    EXPECT_TRUE(Logged("[V] [SkillzGameController] DefaultPlayerData key: games_played, value: 0"));
    EXPECT_TRUE(Logged("[V] [SkillzGameController] DefaultPlayerData key: install_date, value: " +
                       platform.Profile().installDate));
}

TEST_F(ProgressionTest, ThePageOpensOnceAsTheScenesRootAndItsBackKeyReturnsToThePlatform)
{
    Launch();
    // A match has to be running, because the end of the test checks that going back leaves it.
    platform.StartMatch(*platform.FindTournament("classic"), 5);
    ASSERT_TRUE(RunUntilScene("Game"));
    ASSERT_EQ(platform.CurrentScreen().Value(), TournamentScreen::None);
    NavigationHelper::ChangeScene(NavigationHelper::Scene::SkillzProgression);
    ASSERT_TRUE(RunUntilScene("SkillzProgression"));
    // Extra frames in which a second opening of the page would show up. The stack must still hold
    // one view.
    Frames(5);
    ASSERT_EQ(nav.ViewStack().size(), 1u);
    EXPECT_EQ(nav.ViewStack()[0].Name, "SkillzProgressionPage");
    // The cast gives null if the view is of another type, so the page is checked before its
    // members are used.
    auto* page = dynamic_cast<SkillzProgressionPageController*>(nav.ViewStack()[0].View.Get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->exitButton->name(), "ExitButton");
    ASSERT_NE(page->cheatObj, nullptr);
    // The object is present on the page but switched off.
    EXPECT_FALSE(page->cheatObj->activeSelf());

    NavigationHelper::BackKey();
    // Back on the root page leaves the scene altogether: first the blank scene is reached, then
    // the platform takes over with its lobby.
    ASSERT_TRUE(RunUntilScene("Blank"));
    ASSERT_TRUE(RunUntil([&] { return Logged("[V] [SkillzGameController] [ReturnToSkillz] result : True"); }));
    EXPECT_EQ(platform.CurrentScreen().Value(), TournamentScreen::Lobby);
    EXPECT_FALSE(platform.CurrentMatch()) << "the match was left without a score";
}

TEST_F(ProgressionTest, TheSceneOpenedDirectlyOpensItsPageItself)
{
    // Loaded straight from the engine, not through NavigationHelper, so the scene has to open the
    // page without a navigation request.
    engine.scenes().LoadScene("SkillzProgression");
    // Waiting for the navigation to be idle as well ensures that the page has finished opening.
    // The ten frames after it would reveal a second copy.
    ASSERT_TRUE(RunUntil([&] { return nav.ViewStack().size() == 1 && !nav.IsBusy(); }));
    Frames(10);
    EXPECT_EQ(nav.ViewStack().size(), 1u);
}

} // namespace
} // namespace brindo::testing
