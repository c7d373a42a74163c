#include "TestEngine.h"

#include "util/Util.h"
#include "toolkit/Exceptions.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

constexpr int DRAWS = 2000;

// Runs `draw` many times from a fixed seed and collects what it gives.
template <typename Draw>
auto Collect(Draw draw)
{
    Random::InitState(12345);
    std::multiset<decltype(draw())> seen;
    for (int i = 0; i < DRAWS; ++i) seen.insert(draw());
    return seen;
}

class UtilTest : public EngineTest {};

} // namespace

TEST_F(UtilTest, PauseAndResumeTime)
{
    Util::PauseTime();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.00001f);
    Util::ResumeTime();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(Util, RandomRangesKeepTheirBounds)
{
    const auto ints = Collect([] { return Util::RandomRange(0, 3); });
    EXPECT_EQ(std::set<int>(ints.begin(), ints.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Util::RandomRange(5, 5), 5);

    const auto floats = Collect([] { return Util::RandomRange(-1.0f, 1.0f); });
    EXPECT_GE(*floats.begin(), -1.0f);
    EXPECT_LE(*floats.rbegin(), 1.0f);

    const auto steps = Collect([] { return Util::RandomRange(5, 27, 10); });
    EXPECT_EQ(std::set<int>(steps.begin(), steps.end()), (std::set<int>{0, 10}));
    EXPECT_THROW((void)Util::RandomRange(0, 10, 0), ArgumentException);
}

TEST(Util, ChancesAtTheirEdges)
{
    EXPECT_EQ(Collect([] { return Util::RandomPercentage(0); }).count(true), 0u);
    EXPECT_EQ(Collect([] { return Util::RandomPercentage(100); }).count(true), static_cast<std::size_t>(DRAWS));
    EXPECT_EQ(Collect([] { return Util::RandomBoolValue(4, 4); }).count(true), static_cast<std::size_t>(DRAWS));
    EXPECT_EQ(Collect([] { return Util::RandomBool(1); }).count(true), static_cast<std::size_t>(DRAWS));
    const auto halves = Collect([] { return Util::RandomBool(2); });
    EXPECT_NEAR(static_cast<double>(halves.count(true)) / DRAWS, 0.5, 0.05);
}

TEST(Util, WeightedIndexLists)
{
    const std::array<int, 3> lastOnly = {0, 0, 5};
    EXPECT_EQ(Collect([&] { return Util::RandomPercentageList(lastOnly); }).count(2), static_cast<std::size_t>(DRAWS));
    const std::array<int, 2> none = {0, 0};
    EXPECT_EQ(Collect([&] { return Util::RandomPercentageList(none); }).count(0), static_cast<std::size_t>(DRAWS));

    const std::array<int, 2> quarter = {2500, 7500};
    const auto picks = Collect([&] { return Util::RandomPerTenThousandSignList(quarter); });
    EXPECT_NEAR(static_cast<double>(picks.count(0)) / DRAWS, 0.25, 0.05);
}

TEST(Util, ChoiceByRates)
{
    const std::vector<std::string> values = {"a", "b", "c"};
    const std::vector<int> onlyB = {0, 3, 0};
    EXPECT_EQ(Collect([&] { return Util::Choice(onlyB, values); }).count({"b", 1}), static_cast<std::size_t>(DRAWS));
    const std::vector<int> zero = {0, 0, 0};
    EXPECT_EQ(Util::Choice(zero, values), (std::pair<std::string, int>{"a", 0}));

    const std::vector<int> oneToThree = {1, 3, 0};
    const auto picks = Collect([&] { return Util::Choice(oneToThree, values).second; });
    EXPECT_NEAR(static_cast<double>(picks.count(0)) / DRAWS, 0.25, 0.05);
    EXPECT_EQ(picks.count(2), 0u);

    EXPECT_THROW((void)Util::Choice(std::vector<int>{1}, values), ArgumentException);
    EXPECT_THROW((void)Util::Choice(std::vector<int>{}, std::vector<int>{}), ArgumentException);
    EXPECT_EQ(Util::Choice(std::vector<int>{4}), 4);
    EXPECT_THROW((void)Util::Choice(std::vector<int>{}), ArgumentException);
}

TEST(Util, ExistSpecialChar)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Player1", false}, {"홍길동", false}, {"a:b", false}, {"", false},
        {"a b", true},      {"name@x", true}, {"x_y", true},  {"price€", true},
        {"«hi»", true},     {"50%", true},    {"a'b", true},  {"back\\slash", true},
    };
    for (const auto& [text, special] : cases) EXPECT_EQ(Util::ExistSpecialChar(text), special) << text;
}

TEST(Util, CheckHangulRefusesLoneLetters)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"홍길동", true}, {"abc", true}, {"", true}, {"ㄱ", false}, {"abcㅏ", false}, {"한ㅎ", false},
    };
    for (const auto& [text, accepted] : cases) EXPECT_EQ(Util::CheckHangul(text), accepted) << text;
}

TEST(Util, CheckVersion)
{
    struct Case { const char* app; const char* market; bool newer; };
    for (const Case& c : {Case{"1.2.0", "1.1.9", true}, Case{"1.1.9", "1.2.0", false},
                          Case{"1.0.5", "2.0.0", false}, Case{"2.0", "1.9.9", true},
                          Case{"1.2", "1.2.0", false}, Case{"1.2.3", "1.2.3", false},
                          Case{"1.10", "1.9", true}}) {
        EXPECT_EQ(Util::CheckVersion(c.app, c.market), c.newer) << c.app << " vs " << c.market;
    }
    for (const char* bad : {"1.x", "", "1..2", "-1.0"}) {
        EXPECT_THROW((void)Util::CheckVersion(bad, "1.0"), ArgumentException) << bad;
    }
}

TEST(Util, NumbersAndTexts)
{
    EXPECT_EQ(Util::FloatToInt(2.9f), 2);
    EXPECT_EQ(Util::FloatToInt(-0.5f), -1);
    EXPECT_EQ(Util::PercentValueToString(12.9f), "12");
    EXPECT_EQ(Util::Sum(std::array{1, 2, 3}), 6);
    EXPECT_FLOAT_EQ(Util::Sum(std::array{0.5f, 0.25f}), 0.75f);
    EXPECT_EQ(Util::CombineTextWithColorCode("FF0000", "hot"), "<color=#FF0000>hot</color>");
    EXPECT_TRUE(Util::All(3, 3, 3, 3));
    EXPECT_FALSE(Util::All(3, 3, 4));
    EXPECT_TRUE(Util::Any(std::string("b"), "a", "b", "c", "d", "e"));
    EXPECT_FALSE(Util::Any(1, 2, 3));
    int value = 1;
    EXPECT_EQ(Util::CheckNotNull(&value), &value);
    EXPECT_THROW((void)Util::CheckNotNull(static_cast<int*>(nullptr)), ArgumentException);
}

TEST(Util, UniversalToLocalDateTimeAppliesTheDeviceOffset)
{
    const char* previous = std::getenv("TZ");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TZ", "KST-9", 1);
    tzset();

    using namespace std::chrono;
    const auto local = Util::UniversalToLocalDateTime("2024-01-02T20:30:05.250Z");
    EXPECT_EQ(local, local_days{2024y / January / 3d} + 5h + 30min + 5s + 250ms);
    for (const char* bad : {"2024-01-02 20:30:05.250Z", "2024-13-02T20:30:05.250Z", "2024-01-02T20:30:05Z", ""}) {
        EXPECT_THROW((void)Util::UniversalToLocalDateTime(bad), ArgumentException) << bad;
    }

    if (previous != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
