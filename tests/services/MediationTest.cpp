/*
 * Drives an advertisement mediation component through a subclass that records the network calls it
 * is asked to make as text. Each test starts with Initialize, which plays the network becoming
 * ready and then empties the record, so later expectations hold just the calls the test caused. A
 * show stays open until the test calls the stored completion, so the state can be read before and
 * after the answer. Callers name a placement by its page name while the banner hooks receive its
 * ad unit id, and the tests check that translation too.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "services/AdvertisementMediationBehaviour.h"
#include "toolkit/Log.h"
#include "toolkit/LogCapture.h"

using namespace brindo;
using brindo::testing::LogCapture;

namespace {

// A mediation component whose network does what the test says.
class ScriptedMediation final : public AdvertisementMediationBehaviour {
public:
    std::vector<std::string> calls;
    // Holds the completion of the latest show. It is empty until OnShow has run, so show a
    // registered page before calling it: an empty std::function throws.
    std::function<void(bool)> pendingShow;

    void Loaded(const std::string& id) { LoadedAdEvent(AdFormat::Interstitial, id); }

protected:
    void OnInitialize() override { calls.push_back("initialize"); }
    void OnLoad(PlacementDesc& placement) override { calls.push_back("load " + placement.Name); }
    void OnShow(PlacementDesc& placement, std::function<void(bool)> completed) override
    {
        calls.push_back("show " + placement.Name);
        pendingShow = std::move(completed);
    }
    void OnLoadBanner(const std::string& id) override { calls.push_back("load banner " + id); }
    void OnDestroyBanner(const std::string& id) override { calls.push_back("destroy banner " + id); }
    void OnShowBanner(const std::string& id, bool visible) override
    {
        calls.push_back(std::string(visible ? "show" : "hide") + " banner " + id);
    }
    // Answers from the placement's own field, so GetLoadState returns whatever the SetLoadState
    // calls wrote. It leaves no entry in calls.
    PageLoadState OnGetLoadState(PlacementDesc& placement) override { return placement.LoadState; }
};

class MediationTest : public brindo::testing::EngineTest {
protected:
    MediationTest() { Log::SetLevel(Log::LogLevel::Verbose); }
    // The level is static and outlives the fixture, so it is put back for the tests that follow.
    ~MediationTest() override { Log::SetLevel(Log::LogLevel::None); }

    static PlacementTable Pages(bool withBanner)
    {
        // Name and ad unit id differ in each row, so an expectation shows which of the two reached
        // a hook: "load reward" carries a name, "destroy banner ca-banner-1" an id.
        PlacementTable pages = {{"interstitial", {"interstitial", "ca-int-1", AdFormat::Interstitial}},
                                {"reward", {"reward", "ca-rv-1", AdFormat::RewardedVideo}}};
        if (withBanner) pages.push_back({"bottom", {"bottom", "ca-banner-1", AdFormat::Banner}});
        return pages;
    }

    // Initialises the component, reporting its network ready after a few frames.
    void Initialize(bool autoNextLoad, bool withBanner = true)
    {
        // Both flags are cleared because a test may initialise the same component twice. Without
        // this the second run would find the values left by the first, and the check for waiting
        // would fail.
        mediation.IsReady = false;
        mediation.IsInitialized = false;
        // Not awaited: the task cannot finish before IsReady is set below, so it has to run
        // alongside the frames.
        mediation.InitializeAsync(Pages(withBanner), autoNextLoad, 1.5f).Forget();
        Frames(5);
        EXPECT_FALSE(mediation.IsInitialized) << "waits for the network";
        mediation.IsReady = true;
        Frames(1);
        EXPECT_TRUE(mediation.IsInitialized);
        // Drops the entry that initialising itself left behind.
        mediation.calls.clear();
    }

    LogCapture log;
    ScriptedMediation& mediation = GameObject::Create("Ads").AddComponent<ScriptedMediation>();
};

} // namespace

TEST_F(MediationTest, InitialisesOnceTheNetworkIsReadyAndPreloadsAllButBanners)
{
    Initialize(true);
    EXPECT_EQ(log.Count("[V] [Mediation - ScriptedMediation] AutoNextLoad = True, Delay = 1.5"), 1);
    // The table also holds the banner "bottom", yet two loads come out, in table order.
    mediation.Preload();
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"load interstitial", "load reward"}));
    mediation.Load("splash");
    EXPECT_EQ(log.Count("[E] [Mediation - ScriptedMediation] splash가 등록되어 있지 않다."), 1);
    EXPECT_EQ(mediation.GetLoadState("splash"), PageLoadState::None);
}

TEST_F(MediationTest, ShowingReportsTheNetworksAnswerAndReloadsAfterTheDelay)
{
    Initialize(true);
    std::vector<bool> results;
    // An unregistered page is answered with false at once. The interstitial has no answer yet, so
    // results holds one entry until pendingShow is called.
    mediation.Show("splash", [&](bool shown) { results.push_back(shown); });
    mediation.Show("interstitial", [&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(results, std::vector<bool>{false});
    mediation.pendingShow(true);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // The 1.5 second delay runs from the network's answer: nothing is loaded after 1.4 seconds,
    // and the load has happened by 1.6.
    engine.RunFor(1.4);
    EXPECT_EQ(mediation.calls, std::vector<std::string>{"show interstitial"});
    engine.RunFor(0.2);
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"show interstitial", "load interstitial"}));
}

TEST_F(MediationTest, BannersUseTheFirstBannerPlacementWhenNoneIsNamed)
{
    // With no banner in the table, the unnamed calls find no placement and reach no hook.
    Initialize(false, false);
    mediation.LoadBanner();
    mediation.ShowBanner(true);
    EXPECT_TRUE(mediation.calls.empty());

    Initialize(false, true);
    mediation.LoadBanner();
    mediation.ShowBanner(false);
    mediation.DestroyBanner("bottom");
    EXPECT_EQ(mediation.calls, (std::vector<std::string>{"load banner ca-banner-1", "hide banner ca-banner-1",
                                                         "destroy banner ca-banner-1"}));
}

TEST_F(MediationTest, LoadStatesChangeByPageOrIdAndEveryLineReachesTheLogStream)
{
    Initialize(false);
    std::vector<std::string> lines;
    std::vector<std::string> loaded;
    // Subscribed after Initialize, so lines logged while initialising are not collected.
    const auto subscription = mediation.HandleLog().Subscribe([&](const std::string& line) { lines.push_back(line); });
    const auto loads = mediation.OnAdLoadSucceed().Subscribe([&](const AdEvent& e) { loaded.push_back(e.adUnitId); });
    mediation.SetLoadStateByPageName("reward", PageLoadState::Ready);
    mediation.SetLoadState("ca-int-1", PageLoadState::NoFill);
    // The loaded event reaches its subscribers but leaves the load state alone: the placement
    // still reads NoFill below, and no third line is logged.
    mediation.Loaded("ca-int-1");
    EXPECT_EQ(mediation.GetLoadState("reward"), PageLoadState::Ready);
    EXPECT_EQ(mediation.GetLoadState("interstitial"), PageLoadState::NoFill);
    EXPECT_EQ(lines, (std::vector<std::string>{"reward change state [NotLoading -> Ready]",
                                               "interstitial change state [NotLoading -> NoFill]"}));
    EXPECT_EQ(loaded, std::vector<std::string>{"ca-int-1"});
}
