/*
 * Tests the component that asks the backend for its version list and its campaign data, from the
 * bare classification of versions up to full runs against a local server. The version check comes
 * first and its result decides whether the campaign is requested; the Wait methods let a test stop
 * after each stage. Changing the network interface folder plays the loss and return of the
 * network. The component also counts running seconds in the preferences until video promotions may
 * play, and the last tests follow that count across restarts.
 */
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/CampaignDefine.h"
#include "services/ServerConnector.h"

using namespace brindo;
using brindo::testing::ServiceTest;

namespace {

using ServerConnectorTest = ServiceTest;

// The identifier goes into the JSON as it stands, so it must need no escaping. Name and weight are
// the same for every app, which leaves the identifier as the sole difference.
std::string App(const std::string& bundleId)
{
    return R"({"name":"Pip Rally","bundleID":")" + bundleId + R"(","weight":3})";
}

} // namespace

TEST(VersionClassificationTest, ClassifiesTheInstalledVersionAgainstTheServerList)
{
    using V = VersionState;
    using List = std::vector<std::string>;
    // The app is measured against the highest listed version. Below it but listed, as 1.0.0 under
    // 1.0.1, an update is offered; below it and not listed, as 0.9.9, the update is forced. 1.2.1
    // ties with 1.2 on the two components compared and is not listed, so it counts as forced and
    // not as higher.
    const struct {
        List server;
        std::string app;
        VersionState state;
    } cases[] = {
        {{"1.0.0", "1.0.1"}, "1.0.1", V::Equal},
        {{"1.0.0", "1.0.1"}, "1.0.0", V::RequireUpdate},
        {{"1.0.0", "1.0.1"}, "0.9.9", V::RequireForceUpdate},
        {{"1.0.0", "1.0.1"}, "1.0.2", V::HigherThanServer},
        // Components compare as numbers, not as text.
        {{"1.10.0", "1.9.9"}, "1.10.0", V::Equal},
        {{"1.10.0", "1.9.9"}, "1.9.9", V::RequireUpdate},
        // Of equal versions the first listed is the highest; only the shorter length is compared.
        {{"1.2", "1.2.0"}, "1.2.0", V::RequireUpdate},
        {{"1.2"}, "1.2.1", V::RequireForceUpdate},
        // Only the components needed to find the highest are read.
        {{"2.0", "1.x"}, "2.0", V::Equal},
        {{"1.0.0", "1.0"}, "1.0.0", V::Error},
        {{"1.0", "x.y"}, "1.0", V::Error},
        {{"1.0"}, "one", V::Error},
        {{}, "1.0", V::Error},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServerConnector::CheckVersionState(c.app, c.server), c.state)
            << c.app << " against " << (c.server.empty() ? "nothing" : c.server.front());
    }
    // No list at all ends in the same state as an empty one.
    EXPECT_EQ(ServerConnector::CheckVersionState("1.0", std::nullopt), V::Error);
}

TEST_F(ServerConnectorTest, TrimsTheServerAddressBeforeAddingThePaths)
{
    // Both trailing slashes go, so each address has a single one between host and path. The server
    // version is empty because no answer has been read yet.
    ServerConnector& connector = MakeConnector("https://backend.test:6542//");
    EXPECT_EQ(connector.VersionCheckUrl(), "https://backend.test:6542/api/v2/app/versioncheck");
    EXPECT_EQ(connector.CampaignUrl(), "https://backend.test:6542/api/campaign/current");
    EXPECT_EQ(connector.ServerVersion(), "");
}

