/*
 * Checks the path of an analytics call, first through the manager alone and then from the game's
 * event helpers through the running service. The requested back-ends are reported as unsupported
 * and leave no adapter behind, so the tests add recording adapters of their own. These write into
 * a list owned by the test, which lets one comparison cover the calls, their order and the adapter
 * that received them. The helper test has to set up and initialise the service before it can reach
 * the manager and add its adapter.
 */
#include "ServiceTest.h"

#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsNameAttribute.h"
#include "services/DworlaService.h"
#include "toolkit/Log.h"

using namespace brindo;
using brindo::testing::LogCapture;
using brindo::testing::ServiceTest;

namespace {

// An adapter that writes down every call it receives.
class RecordingAdapter : public IAnalyticsAdapter {
public:
    RecordingAdapter(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}

    // Finishes without waiting for anything, so a test can start it, forget the task and look at
    // the list straight away.
    Task<> InitializeAsync() override
    {
        Note("init");
        co_return;
    }
    void LogEvent(const std::string& eventName) override { Note(eventName); }
    void LogEvent(const std::string& eventName, int value) override { Note(eventName + "=" + std::to_string(value)); }
    void Level(int level) override { Note("level " + std::to_string(level)); }
    // The price and the unnamed third argument are left out of the note: a purchase of "pack" with
    // item "gems" is written as "bought gems in USD".
    void Purchased(float, const std::string& currency, const std::string&, const std::string& itemId) override
    {
        Note("bought " + itemId + " in " + currency);
    }

private:
    // The adapter's name goes in front because several adapters share one list.
    void Note(const std::string& call) { _calls.push_back(_name + ": " + call); }

    std::string _name;
    // A reference to the caller's list, which therefore has to outlive the adapter.
    std::vector<std::string>& _calls;
};

// An adapter marked as the app-analytics back-end that also serves remote configuration.
class AppAnalyticsAdapter final : public RecordingAdapter, public AnalyticsNameAttribute, public IRemoteConfigAdapter {
public:
    explicit AppAnalyticsAdapter(std::vector<std::string>& calls)
        : RecordingAdapter("app", calls), AnalyticsNameAttribute(AnalyticsType::AppAnalytics)
    {
    }
    void InitializeRemoteConfig(const std::map<std::string, Value>&) override {}
    void FetchRemoteConfigData(std::function<void(bool)> complete) override { complete(true); }
    // Differs from the zero and empty answers of the other getters, so reading a 7 shows that the
    // call reached this adapter.
    int GetRemoteConfigIntValue(const std::string&) override { return 7; }
    std::int64_t GetRemoteConfigLongValue(const std::string&) override { return 0; }
    double GetRemoteConfigDoubleValue(const std::string&) override { return 0; }
    std::string GetRemoteConfigStringValue(const std::string&) override { return {}; }
    bool GetRemoteConfigBoolValue(const std::string&) override { return false; }
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The expected lines are debug lines, marked [D], which need the verbose level to be logged.
    // The level is global, so the destructor turns logging off again.
    AnalyticsManagerTest() { Log::SetLevel(Log::LogLevel::Verbose); }
    ~AnalyticsManagerTest() override { Log::SetLevel(Log::LogLevel::None); }

    LogCapture log;
    std::vector<std::string> calls;
};

using AnalyticsHelperTest = ServiceTest;

} // namespace

TEST_F(AnalyticsManagerTest, EveryBackEndIsUnsupportedInThisBuild)
{
    AnalyticsManager manager;
    const AnalyticsType all[] = {AnalyticsType::SocialAnalytics, AnalyticsType::GameEventAnalytics,
                                 AnalyticsType::AttributionAnalytics, AnalyticsType::AppAnalytics};
    manager.AddAnalytics(all);
    EXPECT_EQ(manager.AdapterCount(), 0u);
    for (const char* name : {"SocialAnalytics", "GameEventAnalytics", "AttributionAnalytics", "AppAnalytics"}) {
        EXPECT_EQ(log.Count("[D] [AnalyticsManager] " + std::string(name) + " is not supported!"), 1) << name;
    }
    // With no adapter present these calls have nobody to reach and must simply return.
    manager.LogEvent("App_Launch");
    manager.Level(3);
    EXPECT_EQ(manager.GetRemoteConfig(AnalyticsType::AppAnalytics), nullptr);
}

TEST_F(AnalyticsManagerTest, FansCallsOutInOrderAndStartsOnlyTheSelectedMarkedAdapters)
{
    AnalyticsManager manager;
    manager.AddAdapter(std::make_unique<RecordingAdapter>("plain", calls));
    manager.AddAdapter(std::make_unique<AppAnalyticsAdapter>(calls));

    // The plain adapter carries no mark and starts whatever the selection is. The other one is
    // marked AppAnalytics, which was not selected, so it stays out.
    auto start = manager.InitializeAsync({AnalyticsType::GameEventAnalytics});
    std::move(start).Forget();
    EXPECT_EQ(calls, std::vector<std::string>{"plain: init"});
    auto startAll = manager.InitializeAsync();
    std::move(startAll).Forget();
    // Without a selection both adapters start, and the plain one starts a second time: one earlier
    // call plus two makes three.
    EXPECT_EQ(calls.size(), 3u);

    calls.clear();
    manager.LogEvent("First_Lobby");
    manager.LogEvent("Coins", 5);
    manager.Purchased(0.99f, "USD", "pack", "gems");
    // One event reaches the adapters in the order they were added before the next event is sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain: First_Lobby", "app: First_Lobby", "plain: Coins=5",
                                               "app: Coins=5", "plain: bought gems in USD",
                                               "app: bought gems in USD"}));
    IRemoteConfigAdapter* remote = manager.GetRemoteConfig(AnalyticsType::AppAnalytics);
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->GetRemoteConfigIntValue("any"), 7);
    // Asking for a type that no adapter is marked with gives null, so callers have to check the
    // result.
    EXPECT_EQ(manager.GetRemoteConfig(AnalyticsType::GameEventAnalytics), nullptr);
}

TEST_F(AnalyticsHelperTest, SendsTheGamesEventsThroughTheServiceOnceItRuns)
{
    // Sent before the service is set up, to show that an early event does no harm.
    AnalyticsHelper::AppLaunch();
    AnalyticsHelper::SetupService();
    Await(DworlaService::Instance().InitializeAsync());
    EXPECT_EQ(log.Count("[D] [AnalyticsManager] GameEventAnalytics is not supported!"), 1);
    // The same single line as above, now counted without the name: the service asks for one
    // back-end, not for the four that the manager knows.
    EXPECT_EQ(CountLines("is not supported!"), 1);

    std::vector<std::string> calls;
    // Added after the service was initialised, so the list below holds no "game: init" entry.
    DworlaService::Instance().Analytics()->AddAdapter(std::make_unique<RecordingAdapter>("game", calls));
    AnalyticsHelper::AppLaunch();
    AnalyticsHelper::FirstLobby();
    AnalyticsHelper::UnlockedAds();
    AnalyticsHelper::Level(4);
    // The event names are part of what is checked, and they do not always match the helper's name:
    // UnlockedAds sends "ADRemoveClick".
    EXPECT_EQ(calls, (std::vector<std::string>{"game: App_Launch", "game: First_Lobby", "game: ADRemoveClick",
                                               "game: level 4"}));
}
