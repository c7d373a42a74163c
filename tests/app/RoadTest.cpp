// The whole road of one match, end to end and headless: launch, title, the
// tournament platform's lobby, a scripted match, the result popup, the
// platform's results and back to the title — against the development
// backend, which must hold the match's begin and end reports. The dice
// match the platform keeps verifies from its move log (`brindo --verify`),
// and the same log with its score raised by one does not. The block-merge
// match goes the same road and keeps its records apart from the dice's.
#include "GameProcess.h"
#include "app/App.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/tournament/TournamentPlatform.h"
#include "devserver/DevServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace brindo;

namespace {

const std::filesystem::path FOLDER = std::filesystem::temp_directory_path() / ("brindo-road-" + std::to_string(::getpid()));

// One GET over HTTPS, driven on an engine of its own.
std::string Fetch(const std::string& url, const std::string& caBundle)
{
    EngineSettings engineSettings;
    engineSettings.virtualClock = true;
    Engine engine(engineSettings);
    HttpSettings settings;
    settings.caBundlePath = caBundle;
    HttpClient http(engine, settings);
    std::optional<HttpResponse> response;
    auto fetch = [&]() -> Task<> {
        HttpRequest request{.method = HttpMethod::Get, .url = url, .headers = {}, .body = {}};
        response = co_await http.Send(std::move(request));
    };
    fetch().Forget();
    for (int frame = 0; frame < 5000 && !response; ++frame) {
        engine.Step(1.0 / 60.0);
        usleep(1000);
    }
    return response ? response->body : std::string();
}

struct RoadTrace {
    long scored = 0;
    std::vector<int> scoreTypes;
    nlohmann::json end;
    std::vector<nlohmann::json> submissions;
    std::vector<nlohmann::json> rolls;
    std::vector<nlohmann::json> holds;
};

RoadTrace ReadTrace(const std::filesystem::path& file)
{
    RoadTrace trace;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "score") {
            trace.scored += event["score"].get<long>();
            trace.scoreTypes.push_back(event["type"].get<int>());
        }
        if (event["event"] == "end") trace.end = event;
        if (event["event"] == "submit") trace.submissions.push_back(event);
        if (event["event"] == "roll") trace.rolls.push_back(event);
        if (event["event"] == "hold") trace.holds.push_back(event);
    }
    return trace;
}

// Runs `brindo --verify` on the move log; its exit status and what it printed.
std::pair<int, std::string> VerifyMoves(const nlohmann::json& moves, const std::string& name)
{
    const std::filesystem::path file = FOLDER / (name + ".json");
    std::ofstream(file) << moves.dump();
    const std::filesystem::path output = FOLDER / (name + ".out");
    const int status = brindo::testing::GameProcess::Run({"--verify", file.string()}, {}, output);
    std::ifstream printed(output);
    std::string line;
    std::getline(printed, line);
    return {status, line};
}

// The backend's begin and end reports of the one match it heard of; the end's score.
void ExpectBeginAndEndReports(const std::string& json, long finalScore)
{
    const auto reports = nlohmann::json::parse(json);
    ASSERT_EQ(reports.size(), 2u) << reports.dump();
    EXPECT_EQ(reports[0]["kind"], "begin");
    EXPECT_EQ(reports[1]["kind"], "end");
    const auto begin = nlohmann::json::parse(reports[0]["body"].get<std::string>());
    const auto end = nlohmann::json::parse(reports[1]["body"].get<std::string>());
    EXPECT_EQ(begin["matchID"], end["matchID"]);
    EXPECT_EQ(end["score"].get<long>(), finalScore);
}

// The development backend of one road, with a certificate of its own under `folder`.
struct RoadBackend {
    explicit RoadBackend(const std::filesystem::path& folder)
        : certificates(MakeCertificate(folder)),
          server({}, certificates),
          caBundle(devserver::DevServerProcess::CertificateFile(certificates))
    {
    }
    static std::string MakeCertificate(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        return devserver::DevServerProcess::MakeCertificate((folder / "certs").string());
    }

    std::string certificates;
    devserver::DevServerProcess server;
    std::string caBundle;
};

// A headless run of the script against the backend, its data and trace under `folder`.
Options RoadOptions(const std::filesystem::path& folder, const std::string& script, const RoadBackend& backend)
{
    Options options;
    options.headless = true;
    options.fixedDeltaTime = 0.016f;
    options.frames = 60000;
    options.dataDirectory = (folder / "data").string();
    options.script = std::string(BRINDO_TEST_SCRIPTS) + "/" + script;
    options.trace = (folder / "road.jsonl").string();
    options.serverUrl = backend.server.BaseUrl();
    options.caBundle = backend.caBundle;
    return options;
}

// Runs the game to the script's end against a backend that started.
void RunRoad(const RoadBackend& backend, const Options& options)
{
    ASSERT_FALSE(backend.certificates.empty());
    ASSERT_TRUE(backend.server.IsRunning());
    ASSERT_EQ(App(options).Run(), 0);
}

nlohmann::json ReadRecords(const std::filesystem::path& file)
{
    std::ifstream records(file);
    return records.good() ? nlohmann::json::parse(records) : nlohmann::json();
}

