// The platform's screens: the lobby lists the catalog and starts matches
// (also again by a match's seed) and watches a stored one from its moves,
// the results show the submitted score and whether it verifies, and
// the exit and the back key hand the display back to the game. Taps go
// through the real input and event system on a 1080 × 1920 screen.
#include "TournamentTest.h"

#include "platform/localization/Localization.h"
#include "platform/render/Screen.h"
#include "platform/tournament/TournamentRandom.h"
#include "platform/tournament/TournamentScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace brindo;

namespace {

// Fixture that builds a platform and its screens over the base class's empty data folder. Members
// are built in the order they are declared, so the platform exists before the screens that are
// created from it, and both exist before the constructor body launches the game.
class TournamentScreensTest : public brindo::testing::TournamentTest {
protected:
    TournamentScreensTest()
    {
        Screen::SetSize(1080, 1920);
        platform->Launch(game);
        Frames(1);
    }
    ~TournamentScreensTest() override
    {
        // This runs while the platform member is still alive, because members are destroyed only
        // after the destructor body. The screens were created with a reference to that platform,
        // so they must go first.
        GameObject::Destroy(screens.gameObject());
        Frames(1);
    }

    // Taps the middle of the named object, as a finger would.
    void Tap(const std::string& name)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so a missing
        // button is reported by name and the test goes on to its next check.
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        const Vector2 at = static_cast<RectTransform&>(target->transform()).WorldRect().Center();
        engine.input().Press(0, at);
        // Press and release fall in different frames, so the event system is stepped once with the
        // finger down before it sees it lifted.
        Frames(1);
        engine.input().Release(0, at);
        Frames(2);
    }
    // Escape stands for the back key. As in Tap, the key is held for one frame before it is let
    // go.
    void PressBack()
    {
        engine.input().KeyDown(KeyCode::Escape);
        Frames(1);
        engine.input().KeyUp(KeyCode::Escape);
        Frames(2);
    }
    // The text of a label inside the named object.
    static std::string TextIn(const std::string& objectName, const std::string& labelName)
    {
        // A missing object or label comes back as a "<no ...>" text, so the caller's comparison
        // fails with a readable message instead of dereferencing null. A label that is found must
        // carry a Text.
        GameObject* object = GameObject::Find(objectName);
        if (object == nullptr) return "<no " + objectName + ">";
        Transform* label = object->transform().Find(labelName);
        if (label == nullptr) return "<no " + labelName + ">";
        return label->gameObject().GetComponent<Text>()->text;
    }
    // False both when the canvas does not exist and when it is inactive, so a false result does
    // not tell which of the two holds.
    [[nodiscard]] bool CanvasShown() const
    {
        GameObject* canvas = GameObject::Find(TournamentScreens::NAME);
        return canvas != nullptr && canvas->activeInHierarchy();
    }

    EventSystem events;
    std::unique_ptr<TournamentPlatform> platform =
        std::make_unique<TournamentPlatform>(TournamentPlatformSettings{.catalogFile = {}, .dataFolder = dataFolder});
    // A reference only: the object that carries the screens is destroyed in the destructor body.
    TournamentScreens& screens = TournamentScreens::Create(*platform);
};

TEST_F(TournamentScreensTest, TheLobbyListsEveryTournamentOfTheCatalogWithItsTerms)
{
    ASSERT_EQ(screens.Showing(), TournamentScreen::Lobby);
    EXPECT_TRUE(CanvasShown());
    // Compares addresses: a second Create has to hand back the existing host, not build another
    // one.
    EXPECT_EQ(&TournamentScreens::Create(*platform), &screens) << "one host";
    ASSERT_EQ(platform->Tournaments().size(), 4u);
    for (const Tournament& tournament : platform->Tournaments()) {
        const std::string card = "Tournament_" + tournament.id;
        EXPECT_EQ(TextIn(card, "Name"), tournament.name);
        EXPECT_NE(GameObject::Find("PlayButton_" + tournament.id), nullptr) << tournament.id;
    }
    EXPECT_EQ(TextIn("Tournament_practice", "EntryFee"), "Free");
    EXPECT_EQ(TextIn("Tournament_classic", "EntryFee"), "Entry fee: 10 pts");
    EXPECT_EQ(TextIn("Tournament_classic", "Prize"), "Prize: 18 pts");
    EXPECT_EQ(TextIn("Tournament_rush", "TimeLimit"), "Time limit: 120 s");
    EXPECT_EQ(TextIn("Tournament_merge", "TimeLimit"), "Time limit: 180 s");
    EXPECT_EQ(TextIn("TournamentLobby", "PlayerName"), platform->Profile().displayName);
    // The data folder is emptied for each test, so no match can be stored yet.
    EXPECT_NE(GameObject::Find("NoMatches"), nullptr);
}