TEST_F(ServerConnectorTest, TheCampaignStateFollowsTheListsOfTheAnswer)
{
    const std::string other = App("com.dworla.skillz.piprally");
    const std::string self = App(Application::Identifier());
    // A missing list and an empty one differ: "{}" is a failure, while an empty storeApps is a
    // success with nothing to show. The app's own entry is left out of the promotion, so a list of
    // itself and one other app counts 1.
    const struct {
        std::string campaign;
        CampaignConnectFlowState state;
        bool scrollPromotion;
        std::size_t otherStoreApps;
    } cases[] = {
        {"{}", CampaignConnectFlowState::FailGetPromotionData, false, 0},
        {R"({"storeApps":[]})", CampaignConnectFlowState::SuccessGetPromotionData, false, 0},
        {R"({"skillzApps":[)" + self + "]}", CampaignConnectFlowState::SuccessGetPromotionData, false, 0},
        {R"({"storeApps":[)" + self + "," + other + "]}", CampaignConnectFlowState::SuccessGetPromotionData, true, 1},
    };
    // One connector goes through all cases, so each answer has to replace the lists and the state
    // of the one before.
    ServerConnector& connector = MakeConnector("");
    for (const auto& c : cases) {
        auto server = StartServer({"--data-dir", WriteServerData({.campaign = c.campaign})});
        connector.serverUrl = server->BaseUrl();
        Await(connector.WaitForPromotionData());
        EXPECT_EQ(connector.CampaignState(), c.state) << c.campaign;
        EXPECT_EQ(connector.IsUsable(), c.state == CampaignConnectFlowState::SuccessGetPromotionData) << c.campaign;
        EXPECT_EQ(connector.CanCallScrollPromotion(), c.scrollPromotion) << c.campaign;
        // Turns an absent list into an empty one, so that both compare as size 0.
        EXPECT_EQ(connector.GetStoreAppsData().value_or(std::vector<CampaignAppDescription>{}).size(),
                  c.otherStoreApps);
        // None of the answers above carries a list of video apps.
        EXPECT_FALSE(connector.GetVideoAppsData().has_value());
    }
}

TEST_F(ServerConnectorTest, StartsWhenANetworkAppearsThenChecksTheVersionAndFetchesTheCampaign)
{
    auto server = StartServer({"--versions", "0.0.1," + Application::Version()});
    // Has to come before the connector is made, or its own start would already find a network.
    Application::SetNetworkInterfaceFolder((data.path() / "no-network").string());
    ServerConnector& connector = MakeConnector(server->BaseUrl(), true, true);
    // Sixty frames without a network leave the state at None and not at Error: the connector is
    // waiting and has not failed.
    Frames(60);
    EXPECT_EQ(connector.VersionState(), VersionState::None);

    // From here the connector goes on by itself; the test merely waits for each stage. Its own
    // version is the highest listed, so the state is Equal and the campaign follows.
    Application::SetNetworkInterfaceFolder((data.path() / "net").string());
    Await(connector.WaitForServerCheck());
    EXPECT_EQ(connector.VersionState(), VersionState::Equal);
    EXPECT_EQ(connector.ServerVersion(), Application::Version());
    Await(connector.WaitForGetPromotion());
    EXPECT_TRUE(connector.IsUsable());
    EXPECT_EQ(CountLines("[D] [ServerConnector] Server Ver : 0.0.1 / " + Application::Version() +
                         ", This App Ver : " + Application::Version()),
              1);
}

TEST_F(ServerConnectorTest, ManualConnectRequestsTheCampaignOnlyWhenTheVersionAllows)
{
    // The two versions are chosen to lie on either side of the application's own. An app above the
    // server's list stops after the check with the campaign at None, while an app that must update
    // still gets its campaign data.
    const struct {
        std::string versions;
        VersionState state;
        CampaignConnectFlowState campaign;
    } cases[] = {
        {"0.0.1", VersionState::HigherThanServer, CampaignConnectFlowState::None},
        {"999.0.0", VersionState::RequireForceUpdate, CampaignConnectFlowState::SuccessGetPromotionData},
    };
    for (const auto& c : cases) {
        auto server = StartServer({"--versions", c.versions});
        ServerConnector& connector = MakeConnector(server->BaseUrl());
        Await(connector.WaitForManuallyConnect());
        EXPECT_EQ(connector.VersionState(), c.state) << c.versions;
        EXPECT_EQ(connector.CampaignState(), c.campaign) << c.versions;
        EXPECT_EQ(connector.IsNewVersion(), c.state == VersionState::RequireForceUpdate);
        // The frame lets the removal take effect before the next case makes its own connector. The
        // reference must not be used after this.
        GameObject::Destroy(connector.gameObject());
        Frames(1);
    }
}

