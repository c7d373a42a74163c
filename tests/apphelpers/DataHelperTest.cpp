/*
 * Checks the static match state of DataHelper, its stored language index and its sprite lookups.
 * SetCurrentLanguage turns the stored index into the current language of the shared Localization.
 * That language and the static fields outlive a test, so the tests put back the cheat number and
 * English when they are done.
 */
#include "AppHelpersTest.h"

#include "game/rules/GameDefine.h"
#include "platform/localization/Localization.h"
#include "platform/render/Sprite.h"
#include "apphelpers/DataHelper.h"

using namespace brindo;
using brindo::testing::FreshPreferences;

TEST(DataHelper, InitResetsTheMatchCountersAndFlags)
{
    DataHelper::turnCount = 13;
    DataHelper::yatzyCount = 2;
    DataHelper::isPause = true;
    DataHelper::isGameOverFromPause = true;
    DataHelper::remainTime = 42.5f;
    DataHelper::cheatYatzyNumber = 6;

    DataHelper::Init();

    EXPECT_EQ(DataHelper::turnCount, 0);
    EXPECT_EQ(DataHelper::yatzyCount, 0);
    EXPECT_FALSE(DataHelper::isPause);
    EXPECT_FALSE(DataHelper::isGameOverFromPause);
    EXPECT_EQ(DataHelper::remainTime, 0.0f);
    EXPECT_EQ(DataHelper::cheatYatzyNumber, 6) << "the developer face is not part of a match";
    DataHelper::cheatYatzyNumber = 0;
}

TEST(DataHelper, TheStoredLanguageIndexSelectsTheCurrentLanguage)
{
    FreshPreferences preferences;
    // Counts down so that the last step selects index 0 and leaves English for later tests.
    for (int index = 7; index >= 0; --index) {
        DataHelper::SetLanguageIndex(index);
        DataHelper::SetCurrentLanguage();
        EXPECT_EQ(Localization::Main().CurrentLanguage(), GameDefine::aLanguage[index]) << index;
    }
    EXPECT_EQ(Localization::Main().CurrentLanguage(), "English");
}

TEST(DataHelper, AnIndexOffTheLanguageTableIsLoggedAndChangesNothing)
{
    FreshPreferences preferences;
    brindo::testing::CapturedLog log;
    DataHelper::SetLanguageIndex(1);
    DataHelper::SetCurrentLanguage();
    // These indexes lie just outside the table, which runs from 0 to 7. Korean, index 1, has to
    // survive both.
    for (int index : {-1, 8}) {
        DataHelper::SetLanguageIndex(index);
        DataHelper::SetCurrentLanguage();
        EXPECT_EQ(Localization::Main().CurrentLanguage(), "Korean");
    }
    EXPECT_EQ(log.Count("[E] [DataHelper] SetCurrentLanguage: no language at index 8"), 1);
    DataHelper::SetLanguageIndex(0);
    DataHelper::SetCurrentLanguage();
}

TEST(DataHelper, SpritesAreLoadedByTheirResourcePaths)
{
    // Section items count from 0 but their paths from 1, so index 13 gives sectionItem_off_14.
    // Number sprites use the number itself.
    const struct {
        std::shared_ptr<Sprite> sprite;
        const char* path;
    } cases[] = {
        {DataHelper::GetSectionItemOnSprite(0), "SectionItem/sectionItem_on_1"},
        {DataHelper::GetSectionItemOffSprite(13), "SectionItem/sectionItem_off_14"},
        {DataHelper::GetNumberSprite(16), "Number/Number_16"},
        {DataHelper::GetNumberSprite(eNumberType::Number_2048), "Number/Number_2048"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.path;
        EXPECT_EQ(c.sprite->path(), c.path);
        // A placeholder is not null either, so the null check alone would miss an absent image.
        EXPECT_FALSE(c.sprite->IsPlaceholder()) << c.path;
    }
}
