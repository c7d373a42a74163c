/*
 * Checks FormatNumber, which replaces the {0} placeholders of a format with a number written in
 * the current culture. Tables pair a format and value with the expected text, and a flag in each
 * row picks the overload, since float, double and integer input can give different texts. The last
 * test formats sample numbers in the cultures ICU lists and looks up the resulting characters in
 * the font. The culture is shared state, so the fixture sets it before each test and resets it
 * afterwards.
 */
#include "platform/locale/CultureInfo.h"
#include "platform/render/Fonts.h"
#include "platform/render/RichText.h"
#include "util/NumberFormat.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

using namespace brindo;

namespace {

// The destructor also runs after a failed check, so a culture switched inside a test does not leak
// into the next.
class NumberFormatTest : public ::testing::Test {
protected:
    NumberFormatTest() { CultureInfo::SetCurrentCulture(CultureInfo("en-US")); }
    ~NumberFormatTest() override { CultureInfo::ResetCurrentCulture(); }
};

} // namespace

TEST_F(NumberFormatTest, FillsThePlaceholdersWithTheNumberBySpecifier)
{
    struct Case {
        const char* format;
        double value;
        bool integer;
        const char* text;
    };
    // Halves round away from zero: -1234.5 gives -1,235 and 12.25 gives 12.3. Rounding can carry
    // into a new group, as 999.96 to 1,000.0. D3 pads the digits and leaves the sign outside the
    // count. In the last row doubled braces become single ones, an unknown specifier falls back to
    // the plain number, and {1} and the unclosed {0 stay as they are.
    const Case cases[] = {
        {"{0}", 1234, true, "1234"},
        {"{0}", 12.5, false, "12.5"},
        {"{0:N0}", 1234567, true, "1,234,567"},
        {"{0:N0}", -1234.5, false, "-1,235"},
        {"{0:N2}", 1234.567, false, "1,234.57"},
        {"{0:N1}", 999.96, false, "1,000.0"},
        {"{0:N2}", 12, true, "12.00"},
        {"{0:F1}", 12.25, false, "12.3"},
        {"{0:D3}", 7, true, "007"},
        {"{0:D3}", -7, true, "-007"},
        {"Score {0:N0} / {0}", 5000, true, "Score 5,000 / 5000"},
        {"{{0}} {1} {0:X9} {0", 3, true, "{0} {1} 3 {0"},
    };
    for (const Case& c : cases) {
        const std::string text = c.integer ? FormatNumber(c.format, static_cast<std::int64_t>(c.value))
                                           : FormatNumber(c.format, c.value);
        EXPECT_EQ(text, c.text) << c.format << " with " << c.value;
    }
    // A float is written with its own shortest digits; widened to double first, it would show
    // 0.10000000149 and more.
    EXPECT_EQ(FormatNumber("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatNumber("{0:N0}", 50), "50");

    CultureInfo::SetCurrentCulture(CultureInfo("de-DE"));
    EXPECT_EQ(FormatNumber("{0:N2}", 1234.5), "1.234,50");
}

TEST_F(NumberFormatTest, DecimalNumbersFollowTheCurrentCulture)
{
    struct Case {
        const char* culture;
        const char* format;
        double value;
        bool single;  // written as a float
        const char* text;
    };
    // A float of 1e7 switches to an exponent where the same double does not. The float nearest
    // 9.95 is slightly below it, about 9.9499998, so rounding its exact value would give 9.9; the
    // expected 10.0 comes from rounding its shortest text. French groups with a no-break space,
    // and Swedish writes U+2212 for the minus.
    const Case cases[] = {
        {"en-US", "{0}", 5.5, true, "5.5"},
        {"de-DE", "{0}", 5.5, true, "5,5"},
        {"en-US", "{0}", 1e7, true, "1E+07"},
        {"en-US", "{0}", 1e7, false, "10000000"},
        {"en-US", "{0}", 0.0001, true, "0.0001"},
        {"en-US", "{0}", 1e-5, true, "1E-05"},
        {"de-DE", "+{0}", 0.5, false, "+0,5"},
        {"en-US", "{0:F1}", 9.95, true, "10.0"},
        {"de-DE", "{0:F1}", 9.95, true, "10,0"},
        {"de-DE", "{0:N1}", 1234.95, true, "1.235,0"},
        {"fr-FR", "{0:N0}", 1234567, false, "1\u00A0234\u00A0567"},
        {"fr-FR", "{0:N2}", -1234.5, false, "-1\u00A0234,50"},
        {"sv-SE", "{0:N2}", -1234.5, false, "\u22121\u00A0234,50"},
        {"sv-SE", "{0}", -2.5, true, "\u22122,5"},
    };
    for (const Case& c : cases) {
        CultureInfo::SetCurrentCulture(CultureInfo(c.culture));
        const std::string text =
            c.single ? FormatNumber(c.format, static_cast<float>(c.value)) : FormatNumber(c.format, c.value);
        EXPECT_EQ(text, c.text) << c.culture << " " << c.format << " with " << c.value;
    }
    CultureInfo::SetCurrentCulture(CultureInfo("fr-FR"));
    EXPECT_EQ(FormatNumber("{0:N0}", 1000), "1\u00A0000");
}

TEST_F(NumberFormatTest, EveryCultureWritesNumbersInCharactersTheGamesFontDraws)
{
    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    TTF_Font* font = Fonts::Get(24);
    // A set lists a character once per culture even when several sample texts contain it.
    // Gathering first and failing at the end shows the whole list in one run.
    std::set<std::string> missing;
    for (int i = 0; i < count; ++i) {
        // The status starts afresh for each locale, because ICU calls do nothing when handed a
        // status that already holds an error.
        UErrorCode status = U_ZERO_ERROR;
        const std::string name = locales[i].toLanguageTag<std::string>(status);
        CultureInfo::SetCurrentCulture(CultureInfo(name));
        // Together the samples bring out group and decimal separators, the minus sign, and
        // exponents of both signs.
        const std::string texts[] = {
            FormatNumber("{0:N0}", 1234567),   FormatNumber("{0:N2}", -1234567.25), FormatNumber("{0:F1}", -0.5),
            FormatNumber("{0}", -2.5e-7f),     FormatNumber("{0}", 1e7f),
        };
        for (const std::string& text : texts) {
            // The loop has no step of its own: NextCodePoint moves the position past the character
            // it decodes, which may take several bytes.
            for (std::size_t at = 0; at < text.size();) {
                const char32_t character = NextCodePoint(text, at);
                if (TTF_GlyphIsProvided32(font, character) == 0) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
                    missing.insert(name + " " + code);
                }
            }
        }
    }
    // Guards against an empty pass: with no locales the set of missing characters would be empty
    // too.
    EXPECT_GT(count, 100);
    std::string listed;
    for (const std::string& entry : missing) listed += "\n  " + entry;
    EXPECT_TRUE(missing.empty()) << "characters without a glyph:" << listed;
}