TEST_F(TournamentScreensTest, AScreenIsBuiltInTheLanguageCurrentWhenItIsShown)
{
    Localization& l10n = Localization::Main();
    const std::string before = l10n.CurrentLanguage();
    l10n.SetCurrentLanguage("Korean");
    const std::string play = l10n.GetTranslation("PLATFORM/PLAY");
    const std::string title = l10n.GetTranslation("PLATFORM/LOBBY_TITLE");
    // The fixture has already shown the lobby in the earlier language, so the platform must be
    // left and launched again for the screen to be built in Korean.
    platform->LeavePlatform();
    platform->Launch(game);
    // Restored before the checks: the labels must still read Korean, which shows that their text
    // was fixed when the screen was shown. It also keeps the language change from reaching later
    // tests.
    l10n.SetCurrentLanguage(before);
    // If the translation were also "Play", the comparison below could not tell the two languages
    // apart.
    EXPECT_NE(play, "Play");
    EXPECT_EQ(TextIn("PlayButton_classic", "Text"), play);
    EXPECT_EQ(TextIn("TournamentLobby", "Title"), title);
}

TEST_F(TournamentScreensTest, PlayStartsAMatchOfThatTournamentAndHandsTheDisplayToTheGame)
{
    Tap("PlayButton_rush");
    ASSERT_EQ(game.matches.size(), 1u);
    EXPECT_EQ(game.matches[0].name, "Brindo Rush");
    // Parameters travel as text; this is the same 120 that the lobby shows as the rush time limit.
    EXPECT_EQ(game.matches[0].gameParameters.at("play_time"), "120");
    EXPECT_EQ(screens.Showing(), TournamentScreen::None);
    EXPECT_FALSE(CanvasShown()) << "nothing is laid out or drawn while the game plays";
    EXPECT_EQ(GameObject::Find("PlayButton_rush"), nullptr);
}

TEST_F(TournamentScreensTest, TheResultsShowTheSubmittedScoreAndALatestMatchReplaysWithItsSeed)
{
    // The check accepts just this pair of log and score, so "Verified" appears below only if both
    // the kept moves and the submitted 432 reach it.
    platform->SetMoveLogCheck([](const JsonDocument& moves, int score) { return moves["rolls"] == 3 && score == 432; });
    const TournamentMatchRecord first = platform->StartMatch(*platform->FindTournament("classic"), 4242);
    // The log is kept and the score submitted while the match is current, before the return to the
    // platform.
    platform->KeepMoveLog({{"rolls", 3}});
    platform->SubmitScore(432, [] {}, [](const std::string&) {});
    Frames(2);
    // With a score submitted, the return leads to the results; the watching test returns without
    // one and lands in the lobby.
    ASSERT_TRUE(platform->ReturnToPlatform());
    Frames(1);
    ASSERT_EQ(screens.Showing(), TournamentScreen::Results);
    EXPECT_EQ(TextIn("ScoreCard", "Score"), "432");
    EXPECT_EQ(TextIn("Recent_0", "Score"), "432");
    EXPECT_EQ(TextIn("Recent_0", "Seed"), "Seed: 4242");
    EXPECT_EQ(TextIn("Recent_0", "Verification"), "Verified");

    Tap("BackToLobbyButton");
    ASSERT_EQ(screens.Showing(), TournamentScreen::Lobby);
    const std::string id = std::to_string(*first.match.id);
    EXPECT_EQ(TextIn("Match_" + id, "Score"), "432");
    Tap("ReplayButton_" + id);
    const std::optional<TournamentMatchRecord> replay = platform->CurrentMatch();
    ASSERT_TRUE(replay);
    // A replay is a new match with its own id; only the tournament and the seed are carried over.
    EXPECT_NE(replay->match.id, first.match.id);
    EXPECT_EQ(replay->tournamentId, "classic");
    EXPECT_EQ(replay->seed, 4242u);
    EXPECT_EQ(game.matches.size(), 2u);
}

