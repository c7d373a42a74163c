/*
 * Checks the Range value type: access by index, its two kinds of text, equality and hash. ToString
 * without a format follows the current culture, and with a format it ignores it. There is no
 * fixture here, so the tests that switch the culture reset it themselves at their end.
 */
#include "platform/locale/CultureInfo.h"
#include "toolkit/Exceptions.h"
#include "util/Range.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

using brindo::CultureInfo;
using brindo::Range;

TEST(Range, IndexerReachesMinAndMaxOnly)
{
    Range range{0.5f, 2};
    EXPECT_EQ(range[0], 0.5f);
    EXPECT_EQ(range[1], 2.0f);
    // The index on a non-const range gives a reference, so writing through it changes max.
    range[1] = 3;
    EXPECT_EQ(range.max, 3.0f);
    for (int bad : {2, -1}) {
        try {
            (void)std::as_const(range)[bad];
            // Reached only if nothing was thrown. An exception of another type passes the catch
            // and fails the test as well.
            ADD_FAILURE() << "index " << bad << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid Range index!");
        }
    }
}

TEST(Range, TextsRoundEachFloatsShortestTextInTheCurrentCulture)
{
    struct Case {
        const char* culture;
        Range range;
        const char* text;
    };
    // One decimal is written, with halves rounded away from zero: 0.05 gives 0.1 and -0.15 gives
    // -0.2. Large values get no exponent, and the comma between the two numbers stays the same in
    // German, hence (10,0, 0,5).
    const Case cases[] = {
        {"en-US", {0.5f, 2}, "(0.5, 2.0)"},     {"en-US", {9.95f, 9.95f}, "(10.0, 10.0)"},
        {"en-US", {0.05f, -0.15f}, "(0.1, -0.2)"}, {"en-US", {1e7f, 12.25f}, "(10000000.0, 12.3)"},
        {"de-DE", {9.95f, 0.5f}, "(10,0, 0,5)"}, {"", {2.45f, 0}, "(2.5, 0.0)"},
    };
    for (const Case& c : cases) {
        CultureInfo::SetCurrentCulture(CultureInfo(c.culture));
        EXPECT_EQ(c.range.ToString(), c.text) << c.culture;
    }
    CultureInfo::ResetCurrentCulture();
}

TEST(Range, TextsInANumberFormatUseTheInvariantCulture)
{
    CultureInfo::SetCurrentCulture(CultureInfo("de-DE"));
    struct Case {
        Range range;
        const char* format;
        const char* text;
    };
    // F takes the number of decimals, so F0 turns 0.5 into 1. G writes the shortest text, and a
    // lower-case g still gives a capital E.
    const Case cases[] = {
        {{0.5f, 2}, "F2", "(0.50, 2.00)"}, {{0.5f, 2}, "F0", "(1, 2)"},     {{9.95f, 0}, "F1", "(10.0, 0.0)"},
        {{0.5f, 2}, "G", "(0.5, 2)"},      {{0.1f, -3}, "", "(0.1, -3)"},   {{1e7f, 1e-5f}, "g", "(1E+07, 1E-05)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.range.ToString(c.format), c.text) << c.format;
    // Refused are an unknown letter, a precision that is no number, a negative one and one of 21.
    for (const char* bad : {"X2", "Fz", "F-1", "F21"}) {
        EXPECT_THROW((void)cases[0].range.ToString(bad), brindo::ArgumentException) << bad;
    }
    CultureInfo::ResetCurrentCulture();
}

TEST(Range, EqualityAndHash)
{
    const Range a{1, 2};
    EXPECT_EQ(a, (Range{1, 2}));
    EXPECT_NE(a, (Range{2, 1}));
    const std::hash<float> hash;
    // Shifting the hash of max makes the order count, so (1, 2) and (2, 1) do not cancel to the
    // same value as a plain XOR would.
    EXPECT_EQ(a.GetHashCode(), hash(1.0f) ^ (hash(2.0f) << 2));
    const std::unordered_set<Range> set = {a, Range{1, 2}, Range{2, 1}};
    EXPECT_EQ(set.size(), 2u);
}
