/*
 * Checks how a player profile is loaded from a JSON file in a temporary test folder. LoadOrCreate
 * both reads and writes: what it has to make up is saved, so the tests load the same file twice
 * and compare the ids. Problems arrive in the fixture's error list, which must stay empty unless a
 * file could not be read.
 */
#include "platform/FileTest.h"

#include "platform/tournament/PlayerProfile.h"

#include <gmock/gmock.h>

using namespace brindo;

namespace {

class PlayerProfileTest : public brindo::testing::FileTest {
protected:
    // The folder "tournament" is not created here, so the first save has to create it.
    const std::filesystem::path file = folder / "tournament" / "profile.json";
};

} // namespace

TEST_F(PlayerProfileTest, TheFirstUseMakesADefaultProfileAndKeepsIt)
{
    const PlayerProfile first = PlayerProfile::LoadOrCreate(file);

    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(first.playerId, 0u);
    EXPECT_EQ(first.displayName, "Player");
    EXPECT_EQ(first.flagImage, "US.png");
    EXPECT_EQ(first.failSubmissions, 0);
    EXPECT_THAT(first.installDate, ::testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9]"));

    const PlayerProfile again = PlayerProfile::LoadOrCreate(file);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.installDate, first.installDate);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerProfileTest, AnEditedProfileIsReadAndWhatItLacksIsFilledInOnce)
{
    // The file has no id and no install date. The given values are kept and the missing id is
    // generated.
    WriteText(file, R"({"displayName":"김민수","flagImage":"KR.png","failSubmissions":3})");

    const PlayerProfile profile = PlayerProfile::LoadOrCreate(file);

    EXPECT_EQ(profile.displayName, "김민수");
    EXPECT_EQ(profile.flagImage, "KR.png");
    EXPECT_EQ(profile.failSubmissions, 3);
    EXPECT_NE(profile.playerId, 0u);
    // A second load returns the same id only if the first one wrote it back to the file.
    EXPECT_EQ(PlayerProfile::LoadOrCreate(file).playerId, profile.playerId);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerProfileTest, AnUnreadableProfileIsSetAsideAndADefaultOneTakesItsPlace)
{
    // Only the first text fails to parse. The second has an id of the wrong type, and the others
    // are valid JSON but not objects.
    for (const char* text : {"not json", R"({"playerId":"7"})", "[1]", "null", "7"}) {
        WriteText(file, text);
        errors.clear();

        const PlayerProfile profile = PlayerProfile::LoadOrCreate(file);

        EXPECT_EQ(profile.displayName, "Player") << text;
        EXPECT_NE(profile.playerId, 0u);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(file.string()));
        // The same name is used in each round, so a newly rejected file must replace the older
        // .bad file.
        EXPECT_EQ(ReadText(file.string() + ".bad"), text);
        EXPECT_EQ(PlayerProfile::LoadOrCreate(file).playerId, profile.playerId) << "the new profile was saved";
    }
}
