// Checks the game's real translation tables in assets/localization.
#include "platform/localization/Localization.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// Returns a set, so order and repeats don't matter: "{0} of {1}" and "{1}: {0}{0}" both give
// {"{0}", "{1}"}. A translation may therefore move or repeat a placeholder, but not drop one or
// add a new one.
std::set<std::string> Placeholders(const std::string& text)
{
    // Matches digits between braces only, so "{x}" is not a placeholder here. Being static, the
    // expression is compiled once and reused for every text.
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

class LocalizationAssetsTest : public ::testing::Test {
protected:
    LocalizationAssetsTest() { Debug::SetEchoToStandardError(false); }
    ~LocalizationAssetsTest() override { Debug::SetEchoToStandardError(true); }

    std::vector<std::string> warnings;
    // Must stay declared after warnings, which it fills, and before tables, whose construction
    // reads the files. Members are built in this order, so problems logged while reading are
    // already collected.
    DebugListener listener = Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
        if (type != LogType::Log) warnings.push_back(message);
    });
    const Localization tables{Localization::AssetsRoot() / "localization"};
    // Refers into tables, so it has to be declared after it.
    const LocalizationTable& english = *tables.Table("English");
};

TEST_F(LocalizationAssetsTest, EveryLanguageHasExactlyTheEnglishTerms)
{
    // The list was filled while the fixture was being built, before this body ran.
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "reading the tables logged problems";
    // Keeps the loops below from passing simply because the English table came out empty.
    ASSERT_GT(english.Terms().size(), 100u);
    for (const LocalizationLanguage& language : Localization::GameLanguages()) {
        SCOPED_TRACE(language.name);
        const LocalizationTable& table = *tables.Table(language.name);
        // The two loops check opposite directions: this one finds English terms the language
        // lacks, the next finds terms English does not have.
        for (const auto& [term, text] : english.Terms()) {
            EXPECT_NE(table.Find(term), nullptr) << "missing or empty: " << term;
        }
        for (const auto& [term, text] : table.Terms()) {
            EXPECT_TRUE(english.Terms().contains(term)) << "not an English term: " << term;
        }
    }
}

TEST_F(LocalizationAssetsTest, EveryTranslationKeepsTheEnglishPlaceholders)
{
    for (const LocalizationLanguage& language : Localization::GameLanguages()) {
        for (const auto& [term, text] : tables.Table(language.name)->Terms()) {
            const std::string* original = english.Find(term);
            // A term without an English original is reported by the test above, so it is passed
            // over here.
            if (!original) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(*original)) << language.name << " " << term << ": " << text;
        }
    }
}

// Terms whose names the game builds in code: the tooltip of every sheet row,
// the remaining-time banners, the alert title and the tutorial page titles.
TEST_F(LocalizationAssetsTest, TheTermsThatTheGameBuildsByNameExist)
{
    std::vector<std::string> terms = {"POPUP/X_RemainM", "POPUP/X_RemainMs", "POPUP/X_RemainS", "COMMON/SUI000134"};
    for (int row = 0; row < 14; ++row) {
        // Rows 0 to 6 give UPPER_0 to UPPER_6 and rows 7 to 13 give LOW_0 to LOW_6; row 9, for
        // example, becomes TOOLTIP_LOW_2.
        terms.push_back(row < 7 ? "TOOLTIP/TOOLTIP_UPPER_" + std::to_string(row)
                                : "TOOLTIP/TOOLTIP_LOW_" + std::to_string(row - 7));
    }
    for (int page = 0; page < 5; ++page) terms.push_back("TUTORIAL/TUTORIAL_TITLE_" + std::to_string(page));
    for (const std::string& term : terms) EXPECT_NE(english.Find(term), nullptr) << term;
    for (const char* banner : {"POPUP/X_RemainM", "POPUP/X_RemainMs", "POPUP/X_RemainS"}) {
        EXPECT_EQ(Placeholders(*english.Find(banner)), std::set<std::string>{"{0}"}) << banner;
    }
}

TEST_F(LocalizationAssetsTest, TheMainTablesSwitchToEveryGameLanguage)
{
    Localization& main = Localization::Main();
    for (const LocalizationLanguage& language : Localization::GameLanguages()) {
        ASSERT_TRUE(main.SetCurrentLanguage(language.name));
        // The expected text is put together from the fixture's own tables, so this compares two
        // separately held sets of tables and both ways of filling in the 10.
        EXPECT_EQ(main.GetTranslation("POPUP/X_RemainS", 10),
                  FormatText(*tables.Table(language.name)->Find("POPUP/X_RemainS"), std::vector<std::string>{"10"}));
    }
    main.SetCurrentLanguage("Korean");
    EXPECT_EQ(main.GetTranslation("POPUP/X_RemainS", 30), "30초 남았어요!");
    // Main() is shared by the whole process, so the language goes back to English for the tests
    // that run after this one.
    main.SetCurrentLanguage("English");
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

} // namespace
