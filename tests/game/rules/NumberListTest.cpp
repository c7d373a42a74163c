// The number list of the block-merge board on scripted draws: the weight
// boundaries of each number, the growing weight of 64 in groups without one,
// the re-draw that keeps a number from coming three times in a row, and the
// top-up by ten as numbers are taken.
#include "game/rules/NumberList.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace brindo;

namespace {

// Hands out scripted draws, then alternates 0 and 1400 (a 2, a 4, ...) so
// that no re-draw happens; records the upper bound of every draw.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::deque<int> script = {}) : _script(std::move(script)) {}

    int operator()(int min, int max)
    {
        EXPECT_EQ(min, 0);
        maxima.push_back(max);
        if (!_script.empty()) {
            const int value = _script.front();
            _script.pop_front();
            return value;
        }
        _alternate = !_alternate;
        return _alternate ? 0 : 1400;
    }

    std::vector<int> maxima;

private:
    std::deque<int> _script;
    bool _alternate = false;
};

struct Fixture {
    explicit Fixture(std::deque<int> script = {}) : draws(std::move(script)) {}

    ScriptedDraws draws;
    std::vector<NumberList::ExceptDraw> exceptDraws;
    NumberList list{[this](int min, int max) { return draws(min, max); },
                    [this](const NumberList::ExceptDraw& draw) { exceptDraws.push_back(draw); }};
};

TEST(NumberListTest, first_group_draws_each_number_by_its_weight_out_of_9530)
{
    struct Case {
        int rand;
        int number;
    };
    for (const Case c : {Case{0, 2}, {1399, 2}, {1400, 4}, {3399, 4}, {3400, 8}, {5799, 8}, {5800, 16}, {7899, 16},
                         {7900, 32}, {9499, 32}, {9500, 64}, {9529, 64}}) {
        Fixture f({c.rand});
        f.list.CreateNumbers(10);
        EXPECT_EQ(f.draws.maxima.front(), 9530);
        EXPECT_EQ(f.list.At(0), c.number) << "draw " << c.rand;
    }
}

TEST(NumberListTest, each_group_without_a_64_adds_its_weight_for_the_next_group)
{
    // Three groups of 2s and 4s, then a fourth in which 64 weighs 120 of 9620.
    std::deque<int> script(30, 0);
    for (std::size_t i = 0; i < script.size(); ++i) script[i] = i % 2 == 0 ? 0 : 1400;
    script.push_back(9499);  // still a 32: the sum up to 32 is 9500
    script.push_back(9500);  // 64 from here up to 9619
    script.push_back(9619);
    Fixture f(script);
    f.list.CreateNumbers(50);

    ASSERT_EQ(f.draws.maxima.size(), 50U);
    EXPECT_EQ(f.draws.maxima[0], 9530);
    EXPECT_EQ(f.draws.maxima[10], 9560);
    EXPECT_EQ(f.draws.maxima[20], 9590);
    EXPECT_EQ(f.draws.maxima[30], 9620);
    EXPECT_EQ(f.list.At(30), 32);
    EXPECT_EQ(f.list.At(31), 64);
    EXPECT_EQ(f.list.At(32), 64);
    // The fourth group made a 64: the fifth is back to the base weights.
    EXPECT_EQ(f.draws.maxima[40], 9530);
}

TEST(NumberListTest, bonus_starts_again_in_every_call_and_counts_below_ten_append_nothing)
{
    Fixture f;
    f.list.CreateNumbers(29);
    EXPECT_EQ(f.list.Count(), 20);
    f.list.CreateNumbers(9);
    f.list.CreateNumbers(10);
    EXPECT_EQ(f.list.Count(), 30);
    EXPECT_EQ(f.draws.maxima.back(), 9530);
}

TEST(NumberListTest, a_third_equal_number_in_a_row_is_drawn_again_without_it)
{
    struct Case {
        int rand;
        int number;
        int lower;
        int upper;
    };
    // After two 8s, the re-draw walks 2, 4, 16, 32, 64 with their base weights (7130 in all).
    for (const Case c : {Case{0, 2, 0, 1399}, {1399, 2, 0, 1399}, {1400, 4, 1400, 3399}, {3400, 16, 3400, 5499},
                         {5500, 32, 5500, 7099}, {7100, 64, 7100, 7129}, {7129, 64, 7100, 7129}}) {
        Fixture f({3400, 3400, 3400, c.rand});
        f.list.CreateNumbers(10);
        EXPECT_EQ(f.list.At(1), 8);
        EXPECT_EQ(f.list.At(2), c.number) << "re-draw " << c.rand;
        EXPECT_EQ(f.draws.maxima[3], 7130);
        ASSERT_EQ(f.exceptDraws.size(), 1U);
        EXPECT_EQ(f.exceptDraws[0].rand, c.rand);
        EXPECT_EQ(f.exceptDraws[0].lower, c.lower);
        EXPECT_EQ(f.exceptDraws[0].upper, c.upper);
    }
}

TEST(NumberListTest, no_number_comes_three_times_in_a_row_on_any_draws)
{
    std::uint32_t state = 7;
    NumberList list([&state](int min, int max) {
        state = state * 1664525U + 1013904223U;
        return min + static_cast<int>(state % static_cast<std::uint32_t>(max - min));
    });
    list.CreateNumbers(2000);
    const auto& numbers = list.numbers();
    for (std::size_t i = 2; i < numbers.size(); ++i) {
        EXPECT_FALSE(numbers[i] == numbers[i - 1] && numbers[i] == numbers[i - 2]) << "at " << i;
    }
}

TEST(NumberListTest, a_draw_at_the_upper_bound_counts_as_the_last_value_below_it)
{
    Fixture f({9530, 3400, 3400, 3400, 7130});
    f.list.CreateNumbers(10);
    EXPECT_EQ(f.list.At(0), 64);
    EXPECT_EQ(f.list.At(3), 64);  // the re-draw of a third 8
}

TEST(NumberListTest, total_rate_leaves_out_the_excluded_entry)
{
    Fixture f;
    EXPECT_EQ(f.list.GetTotalNumberRate(-1), 9530);
    EXPECT_EQ(f.list.GetTotalNumberRate(2), 7130);
    EXPECT_EQ(f.list.GetTotalNumberRate(5), 9500);
}

TEST(NumberListTest, taking_number_191_of_200_appends_ten)
{
    Fixture f;
    f.list.CreateNumbers(200);
    for (int index = 0; index <= 190; ++index) {
        EXPECT_EQ(f.list.Take(index), f.list.At(index));
    }
    EXPECT_EQ(f.list.Count(), 200);
    (void)f.list.Take(191);
    EXPECT_EQ(f.list.Count(), 210);
    EXPECT_THROW((void)f.list.Take(210), std::out_of_range);
}

} // namespace
