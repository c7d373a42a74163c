// The settings and language popups: the version and language lines, the
// language chosen in the popup above taking effect at once and staying after
// it closes, the texts following the language, and game time held still.
#include "PopupFixture.h"

#include "apphelpers/DataHelper.h"
#include "screens/LanguagePopupController.h"
#include "screens/SettingsPopupController.h"
#include "storage/EasyBuildSettings.h"

namespace brindo::testing {
namespace {

class SettingsPopupTest : public PopupTest {
protected:
    // The name may also be a path below the view, such as "LanguageItem_1/TextLanguage".
    static std::string TextOf(Component& view, const std::string& name) { return Part<Text>(view, name).text; }
};

TEST_F(SettingsPopupTest, ShowsTheVersionAndTheStoredLanguage)
{
    SettingsPopupController& settings = Open<SettingsPopupController>(Popup::SettingsPopup);
    // The expected text is built from the same stored build settings that the popup shows, so a
    // new version number does not break the test.
    const EasyBuildSettings build = EasyBuildSettings::Load();
    EXPECT_EQ(TextOf(settings, "VersionText"),
              "Ver " + build.BundleVersion + " (" + std::to_string(build.BundleCode) + ")");
    EXPECT_EQ(TextOf(settings, "LanguageText"), "English");
    // An open popup slows game time to almost nothing rather than to zero; closing the last one
    // sets the scale back to 1.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.00001f);
    Tap(settings, "BtnBlind");
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    // Changed while the popup is closed, so the second opening must read the stored index again
    // instead of keeping "English".
    DataHelper::SetLanguageIndex(3);
    EXPECT_EQ(TextOf(Open<SettingsPopupController>(Popup::SettingsPopup), "LanguageText"), "日本語");
}

TEST_F(SettingsPopupTest, AChosenLanguageAppliesAtOnceAndStaysAfterClosing)
{
    // Starts from English, so the title has a known text that the change to Korean must replace.
    DataHelper::SetLanguageIndex(0);
    SettingsPopupController& settings = Open<SettingsPopupController>(Popup::SettingsPopup);
    EXPECT_EQ(TextOf(settings, "Title"), "Settings");
    Tap(settings, "BtnLanguage");
    // The language popup lies above the settings, which stay open below it. That is why the
    // settings' title can be checked before the language popup closes.
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"SettingsPopup", "LanguagePopup"}));
    auto& language = *nav->GetViewController<LanguagePopupController>("LanguagePopup");
    EXPECT_TRUE(Shown(language, "LanguageItem_0/NowObj"));
    EXPECT_EQ(TextOf(language, "LanguageItem_1/TextLanguage"), "한국어");

    Tap(language, "LanguageItem_1");
    EXPECT_EQ(Localization::Main().CurrentLanguage(), "Korean");
    EXPECT_EQ(DataHelper::LanguageIndex(), 1);
    EXPECT_EQ(language.tempLanguageIndex, 1);
    EXPECT_FALSE(Shown(language, "LanguageItem_0/NowObj"));
    EXPECT_TRUE(Shown(language, "LanguageItem_1/NowObj"));
    const std::string koreanTitle = Localization::Main().GetTranslation("SETTINGS/TITLE");
    // Without this check, a missing translation that left the title in English could pass the
    // comparison on the next line.
    EXPECT_NE(koreanTitle, "Settings");
    EXPECT_EQ(TextOf(settings, "Title"), koreanTitle);

    Tap(language, "BtnClose");
    EXPECT_EQ(StackNames(), std::vector<std::string>{"SettingsPopup"});
    EXPECT_EQ(TextOf(settings, "LanguageText"), "한국어");
    // One popup is still open, so closing the upper one must not let game time run again.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.00001f);
    Tap(settings, "BtnClose");
    EXPECT_EQ(Localization::Main().CurrentLanguage(), "Korean");
    // Reads the preferences back from storage, so the index below is the saved one and not a value
    // left in memory.
    PlayerPrefs::Load();
    EXPECT_EQ(DataHelper::LanguageIndex(), 1);
}

} // namespace
} // namespace brindo::testing
