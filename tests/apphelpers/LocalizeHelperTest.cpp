/*
 * Checks that each LocalizeHelper category puts its own prefix before a key and returns the
 * matching translation. The cases run in English and in Korean, each compared with a direct lookup
 * of the full term. The current language is shared, so the test ends by setting English again.
 */
#include "platform/localization/Localization.h"
#include "apphelpers/LocalizeHelper.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brindo;

namespace {

std::string Translation(const char* term) { return Localization::Main().GetTranslation(term); }

} // namespace

TEST(LocalizeHelper, EachCategoryReadsItsTermsUnderItsPrefix)
{
    // Tooltip indexes 0 to 6 read the UPPER terms; from 7 on, 7 is taken off and the LOW terms are
    // read, so 13 gives TOOLTIP_LOW_6.
    const struct {
        // A function, because the text must be read after the language is set.
        std::function<std::string()> read;
        const char* term;
    } cases[] = {
        {[] { return LocalizeHelper::FromCommon("SUI000134"); }, "COMMON/SUI000134"},
        {[] { return LocalizeHelper::FromSettings("TITLE"); }, "SETTINGS/TITLE"},
        {[] { return LocalizeHelper::FromPause("TITLE"); }, "PAUSE/TITLE"},
        {[] { return LocalizeHelper::FromResult("TITLE"); }, "RESULT/TITLE"},
        {[] { return LocalizeHelper::FromTutorial("TUTORIAL_TITLE_0"); }, "TUTORIAL/TUTORIAL_TITLE_0"},
        {[] { return LocalizeHelper::FromGame("READY"); }, "GAME/READY"},
        {[] { return LocalizeHelper::FromPopup("X_RemainS"); }, "POPUP/X_RemainS"},
        {[] { return LocalizeHelper::FromTooltip(0); }, "TOOLTIP/TOOLTIP_UPPER_0"},
        {[] { return LocalizeHelper::FromTooltip(6); }, "TOOLTIP/TOOLTIP_UPPER_6"},
        {[] { return LocalizeHelper::FromTooltip(7); }, "TOOLTIP/TOOLTIP_LOW_0"},
        {[] { return LocalizeHelper::FromTooltip(13); }, "TOOLTIP/TOOLTIP_LOW_6"},
    };
    for (const char* language : {"English", "Korean"}) {
        LocalizeHelper::SetCurrentLanguage(language);
        for (const auto& c : cases) {
            const std::string text = c.read();
            EXPECT_EQ(text, Translation(c.term)) << language << " " << c.term;
            EXPECT_NE(text, c.term) << "no table holds " << c.term;
        }
    }
    LocalizeHelper::SetCurrentLanguage("English");
}
