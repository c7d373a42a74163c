#include "NetFixture.h"

#include <nlohmann/json.hpp>

#include <chrono>

using namespace brindo;
using namespace brindo::testing;
using devserver::DevServerProcess;
using nlohmann::json;

namespace {

class DevServerTest : public NetTest {};

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TEST_F(DevServerTest, AnswersEveryGameEndpointWithAnEnvelope)
{
    DevServerProcess server({"--versions", "0.1.0,0.2.0", "--clock-offset-ms", "90000"}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(engine, Trusting());
    const std::string base = server.BaseUrl();

    // Started together: the client runs several transfers at once.
    Sending time, config, versions, campaign;
    Start(time, client, Request(HttpMethod::Get, base + "/api/info/servertime"));
    Start(config, client, Request(HttpMethod::Post, base + "/api/app/remote_config"));
    Start(versions, client, Request(HttpMethod::Post, base + "/api/v2/app/versioncheck"));
    Start(campaign, client, Request(HttpMethod::Post, base + "/api/campaign/current", {}, "%7b%22count%22%3a2%7d"));
    EXPECT_EQ(client.ActiveCount(), 4u);
    for (Sending* sending : {&time, &config, &versions, &campaign}) {
        RunUntil(sending->outcome);
        ASSERT_TRUE(sending->outcome.response);
        ASSERT_EQ(sending->outcome.response->statusCode, 200) << sending->outcome.response->error;
        const json envelope = json::parse(sending->outcome.response->body);
        EXPECT_EQ(envelope.size(), 2u);
        EXPECT_EQ(envelope["error"], "");
    }

    const long long ts = std::stoll(json::parse(time.outcome.response->body)["data"]["ts"].get<std::string>());
    EXPECT_NEAR(static_cast<double>(ts - NowMs()), 90000.0, 5000.0) << "the server runs 90 s ahead";
    const json document = json::parse(json::parse(config.outcome.response->body)["data"].get<std::string>());
    EXPECT_TRUE(document.contains("show_more_game_head_to_head"));
    EXPECT_EQ(json::parse(versions.outcome.response->body)["data"], json::parse(R"(["0.1.0","0.2.0"])"));

    const json lists = json::parse(campaign.outcome.response->body)["data"];
    for (const char* list : {"videoApps", "mainApps", "skillzApps", "storeApps"}) {
        ASSERT_TRUE(lists[list].is_array()) << list;
        EXPECT_FALSE(lists[list].empty()) << list;
    }
    const json& first = lists["mainApps"][0];
    EXPECT_EQ(first["iconUrl"], base + "/dev/icons/" + first["bundleID"].get<std::string>() + ".png");
    const Outcome icon = Fetch(client, Request(HttpMethod::Get, first["iconUrl"].get<std::string>()));
    ASSERT_TRUE(icon.response);
    EXPECT_EQ(icon.response->statusCode, 200);
    EXPECT_TRUE(icon.response->body.starts_with("\x89PNG\r\n\x1a\n"));

    const Outcome page =
        Fetch(client, Request(HttpMethod::Get, base + "/CP/Gateway?st=1&bundleID=com.dworla.skillz.brindo"));
    ASSERT_TRUE(page.response);
    EXPECT_EQ(page.response->statusCode, 200);
    EXPECT_NE(page.response->body.find("com.dworla.skillz.brindo"), std::string::npos);
}

TEST_F(DevServerTest, FaultsSpareTheDevelopmentPagesAndFollowTheirPath)
{
    DevServerProcess server({"--fail-status", "503", "--fail-plain", "--fail-path", "/api/skillz/"}, trustedFolder);
    DevServerProcess dropping({"--drop-connection"}, trustedFolder);
    ASSERT_TRUE(server.IsRunning() && dropping.IsRunning());
    HttpClient client(engine, Trusting());
    const std::string base = server.BaseUrl();
    const Outcome report = Fetch(client, Request(HttpMethod::Put, base + "/api/skillz/match/end", {}, "{}"));
    const Outcome time = Fetch(client, Request(HttpMethod::Get, base + "/api/info/servertime"));
    ASSERT_TRUE(report.response && time.response);
    EXPECT_EQ(report.response->statusCode, 503);
    EXPECT_EQ(report.response->body, "Service Unavailable");
    EXPECT_EQ(time.response->statusCode, 200);

    const Outcome dropped =
        Fetch(client, Request(HttpMethod::Put, dropping.BaseUrl() + "/api/skillz/match/end", {}, "{}"));
    const Outcome listed = Fetch(client, Request(HttpMethod::Get, dropping.BaseUrl() + "/dev/matches"));
    ASSERT_TRUE(dropped.response && listed.response);
    EXPECT_TRUE(dropped.response->IsTransportError());
    EXPECT_EQ(listed.response->statusCode, 200);
    EXPECT_EQ(json::parse(listed.response->body), json::array()) << "a dropped report was never stored";
}