// The record file holds the score as the best of the day and of all time.
void ExpectBests(const std::filesystem::path& file, long score)
{
    const nlohmann::json records = ReadRecords(file);
    ASSERT_FALSE(records.is_null()) << file;
    EXPECT_EQ(records["allScore"].get<long>(), score);
    EXPECT_EQ(records["todayScore"].get<long>(), score);
}

// The match ended with the sum of its score lines, and that score was submitted exactly once.
long ExpectOneSubmittedFinalScore(const RoadTrace& trace)
{
    EXPECT_FALSE(trace.end.is_null());
    if (trace.end.is_null()) return -1;
    const long finalScore = trace.end["score"].get<long>();
    EXPECT_EQ(finalScore, trace.scored);
    EXPECT_EQ(trace.submissions.size(), 1u);
    if (!trace.submissions.empty()) {
        EXPECT_EQ(trace.submissions[0]["score"].get<long>(), finalScore);
    }
    return finalScore;
}

} // namespace

TEST(Road, OneScriptedMatchFromLaunchToTheTitleIsScoredSubmittedRecordedAndReported)
{
    const RoadBackend backend(FOLDER);
    const Options options = RoadOptions(FOLDER, "road-match.txt", backend);
    ASSERT_NO_FATAL_FAILURE(RunRoad(backend, options));

    const RoadTrace trace = ReadTrace(options.trace);
    // The first turn holds the first and third kept dice and rolls again:
    // only the other three are thrown, and the held faces stay. Writing the
    // row releases them.
    ASSERT_EQ(trace.holds.size(), 4u);
    const std::pair<int, bool> holds[] = {{0, true}, {2, true}, {0, false}, {2, false}};
    for (std::size_t i = 0; i < trace.holds.size(); ++i) {
        EXPECT_EQ(trace.holds[i]["index"], holds[i].first) << "hold " << i;
        EXPECT_EQ(trace.holds[i]["held"], holds[i].second) << "hold " << i;
    }
    ASSERT_EQ(trace.rolls.size(), 14u);
    const nlohmann::json& first = trace.rolls[0];
    const nlohmann::json& again = trace.rolls[1];
    EXPECT_EQ(again["turn"], first["turn"]);
    EXPECT_EQ(first["faces"].size(), 5u);
    EXPECT_EQ(again["faces"].size(), 3u);
    EXPECT_EQ(again["kept"][0], first["kept"][0]);
    EXPECT_EQ(again["kept"][2], first["kept"][2]);
    EXPECT_EQ(trace.end["reason"], "Clear");
    const long finalScore = ExpectOneSubmittedFinalScore(trace);
    ExpectBests(FOLDER / "data" / "PeriodScore.json", finalScore);

    // The platform of the process (made by the first test that needed it) kept the match.
    const std::vector<TournamentMatchRecord> recent = TournamentPlatform::Main().RecentMatches(1);
    ASSERT_TRUE(!recent.empty() && recent[0].moves);
    EXPECT_EQ(recent[0].score, finalScore);
    nlohmann::json moves = nlohmann::json::parse(recent[0].moves->dump());
    const std::string score = std::to_string(finalScore);
    EXPECT_EQ(VerifyMoves(moves, "played"), std::pair(0, "score " + score + " (submitted " + score + "): verified"));
    moves["end"]["score"] = finalScore + 1;
    const auto [raisedStatus, raisedVerdict] = VerifyMoves(moves, "raised");
    EXPECT_EQ(raisedStatus, 1);
    EXPECT_NE(raisedVerdict.find("not verified: the submitted score"), std::string::npos) << raisedVerdict;
    EXPECT_EQ(VerifyMoves(nlohmann::json::array(), "unreadable").first, 2);

    ExpectBeginAndEndReports(Fetch(backend.server.BaseUrl() + "/dev/matches", backend.caBundle), finalScore);
    std::filesystem::remove_all(FOLDER);
}

TEST(Road, OneScriptedBlockMergeMatchFromTheLobbyIsScoredSubmittedAndReportedAndKeepsItsOwnRecords)
{
    const std::filesystem::path folder = FOLDER / "merge";
    const RoadBackend backend(folder);
    const Options options = RoadOptions(folder, "road-merge-match.txt", backend);
    ASSERT_NO_FATAL_FAILURE(RunRoad(backend, options));

    const RoadTrace trace = ReadTrace(options.trace);
    EXPECT_NE(trace.end["reason"], "None");
    const long finalScore = ExpectOneSubmittedFinalScore(trace);
    EXPECT_GT(finalScore, 0);
    // Only the board's kinds of points (merge, combo, the 2048 bonus) and the time bonus.
    for (const int type : trace.scoreTypes) EXPECT_TRUE(type == 3 || (type >= 4 && type <= 6)) << type;

    // The score is a block-merge record; the dice records stay as they were.
    ExpectBests(folder / "data" / "MergePeriodScore.json", finalScore);
    const nlohmann::json diceRecords = ReadRecords(folder / "data" / "PeriodScore.json");
    EXPECT_TRUE(diceRecords.is_null() || diceRecords["allScore"].get<long>() == 0) << diceRecords.dump();

    const std::vector<TournamentMatchRecord> recent = TournamentPlatform::Main().RecentMatches(1);
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent[0].tournamentId, "merge");
    EXPECT_EQ(recent[0].score, finalScore);
    ExpectBeginAndEndReports(Fetch(backend.server.BaseUrl() + "/dev/matches", backend.caBundle), finalScore);
    std::filesystem::remove_all(folder);
}
