/*
 * Exercises lookup, fallback and text formatting on small tables written to a temporary folder, so
 * that each gap in them is known. The fixture writes three JSON files first, and a test may
 * replace one before calling Load, which reads the folder and sends any complaint to the warnings
 * list. Lookups go to the current language, then to English, then return the term itself, and the
 * tests count warnings to show that repeats stay quiet. The last tests use the process-wide tables
 * and the current culture, shared state that they put back when done.
 */
#include "platform/localization/Localization.h"
#include "platform/locale/TextLanguage.h"

#include "platform/FileTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// A folder of hand-written tables for three languages, and the warnings logged meanwhile.
class LocalizationTest : public brindo::testing::FileTest {
protected:
    // The gaps are deliberate: Korean has an empty ROLL and no ONLY_ENGLISH, and Japanese has
    // nothing but EXIT. The fallback tests count on exactly these, so filling one in changes their
    // warning counts.
    LocalizationTest()
    {
        Write("en", R"({"POPUP": {"X_RemainS": "{0} Seconds Left!", "EXIT": "Quit"},
                        "GAME": {"ROLL": "Roll", "ONLY_ENGLISH": "English only"}})");
        Write("ko", R"({"POPUP": {"X_RemainS": "{0}초 남았어요!", "EXIT": "종료"}, "GAME": {"ROLL": ""}})");
        Write("ja", R"({"POPUP": {"EXIT": "終了"}})");
    }

    void Write(const std::string& code, const std::string& json) const { WriteText(folder / (code + ".json"), json); }

    // Reads the files as they are at the time of the call, so a test must write its changes first.
    // The warnings from reading are in the list when this returns.
    [[nodiscard]] Localization Load() const
    {
        return Localization(folder, {{"English", "en"}, {"Korean", "ko"}, {"Japanese", "ja"}});
    }

    std::vector<std::string> warnings;
    // Declared after warnings so that it is destroyed first and cannot write to a list that is
    // gone.
    DebugListener warningListener = Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(message);
    });
};

TEST_F(LocalizationTest, TheLanguageIsChosenByItsNameAndEachChangeIsAnnounced)
{
    Localization tables = Load();
    std::vector<std::string> announced;
    // The callback looks up a term while the change is being announced, which shows that the new
    // language is already in force by then.
    Subscription subscription = tables.LanguageChanged().Subscribe([&](const std::string& language) {
        announced.push_back(language + ":" + tables.GetTranslation("POPUP/EXIT"));
    });

    EXPECT_EQ(tables.CurrentLanguage(), "English");
    EXPECT_EQ(tables.GetTranslation("POPUP/EXIT"), "Quit");
    EXPECT_TRUE(tables.SetCurrentLanguage("Korean"));
    // Choosing the language already in use succeeds but is not announced, which is why the final
    // list holds a single "Korean" entry.
    EXPECT_TRUE(tables.SetCurrentLanguage("Korean"));
    EXPECT_EQ(tables.GetTranslation("POPUP/EXIT"), "종료");

    // Names are matched with their case. A refused name returns false, logs one warning and leaves
    // the current language alone.
    EXPECT_FALSE(tables.SetCurrentLanguage("korean"));
    EXPECT_EQ(tables.CurrentLanguage(), "Korean");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"korean\""), std::string::npos) << warnings[0];

    // After this the switch to Japanese still succeeds, but it no longer reaches the callback.
    subscription.Dispose();
    EXPECT_TRUE(tables.SetCurrentLanguage("Japanese"));
    EXPECT_EQ(announced, std::vector<std::string>{"Korean:종료"});
}

TEST_F(LocalizationTest, AMissingTermShowsEnglishAndIsLoggedOncePerLanguage)
{
    Localization tables = Load();
    tables.SetCurrentLanguage("Japanese");
    EXPECT_EQ(tables.GetTranslation("POPUP/X_RemainS", 30), "30 Seconds Left!");
    // The same term with another argument adds no warning: what counts is the term and the
    // language, not the finished text.
    EXPECT_EQ(tables.GetTranslation("POPUP/X_RemainS", 20), "20 Seconds Left!");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"POPUP/X_RemainS\" has no Japanese text"), std::string::npos) << warnings[0];

    // An empty text counts as missing; another language reports the same term again.
    tables.SetCurrentLanguage("Korean");
    EXPECT_EQ(tables.GetTranslation("GAME/ROLL"), "Roll");
    EXPECT_EQ(tables.GetTranslation("GAME/ONLY_ENGLISH"), "English only");
    tables.SetCurrentLanguage("Japanese");
    EXPECT_EQ(tables.GetTranslation("GAME/ONLY_ENGLISH"), "English only");
    // One from X_RemainS in Japanese, two from ROLL and ONLY_ENGLISH in Korean, and one from
    // ONLY_ENGLISH in Japanese make four.
    EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(LocalizationTest, ATermThatNoTableHasComesBackAsItselfLoggedOnce)
{
    Localization tables = Load();
    tables.SetCurrentLanguage("Korean");
    EXPECT_EQ(tables.GetTranslation("RESULT/NOWHERE"), "RESULT/NOWHERE");
    tables.SetCurrentLanguage("English");
    // Unlike a missing translation, a term unknown everywhere is logged once in all, so switching
    // the language does not report it again.
    EXPECT_EQ(tables.GetTranslation("RESULT/NOWHERE"), "RESULT/NOWHERE");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no language has the term \"RESULT/NOWHERE\""), std::string::npos) << warnings[0];
}

