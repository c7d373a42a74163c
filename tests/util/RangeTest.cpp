#include "toolkit/Exceptions.h"
#include "util/Range.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

using brindo::Range;

TEST(Range, IndexerReachesMinAndMaxOnly)
{
    Range range{0.5f, 2};
    EXPECT_EQ(range[0], 0.5f);
    EXPECT_EQ(range[1], 2.0f);
    range[1] = 3;
    EXPECT_EQ(range.max, 3.0f);
    for (int bad : {2, -1}) {
        try {
            (void)std::as_const(range)[bad];
            ADD_FAILURE() << "index " << bad << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid Range index!");
        }
    }
}

TEST(Range, Texts)
{
    Range range;
    range.Set(0.5f, 2);
    EXPECT_EQ(range.ToString(), "(0.5, 2.0)");
    EXPECT_EQ(range.ToString("F2"), "(0.50, 2.00)");
    EXPECT_EQ(range.ToString("F0"), "(0, 2)");
    EXPECT_EQ(range.ToString("G"), "(0.5, 2)");
    EXPECT_EQ((Range{0.1f, -3}).ToString(""), "(0.1, -3)");
    EXPECT_THROW((void)range.ToString("X2"), brindo::ArgumentException);
    EXPECT_THROW((void)range.ToString("Fz"), brindo::ArgumentException);
}

TEST(Range, EqualityAndHash)
{
    const Range a{1, 2};
    EXPECT_EQ(a, (Range{1, 2}));
    EXPECT_NE(a, (Range{2, 1}));
    const std::hash<float> hash;
    EXPECT_EQ(a.GetHashCode(), hash(1.0f) ^ (hash(2.0f) << 2));
    const std::unordered_set<Range> set = {a, Range{1, 2}, Range{2, 1}};
    EXPECT_EQ(set.size(), 2u);
}
