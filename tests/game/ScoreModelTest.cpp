/*
 * Checks how score messages add up in the game's view model and how the best scores of a day, a
 * week and all time are kept and stored. Messages travel over the default broker to the model,
 * which totals them by type and passes the sum to the period record. That record is a bundle held
 * by a singleton, so the fixture clears the singleton, registers the record and loads it from an
 * empty folder before a test body runs.
 */
#include "TestEngine.h"

#include "game/rules/GameDefine.h"
#include "game/GameViewModel.h"
#include "game/ScoreMessage.h"
#include "platform/device/Application.h"
#include "platform/rx/MessageBroker.h"
#include "storage/BundleSystem.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class ScoreModelTest : public EngineTest {
protected:
    ScoreModelTest()
    {
        // Files left by an earlier run would be loaded as old bests, so the folder goes first. The
        // data directory must be set before Load reads from it.
        std::filesystem::remove_all(folder);
        Application::SetDataDirectory(folder.string());
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Load();
    }
    ~ScoreModelTest() override
    {
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    // The process id keeps test programs running side by side out of each other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("brindo-score-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(ScoreModelTest, TotalsScoreMessagesByTypeAndKeepsTheShownScoreApart)
{
    GameViewModel model;
    model.Initialize();
    std::vector<int> scores;
    // The subscriber gets the current 0 at once. The bonus of 0 leaves the total at 20 and sends
    // nothing, so three messages give 0, 20, 70.
    auto watch = model.Score().Subscribe([&](int score) { scores.push_back(score); });
    auto& bus = MessageBroker::Default();
    bus.Publish(ScoreMessage{20, ScoreType::Section});
    bus.Publish(ScoreMessage{0, ScoreType::YatzyBonus});
    bus.Publish(ScoreMessage{50, ScoreType::SubTotalBonus});
    EXPECT_EQ(model.Score().Value(), 70);
    EXPECT_EQ(scores, (std::vector<int>{0, 20, 70}));
    EXPECT_EQ(model.GetScoreByType(ScoreType::Section), 20);
    EXPECT_EQ(model.GetScoreByType(ScoreType::YatzyBonus), 0);
    EXPECT_EQ(model.GetScoreByType(ScoreType::SubTotalBonus), 50);
    EXPECT_EQ(model.PeriodScore().CurrentScore(), 70);
    EXPECT_EQ(model.ViewScore().Value(), 0);
    // The shown score moves by its own message, so it can lag behind the real total: 20 here
    // against 70.
    bus.Publish(ViewScoreMessage{20});
    EXPECT_EQ(model.ViewScore().Value(), 20);
    model.Dispose();
    // The broker outlives the model. After Dispose these 5 points must no longer reach it.
    bus.Publish(ScoreMessage{5, ScoreType::Section});
    EXPECT_EQ(model.Score().Value(), 70);
}

TEST_F(ScoreModelTest, BestsResetOnANewDayOrWeekAndOnlyABetterScoreIsARecord)
{
    const auto culture = CultureInfo("en-US");
    // The number of a week depends on the culture's calendar rules, so the test fixes one and
    // resets it at the end.
    CultureInfo::SetCurrentCulture(culture);
    PeriodScore& record = *BundleSystem::Instance().GetBundle<PeriodScore>();
    record.InitializeAt(DateTime::Date(2026, 12, 29));
    record.UpdateScore(120);
    record.Apply();
    EXPECT_TRUE(record.IsNewRecordToday && record.IsNewRecordWeekly && record.IsNewRecordAll);

    record.InitializeAt(DateTime::Date(2026, 12, 29));
    EXPECT_EQ(record.todayScore, 120);
    // Equalling the best of 120 is no record; a score has to beat it.
    record.UpdateScore(120);
    record.Apply();
    EXPECT_FALSE(record.IsNewRecordToday || record.IsNewRecordWeekly || record.IsNewRecordAll);

    // A Tuesday is followed by its Wednesday: the day's best falls to 0 while the week's 120
    // stays.
    record.InitializeAt(DateTime::Date(2026, 12, 30));  // the same week
    EXPECT_EQ(record.todayScore, 0);
    EXPECT_EQ(record.weeklyScore, 120);
    record.InitializeAt(DateTime::Date(2027, 1, 4));  // a new week
    EXPECT_EQ(record.weeklyScore, 0);
    EXPECT_EQ(record.allScore, 120);
    CultureInfo::ResetCurrentCulture();
}

TEST_F(ScoreModelTest, TheRecordFileHoldsTheFiveStoredFieldsInOrder)
{
    PeriodScore& record = *BundleSystem::Instance().GetBundle<PeriodScore>();
    record.todayScore = 1;
    record.weeklyScore = 2;
    record.allScore = 3;
    record.dayOfYear = 4;
    record.weekOfYear = 5;
    ASSERT_TRUE(BundleSystem::Instance().Save());
    std::ifstream file(folder / "PeriodScore.json");
    // The ordered parser keeps the keys as the file has them. The plain one would sort them by
    // name and hide a changed order.
    const auto stored = nlohmann::ordered_json::parse(file);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"todayScore", "weeklyScore", "allScore", "dayOfYear", "weekOfYear"}));
    EXPECT_EQ(stored["allScore"], 3);
}