TEST_F(ServerConnectorTest, ABackendThatStaysUnreachableIsSaidOnceInWords)
{
    ServerConnector& connector = MakeConnector("https://127.0.0.1:1");
    Await(connector.WaitForCheckVersion());
    // The second check fails like the first, but the readable message is not repeated. The state's
    // name is logged both times, hence the 2 below.
    Await(connector.WaitForCheckVersion());
    EXPECT_EQ(connector.VersionState(), VersionState::Error);
    EXPECT_EQ(CountLines("[I] [ServerConnector]"), 1);
    EXPECT_EQ(CountLines("[I] [ServerConnector] no answer from https://127.0.0.1:1/api/v2/app/versioncheck: "), 1);
    EXPECT_EQ(CountLines("[D] [ServerConnector] Error"), 2) << "the state's name is a developer's detail";
}

TEST_F(ServerConnectorTest, WithoutNetworkAManualCheckFailsAtOnceAndTheServerCheckWaits)
{
    // The two waits differ here: the manual check ends at once with Error and logs nothing, while
    // the server check keeps waiting for a network.
    Application::SetNetworkInterfaceFolder((data.path() / "no-network").string());
    ServerConnector& connector = MakeConnector("https://127.0.0.1:1");
    Await(connector.WaitForCheckVersion());
    EXPECT_EQ(connector.VersionState(), VersionState::Error);
    EXPECT_EQ(CountLines("[ServerConnector]"), 0);

    bool checked = false;
    // The coroutine uses the captures of this closure each time it resumes, so the closure needs a
    // name and has to live until the task ends. A temporary would be gone after the first
    // suspension.
    auto waiting = [&]() -> Task<> {
        co_await connector.WaitForServerCheck();
        checked = true;
    };
    waiting().Forget();
    Frames(30);
    EXPECT_FALSE(checked);
    // The two frames give the removal and then the waiter time to run. Being released says nothing
    // about a result: no server has answered.
    GameObject::Destroy(connector.gameObject());
    Frames(2);
    EXPECT_TRUE(checked) << "a waiter is released when the component goes";
}

TEST_F(ServerConnectorTest, CountsRunningSecondsUntilVideoPromotionsMayPlay)
{
    ServerConnector& connector = MakeConnector("");
    Frames(1);
    EXPECT_FALSE(connector.CanPlayVideoPromotion());
    // Steps of a quarter second are exact in binary, so the sum does not drift around the limit.
    // At 299.5 seconds videos are still held back; one second later they may play.
    engine.RunFor(299.5, 0.25);
    EXPECT_FALSE(connector.CanPlayVideoPromotion());
    engine.RunFor(1, 0.25);
    EXPECT_TRUE(connector.CanPlayVideoPromotion());
    engine.RunFor(10, 0.25);
    // Ten more seconds have run, yet the count rests at 301 in the preferences and in the
    // component.
    EXPECT_EQ(PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey), 301.0f);
    EXPECT_EQ(connector.CheckedPlayedSeconds(), 301.0f);
}

TEST_F(ServerConnectorTest, ACountAboveTheLimitStillGrowsOnceAfterARestart)
{
    // Stored before the connector exists, so that it starts counting from 400.
    PlayerPrefs::SetFloat(CampaignDefine::VideoPlayerPrefsKey, 400);
    ServerConnector& connector = MakeConnector("");
    Frames(1);
    EXPECT_TRUE(connector.CanPlayVideoPromotion());
    Await(connector.WaitForVideoCheckSeconds());
    engine.RunFor(5, 0.25);
    // Five seconds add one, not five: the count moves from 400 to 401 and stops.
    EXPECT_EQ(PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey), 401.0f);
}

TEST_F(ServerConnectorTest, TheCountedSecondsAreOnDiskEverySecondAndCarryAcrossLaunches)
{
    ServerConnector& first = MakeConnector("");
    // Half a second is left over at the end; whole seconds are stored, so 150 is what remains.
    engine.RunFor(150.5, 0.25);
    // The first connector has to be gone before the second starts, or both would add to the same
    // entry.
    GameObject::Destroy(first.gameObject());
    Frames(1);
    // Reading the file again replaces the values in memory, so the 150 below comes from the disk.
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey), 150.0f);

    ServerConnector& second = MakeConnector("");
    // 150 stored and 160 more would make 310, but the count stops at 301.
    engine.RunFor(160, 0.25);
    EXPECT_TRUE(second.CanPlayVideoPromotion());
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey), 301.0f);
}
