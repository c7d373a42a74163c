/*
 * Checks four small helpers: a dictionary that keeps insertion order, a timer fed with elapsed
 * time, the version texts and the resource loader. The dictionary tests start from the same three
 * pairs, so positions and counts can be followed by hand. The timer has no clock of its own here;
 * it moves only by the seconds given to Update. The loader test alone uses the engine fixture, as
 * it creates game objects.
 */
#include "TestEngine.h"
#include "toolkit/LogCapture.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "storage/EasyBuildSettings.h"
#include "storage/ElapsedTimeHelper.h"
#include "storage/ResourcesLoadHelper.h"
#include "storage/SerializableDictionary.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"

#include <string>

using namespace brindo;
using brindo::testing::LogCapture;

namespace {

SerializableDictionary<std::string, int> ThreeViews()
{
    SerializableDictionary<std::string, int> views;
    views.Add("Title", 1);
    views.Add("Game", 2);
    views.Add("Result", 3);
    return views;
}

} // namespace

TEST(SerializableDictionaryTest, RemovingThePairsInFrontKeepsTheOthersFoundInOrder)
{
    auto views = ThreeViews();
    // Removing the first pair moves Game from position 1 to 0 and Result from 2 to 1, so lookups
    // by key must follow the move.
    EXPECT_TRUE(views.Remove("Title"));
    EXPECT_FALSE(views.Remove("Title"));
    EXPECT_EQ(views.Keys(), (std::vector<std::string>{"Game", "Result"}));
    EXPECT_EQ(views["Game"], 2);
    EXPECT_EQ(views["Result"], 3);

    // Setting a known key changes its value in place, while a new key goes to the end, which gives
    // 20, 3, 4.
    views.Set("Game", 20);
    views.Set("Pause", 4);
    EXPECT_EQ(views.Count(), 3);
    EXPECT_EQ(views.Values(), (std::vector<int>{20, 3, 4}));
    // Starts at -1 to show that a failed lookup overwrites the variable with 0.
    int value = -1;
    EXPECT_FALSE(views.TryGetValue("Title", value));
    EXPECT_EQ(value, 0);
}

TEST(SerializableDictionaryTest, RefusalsCarryTheirMessages)
{
    auto views = ThreeViews();
    EXPECT_THROW((void)views["Missing"], KeyNotFoundException);
    // Written out instead of using EXPECT_THROW because the message is checked too.
    try {
        views.Add("Game", 9);
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An element with the same key already exists in the dictionary.");
    }
    std::vector<SerializableKeyValuePair<std::string, int>> array(4);
    // Three pairs from index 2 would need five places and there are four; from index 1 they fill 1
    // to 3.
    EXPECT_THROW(views.CopyTo(array, 2), ArgumentException);
    views.CopyTo(array, 1);
    EXPECT_EQ(array[3].Key, "Result");
}

TEST(SerializableDictionaryTest, ReadingBuildsANewIndex)
{
    auto views = ThreeViews();
    EXPECT_TRUE(views.ContainsKey("Title"));
    // Filled before reading, so a lookup left over from the old pairs would still find Title.
    SerializableDictionary<std::string, int> read = ThreeViews();
    ASSERT_TRUE(read.FromJson(nlohmann::ordered_json::parse(R"({"list":[{"Key":"Shop","Value":7}]})")));
    EXPECT_FALSE(read.ContainsKey("Title"));
    EXPECT_EQ(read["Shop"], 7);
    EXPECT_EQ(views.ToJson().dump(),
              R"({"list":[{"Key":"Title","Value":1},{"Key":"Game","Value":2},{"Key":"Result","Value":3}]})");
}

TEST(ElapsedTimeHelperTest, UpdatesEndTheWaitOnceOrEveryPeriod)
{
    const struct {
        bool repeat;
        std::vector<bool> results;
    } cases[] = {
        {false, {false, true, true, true}},
        {true, {false, true, false, true}},
    };
    for (const auto& each : cases) {
        ElapsedTimeHelper timer(1.0f, each.repeat);
        int fired = 0;
        timer.onTimeOver = [&] { ++fired; };
        std::vector<bool> results;
        // Half-second steps reach the one-second wait on the second update. Without repeat the
        // timer stays over and fires on updates 2, 3 and 4; with repeat it starts again and fires
        // on 2 and 4.
        for (int i = 0; i < 4; ++i) results.push_back(timer.Update(0.5f));
        EXPECT_EQ(results, each.results) << each.repeat;
        EXPECT_EQ(fired, each.repeat ? 2 : 3);
    }
}

TEST(ElapsedTimeHelperTest, ShortcutsMoveTheElapsedTime)
{
    ElapsedTimeHelper timer;
    timer.Setup(5.0f, false);
    // Leaves a wait that one step of 0.1 does not end but two do, whatever the duration of 5.
    timer.SetShortDelay();
    EXPECT_FALSE(timer.Update(0.1f));
    EXPECT_TRUE(timer.Update(0.1f));
    timer.Setup(5.0f, false);
    timer.ForceEnd();
    EXPECT_TRUE(timer.Update(0));
    // Resetting also clears the duration, and a wait of zero is over even when no time passes.
    timer.Reset();
    EXPECT_EQ(timer.Duration(), 0);
    EXPECT_TRUE(timer.Update(0));
}

TEST(EasyBuildSettingsTest, TheVersionTextsNameVersionAndBuild)
{
    const EasyBuildSettings defaults;
    EXPECT_EQ(defaults.GetDisplayBuildVersion(), "Ver 1.0.0 (1)");
    EXPECT_EQ(defaults.GetDisplayVersion(), "Ver 1.0.0");
    const EasyBuildSettings build = EasyBuildSettings::Load();
    // After loading, the version is the application's own, while the build number is still 1.
    EXPECT_EQ(build.GetDisplayBuildVersion(), "Ver " + Application::Version() + " (1)");
    EXPECT_EQ(build.GetVersionCode(), 1);
}

class ResourcesLoadHelperTest : public brindo::testing::EngineTest {};

TEST_F(ResourcesLoadHelperTest, LoadsThroughTheResourcesAndLogsLateAtlasRequests)
{
    Resources::RegisterTemplate("Helper/Cell", [](Transform* parent) -> GameObject& {
        return GameObject::Create("Cell", parent);
    });
    auto cell = ResourcesLoadHelper::LoadResources<Template>("Helper/Cell");
    ASSERT_TRUE(cell.has_value());
    // Takes the optional itself and empties it, so the caller is left without a stale handle.
    ResourcesLoadHelper::UnloadAsset(cell);
    EXPECT_FALSE(cell.has_value());

    LogCapture capture;
    // The expected line is a verbose one, so the level is raised for the request and set back
    // afterwards.
    Log::SetLevel(Log::LogLevel::Verbose);
    ResourcesLoadHelper::Initialize();
    Resources::RequestAtlas("DiceAtlas");
    Log::SetLevel(Log::LogLevel::None);
    EXPECT_EQ(capture.Count("[V] [ResourcesLoadHelper] DiceAtlas"), 1);
}
