/*
 * Checks the settings stored by ConfigHelper and DataHelper: their defaults, keys, on and off
 * values, the limit of the play count and which writes reach the disk unasked. Each test makes a
 * FreshPreferences first and so starts from an empty store. PlayerPrefs::Load plays the part of a
 * restart by reading the store from disk again.
 */
#include "AppHelpersTest.h"

#include "platform/prefs/PlayerPrefs.h"
#include "apphelpers/ConfigHelper.h"
#include "apphelpers/DataHelper.h"

#include <climits>

using namespace brindo;
using brindo::testing::FreshPreferences;

TEST(ConfigHelper, AFreshInstallHasFullVolumesVibrationOnNoPlaysAndNoLanguage)
{
    FreshPreferences preferences;
    EXPECT_EQ(ConfigHelper::SfxVolume(), 1.0f);
    EXPECT_EQ(ConfigHelper::MusicVolume(), 1.0f);
    EXPECT_TRUE(ConfigHelper::Vibration());
    EXPECT_FALSE(ConfigHelper::LeftHand());
    EXPECT_EQ(ConfigHelper::PlayCount(), 0);
    // -1 means that no language was chosen yet; 0 would already be a real entry of the language
    // table.
    EXPECT_EQ(DataHelper::LanguageIndex(), -1);
}

TEST(ConfigHelper, SettingsAreWrittenUnderTheirKeysAndSurviveASavedRestart)
{
    FreshPreferences preferences;
    ConfigHelper::SetSfxVolume(0.25f);
    ConfigHelper::SetMusicVolume(0.5f);
    ConfigHelper::SetVibration(false);
    ConfigHelper::SetLeftHand(true);
    ConfigHelper::IncreasePlayCount();
    DataHelper::SetLanguageIndex(3);
    ASSERT_TRUE(ConfigHelper::Save());
    PlayerPrefs::Load();

    // Read through PlayerPrefs to pin the key names, since a renamed key would lose settings that
    // players have saved.
    EXPECT_EQ(PlayerPrefs::GetFloat("SfxVolume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.5f);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LeftHand"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY_LANGUAGE_INDEX"), 3);
}

TEST(ConfigHelper, SwitchesAreOnOnlyWhenTheStoredValueIsOne)
{
    FreshPreferences preferences;
    for (int stored : {0, 2, -1}) {
        PlayerPrefs::SetInt("Vibration", stored);
        PlayerPrefs::SetInt("LeftHand", stored);
        EXPECT_FALSE(ConfigHelper::Vibration()) << stored;
        EXPECT_FALSE(ConfigHelper::LeftHand()) << stored;
    }
}

TEST(ConfigHelper, ThePlayCountStopsBelowTheTopOfInt)
{
    FreshPreferences preferences;
    const struct {
        int stored;
        // The limit is one below INT_MAX: 2147483645 still goes up, 2147483646 stays, and a stored
        // INT_MAX comes down to 2147483646.
        int increased;
    } cases[] = {{0, 1}, {2147483645, 2147483646}, {2147483646, 2147483646}, {INT_MAX, 2147483646}};
    for (const auto& c : cases) {
        ConfigHelper::SetPlayCount(c.stored);
        ConfigHelper::IncreasePlayCount();
        EXPECT_EQ(ConfigHelper::PlayCount(), c.increased) << c.stored;
    }
    ConfigHelper::ResetPlayCount();
    EXPECT_EQ(ConfigHelper::PlayCount(), 0);
}

TEST(ConfigHelper, TheLanguageChoiceAndThePlayCountReachTheDiskWithoutASave)
{
    FreshPreferences preferences;
    DataHelper::SetLanguageIndex(1);
    for (int match = 0; match < 15; ++match) ConfigHelper::IncreasePlayCount();
    PlayerPrefs::Load();
    EXPECT_EQ(DataHelper::LanguageIndex(), 1);
    EXPECT_EQ(ConfigHelper::PlayCount(), 15);

    ConfigHelper::ResetPlayCount();
    PlayerPrefs::Load();
    EXPECT_EQ(ConfigHelper::PlayCount(), 0);
}