TEST_F(LocalizationTest, AnUnreadableTableIsLoggedWithItsPathAndFallsBackToEnglish)
{
    const struct {
        const char* name;
        const char* json; // null: no file at all
    } cases[] = {{"missing file", nullptr}, {"not JSON", "{\"POPUP\": {"}, {"not an object", "[\"EXIT\"]"}};
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        // The fixture has already written a Korean table, and the round before may have left a
        // broken one. Removing it makes the first case a truly missing file.
        std::filesystem::remove(folder / "ko.json");
        if (broken.json) Write("ko", broken.json);
        // Drops the warnings of the round before, so that each case is counted alone.
        warnings.clear();

        Localization tables = Load();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find((folder / "ko.json").string()), std::string::npos) << warnings[0];
        // The language keeps an empty table instead of disappearing, so it can still be chosen and
        // its lookups fall back to English.
        EXPECT_TRUE(tables.Table("Korean")->Empty());
        EXPECT_TRUE(tables.SetCurrentLanguage("Korean"));
        EXPECT_EQ(tables.GetTranslation("POPUP/EXIT"), "Quit");
    }
}

TEST_F(LocalizationTest, EntriesThatAreNotTextsAreLeftOutAndTheRestIsKept)
{
    Write("ko", R"({"POPUP": {"EXIT": "종료", "X_RemainS": 30}, "GAME": "Roll"})");
    Localization tables = Load();
    // One warning is for the number under X_RemainS and one for GAME, which is a text where a
    // group of terms belongs. EXIT is the one entry left.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(tables.Table("Korean")->Terms().size(), 1u);
    tables.SetCurrentLanguage("Korean");
    EXPECT_EQ(tables.GetTranslation("POPUP/EXIT"), "종료");
}

TEST(LocalizationMainTest, TheGamesTextsAreInTheCurrentLanguageOfTheProcessWideTables)
{
    Localization& main = Localization::Main();
    EXPECT_EQ(TextLanguage::Current(), "en");
    // The code "zh-Hans" comes from the table's language, not from its name, and follows the
    // switch without a separate call.
    main.SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(TextLanguage::Current(), "zh-Hans");
    main.SetCurrentLanguage("English");
    EXPECT_EQ(TextLanguage::Current(), "en");
}

TEST(TextFormatTest, PlaceholdersAreFilledByPosition)
{
    // With the arguments 30, 9.5 and Ver, "{2}/{0}{0}" gives Ver, a slash and 30 twice. Doubled
    // braces shrink to single ones, while an index past the end, a name, a negative number and an
    // unclosed brace stay as written.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"{0} Seconds Left!", "30 Seconds Left!"},
        {"{1} ({0})", "9.5 (30)"},
        {"{2}/{0}{0}", "Ver/3030"},
        {"{{0}} {3} {x} {-1} {0", "{0} {3} {x} {-1} {0"},
        {"", ""},
    };
    const std::vector<std::string> arguments = {FormatArgument(30), FormatArgument(9.5f), FormatArgument("Ver")};
    for (const auto& example : cases) {
        EXPECT_EQ(FormatText(example.pattern, arguments), example.expected) << example.pattern;
    }
}

TEST(TextFormatTest, DecimalArgumentsFollowTheCurrentCulture)
{
    CultureInfo::SetCurrentCulture(CultureInfo("en-US"));
    // A float of this size turns to exponent form, while the same value as a double, two lines
    // down, is written out in full.
    EXPECT_EQ(FormatArgument(1e7f), "1E+07");
    EXPECT_EQ(FormatArgument(1e-5f), "1E-05");
    EXPECT_EQ(FormatArgument(1e7), "10000000");
    CultureInfo::SetCurrentCulture(CultureInfo("de-DE"));
    EXPECT_EQ(FormatArgument(9.5f), "9,5");
    EXPECT_EQ(FormatArgument(0.25), "0,25");
    EXPECT_EQ(FormatArgument(-1234), "-1234");
    // The culture outlives this test, and PlaceholdersAreFilledByPosition expects "9.5" with a
    // point, so the German setting must not remain.
    CultureInfo::ResetCurrentCulture();
}

} // namespace