TEST_F(TournamentScreensTest, AMatchWithItsMovesCanBeWatchedAsPlayedOrFourTimesFaster)
{
    const TournamentMatchRecord bare = platform->StartMatch(*platform->FindTournament("classic"), 32);
    // Starting a second match makes it the current one, so the log kept next belongs to it and the
    // first stays without moves.
    const TournamentMatchRecord kept = platform->StartMatch(*platform->FindTournament("classic"), 31);
    platform->KeepMoveLog({{"rolls", 3}});
    ASSERT_TRUE(platform->ReturnToPlatform());
    Frames(1);
    ASSERT_EQ(screens.Showing(), TournamentScreen::Lobby);
    const std::string keptId = std::to_string(*kept.match.id);
    EXPECT_FALSE(GameObject::Find("WatchButton_" + std::to_string(*bare.match.id))->GetComponent<Button>()->interactable)
        << "a match without moves cannot be watched";

    Tap("WatchFastButton_" + keptId);
    ASSERT_EQ(game.watches.size(), 1u);
    EXPECT_EQ(game.watches[0].match.id, kept.match.id);
    EXPECT_EQ(game.watches[0].moves, (JsonDocument{{"rolls", 3}}));
    EXPECT_EQ(game.watches[0].speed, 4);
    EXPECT_EQ(screens.Showing(), TournamentScreen::None);
    EXPECT_FALSE(platform->CurrentMatch()) << "a watch is no match";
    // Both hold during a watch: there is no current match, yet the random source is in match mode.
    // The return below has to end that mode again.
    EXPECT_TRUE(TournamentRandom::IsMatchInProgress()) << "the dice draw from the match's seed again";

    ASSERT_TRUE(platform->ReturnToPlatform());
    Frames(1);
    EXPECT_FALSE(TournamentRandom::IsMatchInProgress());
    ASSERT_EQ(screens.Showing(), TournamentScreen::Lobby);
    Tap("WatchButton_" + keptId);
    ASSERT_EQ(game.watches.size(), 2u);
    EXPECT_EQ(game.watches[1].speed, 1);
    // Still the two matches started above, after two watches.
    EXPECT_EQ(platform->RecentMatches(5).size(), 2u) << "watching stores nothing";
    EXPECT_EQ(game.matches.size(), 2u);
}

TEST_F(TournamentScreensTest, ExitLeavesThePlatformFromTheLobbyAndFromTheResults)
{
    Tap("ExitButton");
    EXPECT_EQ(game.exits, 1);
    EXPECT_FALSE(CanvasShown());

    platform->Launch(game);
    platform->StartMatch(*platform->FindTournament("rush"), 1);
    // Shows the results directly with a score, without going through SubmitScore and
    // ReturnToPlatform.
    platform->ShowTournamentResults(99);
    Frames(2);
    ASSERT_EQ(screens.Showing(), TournamentScreen::Results);
    Tap("ExitButton");
    // The delegate's counter adds up over the test, so the second exit makes it 2.
    EXPECT_EQ(game.exits, 2);
    EXPECT_EQ(screens.Showing(), TournamentScreen::None);
}

TEST_F(TournamentScreensTest, TheBackKeyGoesFromTheResultsToTheLobbyAndFromTheLobbyOutOfThePlatform)
{
    platform->StartMatch(*platform->FindTournament("rush"), 1);
    platform->ShowTournamentResults(12);
    Frames(1);
    ASSERT_EQ(screens.Showing(), TournamentScreen::Results);
    PressBack();
    EXPECT_EQ(screens.Showing(), TournamentScreen::Lobby);
    EXPECT_EQ(game.exits, 0);
    PressBack();
    EXPECT_EQ(screens.Showing(), TournamentScreen::None);
    EXPECT_EQ(game.exits, 1);
    // No screen is showing any more, so this press must not report another exit.
    PressBack();
    EXPECT_EQ(game.exits, 1) << "the game has the back key again";
}

} // namespace
