/*
 * Checks the reports sent when a match begins and ends: their exact text and headers, their
 * behaviour when the server fails, and their running on after the caller lets go. Each test starts
 * a development server, points ServerHelper at it and sends reports through Analytics. Where the
 * content matters, the test then reads back from /dev/matches what the server stored. Failures are
 * expected to surface as log lines, not as exceptions.
 */
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "services/Analytics.h"
#include "services/ServerHelper.h"

#include <nlohmann/json.hpp>

using namespace brindo;
using brindo::testing::ServiceTest;

namespace {

using MatchAnalyticsTest = ServiceTest;

// The values are chosen to expose lossy number handling. The match id is the largest 64-bit value,
// 2^64 - 1, and the player id is 2^53 + 1, which a double can't hold. The entry fee 0.6f has to be
// written as 0.6, not with the extra digits it gains when widened to double.
SkillzMatchDesc ProductionCashMatch()
{
    return {.matchId = 18446744073709551615ull,
            .playerId = 9007199254740993ull,
            .playerCountry = "kr",
            .playerDisplayName = "다이스 King",
            .matchType = "Head to Head",
            .matchIsCash = true,
            .matchEntryPoint = 40,
            .matchEntryCash = 0.6f,
            .isSandbox = false};
}

} // namespace

TEST_F(MatchAnalyticsTest, TheServerReceivesBothReportsAsWrittenWithTheirHeaders)
{
    auto server = StartServer();
    ServerHelper::SetUrl(server->BaseUrl());
    Await(Analytics::BeginMatchAsync(ProductionCashMatch()));
    Await(Analytics::EndMatchRoutine(ProductionCashMatch(), 1234, 287));
    SkillzMatchDesc sandbox;
    sandbox.matchId = 5;
    sandbox.isSandbox = true;
    Await(Analytics::BeginMatchRoutine(sandbox));

    const auto reports = nlohmann::json::parse(Fetch(server->BaseUrl() + "/dev/matches"));
    ASSERT_EQ(reports.size(), 3u);
    // The stored body is compared as text, so key order and the spelling of numbers count as well
    // as the values.
    const std::string player = R"("player":{"skillzID":9007199254740993,"country":"kr","displayName":"다이스 King"},)";
    const std::string tournament = R"("tournament":{"type":"Head to Head","isCash":true,"entryPoint":40,"entryCash":0.6})";
    EXPECT_EQ(reports[0]["kind"], "begin");
    EXPECT_EQ(reports[0]["body"], R"({"matchID":18446744073709551615,)" + player + tournament + "}");
    EXPECT_EQ(reports[1]["kind"], "end");
    EXPECT_EQ(reports[1]["body"],
              R"({"matchID":18446744073709551615,)" + player + tournament + R"(,"score":1234,"playTime":287})");
    EXPECT_EQ(reports[2]["body"], R"({"matchID":5,"player":{"skillzID":0,"country":"","displayName":""},)"
                                  R"("tournament":{"type":"","isCash":false,"entryPoint":0,"entryCash":0.0}})");

    // Compared as a whole object, so an additional stored header fails the test just as a missing
    // one does.
    const nlohmann::json production = {{"cp-bid", "com.dworla.skillz.brindo"}, {"cp-env", "p"}, {"cp-mkt", "gp"},
                                       {"cp-pfm", "2"}, {"cp-stt", "0"}, {"cp-ver", Application::Version()}};
    EXPECT_EQ(reports[0]["headers"], production);
    EXPECT_EQ(reports[1]["headers"], production);
    // The sandbox flag of the match alone turns the environment from p to s.
    EXPECT_EQ(reports[2]["headers"]["cp-env"], "s");
    EXPECT_EQ(CountLines("[W] [Analytics]"), 0);
}

TEST_F(MatchAnalyticsTest, AReportEndsQuietlyWhenTheServerFails)
{
    // A refusal with a readable error logs that error, and a plain-text one logs that it can't be
    // read. A dropped connection is logged at information level, and only the prefix is matched
    // because the rest is the transport's wording.
    const struct {
        std::vector<std::string> server;
        std::string logged;
    } cases[] = {
        {{"--fail-status", "409", "--fail-error", "match already ended"}, "[W] [Analytics] match already ended"},
        {{"--fail-status", "404", "--fail-plain"}, "[W] [Analytics] unreadable answer"},
        {{"--drop-connection"}, "[I] [Analytics] "},
    };
    for (const auto& c : cases) {
        auto server = StartServer(c.server);
        // Each case has its own server, so the address has to be set again.
        ServerHelper::SetUrl(server->BaseUrl());
        log.lines.clear();
        EXPECT_NO_THROW(Await(Analytics::EndMatchAsync(ProductionCashMatch(), 10, 20)));
        EXPECT_EQ(CountLines(c.logged), 1) << c.logged;
    }
}

TEST_F(MatchAnalyticsTest, AForgottenReportRunsOnWithoutItsCaller)
{
    auto server = StartServer();
    ServerHelper::SetUrl(server->BaseUrl());
    Analytics::BeginMatchRoutine(ProductionCashMatch()).Forget();
    // The request is already under way when Forget returns, without anyone awaiting the task.
    ASSERT_EQ(http.ActiveCount(), 1u);
    // Nothing awaits the report, so the test steps until no request is active; asking the server
    // earlier could miss it.
    ASSERT_TRUE(StepUntil([&] { return http.ActiveCount() == 0; }));
    EXPECT_EQ(nlohmann::json::parse(Fetch(server->BaseUrl() + "/dev/matches")).size(), 1u);
}
