/*
 * Runs the whole set of backend requests against test servers that answer properly, report an
 * error or drop the connection, and compares the combined outcome and the log. One connector
 * serves all cases of a test, so each run has to overwrite the state left by the one before.
 * Requests that do not go through the connector take their address from ServerHelper, which must
 * be set before they start.
 */
#include "EveryRequest.h"
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "services/Analytics.h"
#include "services/RemoteConfig.h"
#include "services/ServerHelper.h"
#include "services/ServerTime.h"

using namespace brindo;
using brindo::testing::RequestResults;
using brindo::testing::ServiceTest;

namespace {

class RequestFailureTest : public ServiceTest {
protected:
    RequestResults RequestEverything(const std::string& baseUrl)
    {
        return Await(brindo::testing::RequestEverythingAsync(connector, baseUrl));
    }

    // Created without an address; RequestEverything supplies the one of the current server on each
    // run.
    ServerConnector& connector = MakeConnector("");
};

} // namespace

TEST_F(RequestFailureTest, EveryRequestTakesItsFailurePathAndLogsWhy)
{
    using V = VersionState;
    using C = CampaignConnectFlowState;
    // Each case holds the server's arguments, the expected outcome and a piece of a log line that
    // must appear. An empty piece skips the log check.
    const struct {
        std::vector<std::string> server;
        RequestResults outcome;
        std::string logged;
    } cases[] = {
        {{"--versions", Application::Version()}, {true, true, V::Equal, C::SuccessGetPromotionData}, ""},
        // The error text is read by the server time, the configuration and the
        // reports; the version and campaign requests only find no data.
        {{"--fail-status", "200", "--fail-error", "quota exceeded"}, {false, false, V::Error, C::FailGetPromotionData},
         "[W] [ServerTime] quota exceeded"},
        // A 500 with an empty error is an answer like any other, except for the configuration.
        {{"--fail-status", "500", "--fail-error", ""}, {false, false, V::Error, C::FailGetPromotionData},
         "[I] [RemoteConfig] HTTP error 500"},
        {{"--fail-status", "404", "--fail-plain"}, {false, false, V::Error, C::FailGetPromotionData},
         "[W] [Analytics] unreadable answer"},
        {{"--drop-connection"}, {false, false, V::Error, C::FailGetPromotionData}, "[I] [ServerConnector] "},
    };
    for (const auto& c : cases) {
        auto server = StartServer(c.server);
        // Without this, a line logged in an earlier case could satisfy the count of a later one.
        log.lines.clear();
        EXPECT_EQ(RequestEverything(server->BaseUrl()), c.outcome) << c.server.front();
        if (!c.logged.empty()) {
            // At least one, since several requests may log the same failure.
            EXPECT_GE(CountLines(c.logged), 1) << c.logged;
        }
    }
}

TEST_F(RequestFailureTest, AFiveHundredWithAnEmptyErrorIsNoEnvelopeError)
{
    auto server = StartServer({"--fail-status", "500", "--fail-error", ""});
    ServerHelper::SetUrl(server->BaseUrl());
    Await(Analytics::BeginMatchAsync(SkillzMatchDesc{}));
    Await(ServerTime::UpdateFromServerTimeRoutine());
    // The envelope reads as success; only its missing time is noticed.
    EXPECT_EQ(CountLines("[Analytics]"), 0);
    EXPECT_EQ(CountLines("[W] [ServerTime] server time is not a number"), 1);
}

TEST_F(RequestFailureTest, AnUnreachableServerIsATransportError)
{
    // Port 1 of the local machine is not expected to have a listener, so the connection itself
    // fails and no HTTP status arrives.
    ServerHelper::SetUrl("https://127.0.0.1:1");
    const auto config = Await(RemoteConfig::RequestAsync<RemoteConfig::BaseJsonData>());
    EXPECT_FALSE(config.has_value());
    // Just the start of the line is matched, because the rest is the transport's own wording.
    EXPECT_EQ(CountLines("[I] [RemoteConfig] "), 1);
}
