// The match reports the tournament controller sends to the development
// backend: a begin report for every match that begins, and the end report
// for the match that began last.
#include "TournamentGameTest.h"

#include "devserver/DevServerProcess.h"
#include "platform/net/HttpClient.h"
#include "services/ServerHelper.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

namespace brindo::testing {
namespace {

// Points the client at the test server's own certificate, so that the encrypted connection can be
// verified.
HttpSettings TrustingTheServer(const std::string& certificates)
{
    HttpSettings settings;
    settings.caBundlePath = devserver::DevServerProcess::CertificateFile(certificates);
    return settings;
}

struct Fetched {
    bool done = false;
    std::string body;
};

// The result is shared by pointer and the address is taken by value, because the coroutine may
// still be running after its caller has stopped waiting.
Task<> FetchInto(HttpClient& http, std::string url, std::shared_ptr<Fetched> fetched)
{
    HttpRequest request{.method = HttpMethod::Get, .url = std::move(url), .headers = {}, .body = {}};
    Task<HttpResponse> sending = http.Send(std::move(request));
    const HttpResponse answer = co_await std::move(sending);
    fetched->body = answer.body;
    // Set last, so that whoever sees done also finds the body filled in.
    fetched->done = true;
}

class MatchReportsTest : public TournamentGameTest {
protected:
    MatchReportsTest()
    {
        // A network interface that is up, whatever this machine has.
        std::filesystem::create_directories(folder / "net" / "eth0");
        std::ofstream(folder / "net" / "eth0" / "operstate") << "up\n";
        Application::SetNetworkInterfaceFolder((folder / "net").string());
        // The server is a member and has already been started when this body runs, so its address
        // is known.
        ServerHelper::SetUrl(server.BaseUrl());
    }

    static const std::string& Certificates()
    {
        // Made on first use and kept for the rest of the process. The server and the client both
        // ask for it, and they must get the same one.
        static const std::string certificates = devserver::DevServerProcess::MakeCertificate(
            (std::filesystem::temp_directory_path() / "brindo-tournament-cert").string());
        return certificates;
    }

    // The reports the server has received, after waiting (in real time) until there are `count`.
    nlohmann::json Reports(std::size_t count)
    {
        nlohmann::json reports = nlohmann::json::array();
        // One deadline covers all attempts, so the two loops together wait about 15 seconds at
        // most. After that the last list fetched is returned, and the caller's size check fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (reports.size() < count && std::chrono::steady_clock::now() < deadline) {
            auto fetched = std::make_shared<Fetched>();
            FetchInto(http, server.BaseUrl() + "/dev/matches", fetched).Forget();
            while (!fetched->done && std::chrono::steady_clock::now() < deadline) {
                // Frames move the coroutine forward, while the short sleep gives the network real
                // time to answer.
                Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // With exceptions turned off, unreadable or empty text gives a discarded value. It is
            // replaced with an empty array, so the loop simply tries again.
            reports = nlohmann::json::parse(fetched->body, nullptr, false);
            if (!reports.is_array()) reports = nlohmann::json::array();
        }
        return reports;
    }

    // Declared before the client, so the client is destroyed first, while the server is still
    // there.
    devserver::DevServerProcess server{{}, Certificates()};
    HttpClient http{engine, TrustingTheServer(Certificates())};
};

// The matches differ only in their id, so the id alone tells the reports apart.
TournamentMatch MatchNumbered(std::uint64_t id)
{
    return {.id = id,
            .name = "Brindo Classic",
            .isCash = false,
            .entryPoints = 10,
            .entryCash = 0,
            .players = {{.id = 5, .displayName = "Ana", .flagImageUrl = "ES.png", .isCurrentPlayer = true}},
            .gameParameters = {{"play_time", "300"}}};
}

TEST_F(MatchReportsTest, TheEndReportCarriesTheMatchThatBeganLast)
{
    ASSERT_TRUE(server.IsRunning());
    controller.OnMatchWillBegin(MatchNumbered(501));
    ASSERT_TRUE(RunUntilScene("Game"));
    // Emptied between the matches, so that the next wait cannot be met by what was noted for the
    // first one.
    scenes.clear();
    controller.OnMatchWillBegin(MatchNumbered(502));
    ASSERT_TRUE(RunUntilScene("Game"));
    // Both begin reports must have arrived before the score is submitted. Otherwise the end report
    // could overtake one of them and would not be at index 2.
    ASSERT_EQ(Reports(2).size(), 2u);
    controller.OnSuccess_SubmitScore(640, 283);

    const nlohmann::json reports = Reports(3);
    ASSERT_EQ(reports.size(), 3u);
    // The two begin reports travel at the same time, so either may arrive first.
    std::set<std::uint64_t> begun;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reports[i]["kind"], "begin");
        // The body is kept as text inside the report, so it has to be parsed a second time.
        begun.insert(nlohmann::json::parse(reports[i]["body"].get<std::string>())["matchID"].get<std::uint64_t>());
    }
    EXPECT_EQ(begun, (std::set<std::uint64_t>{501, 502}));
    EXPECT_EQ(reports[2]["kind"], "end");
    const nlohmann::json end = nlohmann::json::parse(reports[2]["body"].get<std::string>());
    // The id is that of the second match, 502. The score and play time are the two values passed
    // to OnSuccess_SubmitScore.
    EXPECT_EQ(end["matchID"], 502);
    EXPECT_EQ(end["score"], 640);
    EXPECT_EQ(end["playTime"], 283);
    // Derived from the player's flag image: ES.png becomes es.
    EXPECT_EQ(end["player"]["country"], "es");
    EXPECT_EQ(reports[2]["headers"]["cp-env"], "s") << "the local platform is a sandbox";
}

} // namespace
} // namespace brindo::testing
