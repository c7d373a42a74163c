/*
 * Checks the server clock and the remote configuration against test servers that shift their time,
 * report errors or drop the connection. Both services take their address from ServerHelper, so
 * each step starts a server, sets the address and then awaits the request. The clock offset is
 * static state that lasts from one update to the next; the clock test relies on this and ends with
 * the offset near zero again. The configuration tests read into a record that adds its own fields
 * to those of the base.
 */
#include "ServiceTest.h"

#include "services/RemoteConfig.h"
#include "services/ServerHelper.h"
#include "services/ServerTime.h"

#include <chrono>
#include <cstdlib>

using namespace brindo;
using brindo::testing::ServiceTest;

namespace {

using Seconds = std::chrono::duration<double>;

// Fractions are kept, so the tolerances below are not blurred by rounding. The value is positive
// when the server is ahead of the device.
double OffsetSeconds() { return std::chrono::duration_cast<Seconds>(ServerTime::OffsetTime()).count(); }

// Both times are converted as local time, so the zone cancels out. The device clock is read after
// the argument was made, which lowers the result by the time passed in between.
double SecondsAheadOfDevice(const DateTime& time)
{
    return static_cast<double>(time.ToUnixMilliseconds(TimeKind::Local) -
                               DateTime::Now().ToUnixMilliseconds(TimeKind::Local)) /
           1000.0;
}

// The initial values also serve as the result for fields that a document leaves out.
struct GameConfig : RemoteConfig::BaseJsonData {
    int bonus = 0;
    std::string title;

    static auto Fields()
    {
        // Adds these two fields to those of the base record, so one document fills both parts. A
        // new member has to be listed here to be read.
        return FieldsWith<GameConfig>(JsonField{"bonus", &GameConfig::bonus}, JsonField{"title", &GameConfig::title});
    }
};

using ServerTimeTest = ServiceTest;
using RemoteConfigTest = ServiceTest;

} // namespace

TEST_F(ServerTimeTest, NowFollowsTheServerClockAndAFailedUpdateKeepsTheLastOffset)
{
    {
        // 90000 milliseconds are the 90 seconds expected below. The server's handle ends with the
        // block, but the offset stays.
        auto ahead = StartServer({"--clock-offset-ms", "90000"});
        ServerHelper::SetUrl(ahead->BaseUrl());
        Await(ServerTime::UpdateFromServerTimeRoutine());
    }
    EXPECT_NEAR(OffsetSeconds(), 90, 1);
    EXPECT_NEAR(SecondsAheadOfDevice(ServerTime::Now()), 90, 1);
    EXPECT_NEAR(SecondsAheadOfDevice(ServerTime::ServerDateTime()), 90, 2);

    // The status is 200 and the error stands in the answer itself, so the request succeeds as a
    // transfer and the text is logged. The offset stays at 90 and does not fall back to zero.
    auto failing = StartServer({"--fail-status", "200", "--fail-error", "clock unavailable"});
    ServerHelper::SetUrl(failing->BaseUrl());
    Await(ServerTime::UpdateFromServerTimeRoutine());
    EXPECT_NEAR(OffsetSeconds(), 90, 1);
    EXPECT_EQ(CountLines("[W] [ServerTime] clock unavailable"), 1);

    // A new offset replaces the old one and is not added to it: 90 becomes about 0.
    auto inTime = StartServer();
    ServerHelper::SetUrl(inTime->BaseUrl());
    Await(ServerTime::UpdateFromServerTimeRoutine());
    EXPECT_NEAR(OffsetSeconds(), 0, 1);
    EXPECT_NEAR(SecondsAheadOfDevice(ServerTime::Now()), 0, 1);
}

TEST_F(RemoteConfigTest, ReadsTheDocumentIntoTheCallersRecordWithItsDefaults)
{
    // show_more_game_head_to_head is true unless the document says otherwise, and the unknown
    // entry "other" is passed over.
    const struct {
        std::string document;
        int cooltime;
        bool headToHead;
        int bonus;
        std::string title;
    } cases[] = {
        {R"({"ad_interstitial_cooltime":45,"bonus":3,"title":"Brindo","other":[1]})", 45, true, 3, "Brindo"},
        {R"({"show_more_game_head_to_head":false})", 0, false, 0, ""},
        {"{}", 0, true, 0, ""},
    };
    for (const auto& c : cases) {
        auto server = StartServer({"--data-dir", WriteServerData({.remoteConfig = c.document})});
        ServerHelper::SetUrl(server->BaseUrl());
        const std::optional<GameConfig> config = Await(RemoteConfig::RequestAsync<GameConfig>());
        // Stops the test here on failure, since the lines below dereference the optional.
        ASSERT_TRUE(config.has_value()) << c.document;
        EXPECT_EQ(config->ad_interstitial_cooltime, c.cooltime) << c.document;
        EXPECT_EQ(config->show_more_game_head_to_head, c.headToHead) << c.document;
        EXPECT_EQ(config->bonus, c.bonus) << c.document;
        EXPECT_EQ(config->title, c.title) << c.document;
    }
}

TEST_F(RemoteConfigTest, FailsOnAnErrorStatusWithoutReadingTheBody)
{
    auto server = StartServer({"--fail-status", "503"});
    ServerHelper::SetUrl(server->BaseUrl());
    EXPECT_FALSE(Await(RemoteConfig::RequestAsync<GameConfig>()).has_value());
    EXPECT_EQ(CountLines("[I] [RemoteConfig] HTTP error 503"), 1);
    // The error text sent in the body appears nowhere in the log, which shows that the status
    // alone decided.
    EXPECT_EQ(CountLines("injected failure"), 0);
}

TEST_F(RemoteConfigTest, TheCallbackReceivesTheRecordOrNothingOnce)
{
    const struct {
        std::vector<std::string> server;
        bool received;
    } cases[] = {{{}, true}, {{"--drop-connection"}, false}, {{"--fail-status", "200"}, false}};
    for (const auto& c : cases) {
        auto server = StartServer(c.server);
        ServerHelper::SetUrl(server->BaseUrl());
        std::vector<bool> calls;
        Await(RemoteConfig::Request<GameConfig>(
            [&](std::optional<GameConfig> config) { calls.push_back(config.has_value()); }));
        // Comparing the whole list also proves the number of calls: one in each case, with an
        // empty optional on failure.
        EXPECT_EQ(calls, std::vector<bool>{c.received});
    }
    // A null callback is allowed; the request still runs to its end.
    Await(RemoteConfig::Request<GameConfig>(nullptr));
}
