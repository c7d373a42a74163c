// The entry point: the language chosen once per install from the system
// language, and the road from the boot scene to the title.
#include "RoadFixture.h"
#include "apphelpers/DataHelper.h"
#include "platform/localization/Localization.h"
#include "screens/EntryPointPageController.h"
#include "screens/TitlePageController.h"

#include <cstdlib>

namespace brindo::testing {
namespace {

// Checks how the system language becomes the stored language index, and that startup reaches a
// working title. The language tests steer the system through the LC_ALL variable, call
// CheckLanguage and read the result back from DataHelper. The boot test runs frames from the boot
// scene onward, then opens a popup to see that views can still be made.
class EntryPointTest : public RoadTest {
protected:
    // The variable belongs to the process, so a locale left set would leak into later tests.
    ~EntryPointTest() override { unsetenv("LC_ALL"); }

    static void SetSystemLocale(const char* locale) { setenv("LC_ALL", locale, 1); }
};

TEST_F(EntryPointTest, SystemLanguagesMapToTheGamesLanguages)
{
    const struct {
        SystemLanguage language;
        int index;
    } cases[] = {{SystemLanguage::English, 0},    {SystemLanguage::Korean, 1},     {SystemLanguage::ChineseSimplified, 2},
                 {SystemLanguage::Japanese, 3},   {SystemLanguage::Spanish, 4},    {SystemLanguage::Portuguese, 5},
                 {SystemLanguage::Vietnamese, 6}, {SystemLanguage::Indonesian, 7}, {SystemLanguage::Other, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(EntryPointPageController::LanguageIndexOf(each.language), each.index);
    }
}

TEST_F(EntryPointTest, TheFirstLaunchKeepsTheSystemLanguageForGood)
{
    SetSystemLocale("ko_KR.UTF-8");
    EntryPointPageController::CheckLanguage();
    EXPECT_EQ(DataHelper::LanguageIndex(), 1);
    EXPECT_EQ(Localization::Main().CurrentLanguage(), "Korean");

    // A second check under another locale must leave index 1 in place; following the system again
    // would give 3 for Japanese.
    SetSystemLocale("ja_JP.UTF-8");
    EntryPointPageController::CheckLanguage();
    EXPECT_EQ(DataHelper::LanguageIndex(), 1);
}

TEST_F(EntryPointTest, TraditionalChineseStartsInEnglish)
{
    // Index 2 belongs to simplified Chinese, so zh_TW gets 0, the index of English.
    SetSystemLocale("zh_TW.UTF-8");
    EntryPointPageController::CheckLanguage();
    EXPECT_EQ(DataHelper::LanguageIndex(), 0);
}

TEST_F(EntryPointTest, TheBootSceneLeadsToTheTitleWithoutABackendAndItsViewsOutliveTheEntryPoint)
{
    engine.scenes().LoadScene(GameScenes::BOOT);
    for (int frame = 0; frame < 600 && Find<TitlePageController>() == nullptr; ++frame) Frames(1);
    ASSERT_NE(Find<TitlePageController>(), nullptr);
    EXPECT_EQ(ActiveSceneName(), "Title");

    // The entry point's container made the views until its scene was unloaded.
    Seconds(0.5);
    // Making a new popup here fails if the spawner still relies on the unloaded scene's container.
    NavigationHelper::PushPopup(NavigationHelper::Popup::SettingsPopup);
    Seconds(0.5);
    EXPECT_TRUE(NavigationHelper::IsTopMostView(NavigationHelper::Popup::SettingsPopup));
}

} // namespace
} // namespace brindo::testing
