/*
 * Checks how the tournament catalog is loaded, from the game's own file and from files written by
 * the tests. Loading is all or nothing: a single fault anywhere in a file gives the complete
 * built-in catalog and exactly one logged error, which names the file and the reason. A valid file
 * supplies the environment, the tournaments and the player data defaults together.
 */
#include "platform/FileTest.h"

#include "platform/tournament/TournamentCatalog.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

using TournamentCatalogTest = brindo::testing::FileTest;

// Collects the play times in catalog order. A tournament without the "play_time" parameter makes
// at() throw, which fails the test.
std::vector<std::string> PlayTimes(const TournamentCatalog& catalog)
{
    std::vector<std::string> playTimes;
    for (const Tournament& tournament : catalog.tournaments) {
        playTimes.push_back(tournament.gameParameters.at("play_time"));
    }
    return playTimes;
}

} // namespace

TEST_F(TournamentCatalogTest, TheGamesFileOffersA300AndA120SecondMatchInTheSandbox)
{
    const TournamentCatalog catalog = TournamentCatalog::Load(TournamentCatalog::DefaultFile());

    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(catalog.environment, TournamentEnvironment::Sandbox);
    // A superset check lets the file offer more tournaments, in any order, without breaking this
    // test.
    EXPECT_THAT(PlayTimes(catalog), ::testing::IsSupersetOf({"300", "120"}));
    for (const Tournament& tournament : catalog.tournaments) {
        EXPECT_FALSE(tournament.name.empty());
        EXPECT_GE(tournament.prizePoints, 0);
    }
    EXPECT_EQ(catalog.playerDataDefaults.at("yatzy_count_test"), "0");
}

TEST_F(TournamentCatalogTest, AFileThatCannotBeUsedIsLoggedAndTheBuiltInTournamentsAreOffered)
{
    struct Case {
        const char* text; // null: no file at all
        const char* reason;
    };
    // The cases go from a missing file through broken JSON and a wrong top level to faults in
    // single fields. Each reason is only a part of the logged message, and an index such as
    // tournaments[1] counts from zero, so the second entry is blamed for a repeated id.
    const Case cases[] = {
        {nullptr, "cannot open it"},
        {R"({"tournaments":[)", "parse_error"},
        {"[]", "expected an object"},
        {R"({"tournaments":[]})", "lists no tournaments"},
        {R"({"environment":"staging","tournaments":[{"id":"a","name":"A"}]})", "environment: expected"},
        {R"({"tournaments":[{"id":"a","name":"A","entryPoints":-1}]})", "tournaments[0] has a negative fee"},
        {R"({"tournaments":[{"id":"a"}]})", "tournaments[0] has no name"},
        {R"({"tournaments":[{"id":"a","name":"A"},{"id":"a","name":"B"}]})", "tournaments[1] repeats the id \"a\""},
        {R"({"tournaments":[{"id":"a","name":"A","gameParameters":{"play_time":120}}]})",
         "tournaments[0].gameParameters.play_time: expected a string"},
    };
    // The defaults are checked first, because the loop compares against them and would prove
    // little if they were wrong themselves.
    const TournamentCatalog defaults = TournamentCatalog::Defaults();
    ASSERT_EQ(PlayTimes(defaults), (std::vector<std::string>{"300", "120"}));
    ASSERT_EQ(defaults.environment, TournamentEnvironment::Sandbox);

    for (const Case& c : cases) {
        const auto file = folder / "tournaments.json";
        // Removes the file of the previous round, so that the case with null text really finds
        // none.
        std::filesystem::remove(file);
        if (c.text) WriteText(file, c.text);
        errors.clear();

        const TournamentCatalog catalog = TournamentCatalog::Load(file);

        // Some cases contain a usable tournament, such as the first "a" before its duplicate. It
        // must not survive, since a partly loaded catalog is not allowed.
        EXPECT_EQ(catalog.tournaments, defaults.tournaments) << c.reason;
        EXPECT_EQ(catalog.environment, TournamentEnvironment::Sandbox);
        EXPECT_EQ(catalog.playerDataDefaults, defaults.playerDataDefaults);
        ASSERT_EQ(errors.size(), 1u) << c.reason;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(file.string())) << c.reason;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(c.reason));
    }
}

TEST_F(TournamentCatalogTest, TheEnvironmentTournamentsAndPlayerDataComeFromTheFile)
{
    const auto file = folder / "tournaments.json";
    // The two raw strings are joined by the compiler into one JSON object, split inside the
    // tournament entry.
    WriteText(file, R"({"environment":"production","playerData":{"k":"1"},"tournaments":[{"id":"sprint",)"
                    R"("name":"Sprint","entryPoints":3,"prizePoints":5,"gameParameters":{"play_time":"60"}}]})");

    const TournamentCatalog catalog = TournamentCatalog::Load(file);

    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(catalog.environment, TournamentEnvironment::Production);
    ASSERT_NE(catalog.Find("sprint"), nullptr);
    EXPECT_EQ(*catalog.Find("sprint"), (Tournament{.id = "sprint", .name = "Sprint", .entryPoints = 3, .prizePoints = 5,
                                                   .gameParameters = {{"play_time", "60"}}}));
    // An id the file does not list gives null, so callers must test the pointer before using it.
    EXPECT_EQ(catalog.Find("classic"), nullptr);
    // The map holds the file's single entry and nothing else, so built-in defaults are not merged
    // into it.
    EXPECT_EQ(catalog.playerDataDefaults, (std::map<std::string, std::string>{{"k", "1"}}));
}
