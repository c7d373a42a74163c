/*
 * Feeds the client answers it can't use and checks that requests still finish, on their failure
 * path and with a log line that says why. A local server gives the same answer to whatever is
 * asked, and one call sends the five kinds of request to it in a fixed order, so a single body is
 * tried against five readers. The last test turns the view round and compares what the server
 * recorded with the expected methods, paths, bodies and headers.
 */
#include "AnswerServer.h"
#include "EveryRequest.h"
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "services/Analytics.h"
#include "services/RemoteConfig.h"
#include "services/ServerHelper.h"
#include "services/ServerTime.h"

using namespace brindo;
using brindo::testing::AnswerServer;
using brindo::testing::RequestResults;
using brindo::testing::ServiceTest;

namespace {

class MalformedAnswerTest : public ServiceTest {
protected:
    RequestResults RequestEverything()
    {
        return Await(brindo::testing::RequestEverythingAsync(connector, server.BaseUrl()));
    }

    AnswerServer server{CertificateFolder()};
    // Made without an address; RequestEverythingAsync fills in the server's before the first
    // request.
    ServerConnector& connector = MakeConnector("");
};

std::string Header(const AnswerServer::Received& request, const std::string& name)
{
    const auto found = request.headers.find(name);
    return found != request.headers.end() ? found->second : "<none>";
}

} // namespace

TEST_F(MalformedAnswerTest, AnAnswerThatDoesNotReadEndsEveryRequestOnItsFailurePath)
{
    using V = VersionState;
    using C = CampaignConnectFlowState;
    const RequestResults failed{false, false, V::Error, C::FailGetPromotionData};
    // The last body is 10 * 1024 * 1024 = 10485760 spaces. It is expected to be turned away for
    // its size, with that number in the log, and not reported as unreadable like the others.
    const struct {
        std::string label;
        AnswerServer::Answer answer;
        std::string logged;
    } cases[] = {
        {"truncated", {200, R"({"data":{"videoApps":[{"name":"Pip)", "application/json"}, "unreadable answer"},
        {"error of the wrong type", {200, R"({"data":"ok","error":7})", "application/json"}, "unreadable answer"},
        {"invalid UTF-8", {200, "{\"data\":\"\xff\xfe\",\"error\":\"\"}", "application/json"}, "unreadable answer"},
        {"not JSON", {200, "<html>maintenance</html>", "text/html"}, "unreadable answer"},
        {"10 MB", {200, std::string(10 * 1024 * 1024, ' '), "application/json"}, "answer too large (10485760 bytes)"},
    };
    for (const auto& c : cases) {
        server.SetAnswer(c.answer);
        // The fixture's log gathers lines from all cases, so it is emptied to make the count
        // belong to this one.
        log.lines.clear();
        EXPECT_EQ(RequestEverything(), failed) << c.label;
        // Each of the five requests says why.
        EXPECT_EQ(CountLines(c.logged), 5) << c.label;
    }
}

TEST_F(MalformedAnswerTest, ValuesThatDoNotFitTheirRecordAreFailuresToo)
{
    // These bodies are valid JSON in a proper envelope; the fault lies in a value inside data.
    // Each expected line comes from the one reader that wants that value, hence a count of 1 and
    // not 5. Remote configuration arrives as JSON text within a string, so "not json" passes the
    // envelope and fails at the second reading.
    const struct {
        std::string body;
        std::string logged;
    } cases[] = {
        {R"({"data":{"ts":"12abc"},"error":""})", "[W] [ServerTime] server time is not a number: 12abc"},
        {R"({"data":"not json","error":""})", "[W] [RemoteConfig] unreadable answer"},
        {R"({"data":"{\"ad_interstitial_cooltime\":\"soon\"}","error":""})",
         "[W] [RemoteConfig] unreadable answer: ad_interstitial_cooltime: expected an integer"},
        {R"({"data":["1..0"],"error":""})", "[W] [ServerConnector] '1..0' is not a version"},
        {R"({"data":{"mainApps":[{"weight":"heavy"}]},"error":""})",
         "[W] [ServerConnector] unreadable answer: data.mainApps[0].weight: expected an integer"},
    };
    for (const auto& c : cases) {
        server.SetAnswer({200, c.body, "application/json"});
        log.lines.clear();
        const RequestResults results = RequestEverything();
        EXPECT_FALSE(results.serverTimeUpdated);
        EXPECT_FALSE(results.remoteConfigReceived);
        EXPECT_EQ(CountLines(c.logged), 1) << c.body;
    }
}

TEST_F(MalformedAnswerTest, TheServerReceivesEachRequestAsTheProtocolWritesIt)
{
    server.SetAnswer({200, R"({"data":"ok","error":""})", "application/json"});
    RequestEverything();
    const auto requests = server.Requests();
    // Must stop the test on a mismatch: the loop below indexes the five-row table by the number of
    // requests and would run past its end.
    ASSERT_EQ(requests.size(), 5u);
    // Rows follow the sending order of RequestEverythingAsync. The match report carries "p" where
    // the other POST requests carry "s", because its environment follows the match's own sandbox
    // flag. The campaign body is {"count":2} in percent-encoding.
    const struct {
        const char* method;
        const char* path;
        const char* body;
        const char* environment;
    } expected[] = {
        {"GET", "/api/info/servertime", "", "<none>"},
        {"POST", "/api/app/remote_config", "", "s"},
        {"PUT", "/api/skillz/match/begin",
         R"({"matchID":0,"player":{"skillzID":0,"country":"","displayName":""},)"
         R"("tournament":{"type":"","isCash":false,"entryPoint":0,"entryCash":0.0}})",
         "p"},
        {"POST", "/api/v2/app/versioncheck", "", "s"},
        {"POST", "/api/campaign/current", "%7b%22count%22%3a2%7d", "s"},
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, expected[i].method);
        EXPECT_EQ(requests[i].path, expected[i].path);
        EXPECT_EQ(requests[i].body, expected[i].body) << expected[i].path;
        EXPECT_EQ(Header(requests[i], "Content-Type"), "application/json") << expected[i].path;
        EXPECT_EQ(Header(requests[i], "cp-env"), expected[i].environment) << expected[i].path;
        EXPECT_EQ(Header(requests[i], "cp-ver"), Application::Version()) << expected[i].path;
    }
    // The server time request goes out without cp-stt as well as without cp-env, while the next
    // one has both.
    EXPECT_EQ(Header(requests[0], "cp-stt"), "<none>");
    EXPECT_EQ(Header(requests[1], "cp-stt"), "0");
}
