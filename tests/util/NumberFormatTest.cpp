#include "platform/locale/CultureInfo.h"
#include "util/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace brindo;

namespace {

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
    EXPECT_EQ(FormatNumber("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatNumber("{0:N0}", 50), "50");

    CultureInfo::SetCurrentCulture(CultureInfo("de-DE"));
    EXPECT_EQ(FormatNumber("{0:N2}", 1234.5), "1.234,50");
}
