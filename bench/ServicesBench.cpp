// The backend services under hostile answers: 200 malformed answers (cut
// short, members of the wrong type, not JSON, invalid UTF-8, bodies of up to
// 10 MB, deep nesting), each sent to every kind of request. Every request
// must end on its failure path, and no frame may take longer than 2 ms.
//
// The same answers go twice through the frame loop: once as the five plain
// transport requests (what the transport costs alone), once through the
// services. For each pass the longest frame is reported, in processor time
// of the frame-loop thread (so other programs on the machine do not count)
// and in wall time, for answers up to the services' size limit and above it.
#include "AnswerServer.h"
#include "EveryRequest.h"
#include "MalformedAnswers.h"
#include "ThreadCpuTime.h"
#include "devserver/DevServerProcess.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/ServerConnector.h"
#include "services/ServerHelper.h"
#include "services/ServerRequest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using namespace brindo;
using brindo::testing::AnswerServer;
using brindo::testing::RequestResults;

namespace {

using Clock = std::chrono::steady_clock;

struct Longest {
    double cpuMs = 0;
    double wallMs = 0;
    std::string answer;

    void Take(const Longest& other)
    {
        if (other.cpuMs > cpuMs) *this = other;
    }
};

struct Pass {
    Longest small;
    Longest large;
    long frames = 0;
    // Frames over the 2 ms budget (processor time), whatever the answer.
    long framesOver2Ms = 0;
    int unfinished = 0;
    int allFailed = 0;
};

// The engine, client, answering server and connector both passes share.
struct Bench {
    explicit Bench(const std::string& certificates) : engine(Settings()), client(engine, Trusting(certificates)),
                                                      server(certificates)
    {
        engine.scenes().Register("Bench", [] {});
        engine.scenes().LoadScene("Bench");
        engine.Step(0);
        connector = &GameObject::Create("ServerConnector").AddComponent<ServerConnector>();
        connector->isAutoVersionCheck = false;
        connector->isAutoRequestCampaign = false;
        ServerHelper::SetUrl(server.BaseUrl());
    }

    static EngineSettings Settings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }
    static HttpSettings Trusting(const std::string& certificates)
    {
        HttpSettings settings;
        settings.caBundlePath = devserver::DevServerProcess::CertificateFile(certificates);
        return settings;
    }

    // Runs the task, timing every frame, until it ends (false after 30 s).
    bool RunToEnd(const std::function<Task<>()>& start, Longest& longest, Pass& pass)
    {
        bool done = false;
        auto body = [&]() -> Task<> {
            co_await start();
            done = true;
        };
        body().Forget();
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!done) {
            if (Clock::now() > deadline) return false;
            const auto wall = Clock::now();
            const double cpu = ThreadCpuMs();
            engine.Step(1.0 / 60.0);
            const double cpuMs = ThreadCpuMs() - cpu;
            longest.cpuMs = std::max(longest.cpuMs, cpuMs);
            pass.framesOver2Ms += cpuMs > 2.0 ? 1 : 0;
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - wall;
            longest.wallMs = std::max(longest.wallMs, elapsed.count());
            ++pass.frames;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }

    // The five requests of the services, sent as they are but without the services reading the answers.
    Task<> SendPlainAsync()
    {
        const std::string base = server.BaseUrl();
        HttpRequest requests[] = {ServerRequest::Get(base + "/api/info/servertime"),
                                  ServerRequest::Post(base + "/api/app/remote_config"),
                                  ServerRequest::Put(base + "/api/skillz/match/begin", "{}"),
                                  ServerRequest::Post(base + "/api/v2/app/versioncheck"),
                                  ServerRequest::Post(base + "/api/campaign/current", R"({"count":2})")};
        for (HttpRequest& request : requests) {
            ServerHelper::FillHeaderWithEnv(request, true);
            co_await client.Send(std::move(request));
        }
    }

    Pass Run(bool throughServices)
    {
        const RequestResults failure{false, false, VersionState::Error, CampaignConnectFlowState::FailGetPromotionData};
        Pass pass;
        for (const auto& [label, answer] : brindo::testing::MalformedAnswers()) {
            server.SetAnswer(answer);
            RequestResults results;
            Longest longest{.cpuMs = 0, .wallMs = 0, .answer = label};
            const auto start = [&]() -> Task<> {
                if (!throughServices) return SendPlainAsync();
                return [](RequestResults& out, ServerConnector& c, std::string url) -> Task<> {
                    out = co_await brindo::testing::RequestEverythingAsync(c, std::move(url));
                }(results, *connector, server.BaseUrl());
            };
            if (!RunToEnd(start, longest, pass)) ++pass.unfinished;
            (answer.body.size() > ServerRequest::MAXIMUM_ANSWER_BYTES ? pass.large : pass.small).Take(longest);
            pass.allFailed += results == failure ? 1 : 0;
        }
        return pass;
    }

    Engine engine;
    HttpClient client;
    AnswerServer server;
    ServerConnector* connector = nullptr;
};

void Report(benchmark::State& state, const std::string& name, const Pass& pass)
{
    state.counters[name + "_longest_frame_cpu_ms"] = pass.small.cpuMs;
    state.counters[name + "_longest_frame_wall_ms"] = pass.small.wallMs;
    state.counters[name + "_longest_frame_cpu_ms_large"] = pass.large.cpuMs;
    state.counters[name + "_longest_frame_wall_ms_large"] = pass.large.wallMs;
    state.counters[name + "_frames"] = static_cast<double>(pass.frames);
    state.counters[name + "_frames_over_2ms"] = static_cast<double>(pass.framesOver2Ms);
    state.counters[name + "_unfinished"] = pass.unfinished;
}

void BM_MalformedAnswers(benchmark::State& state)
{
    char pattern[] = "/tmp/brindo-services-bench-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    const std::string certificates = devserver::DevServerProcess::MakeCertificate((folder / "cert").string());
    Application::SetDataDirectory((folder / "data").string());
    PlayerPrefs::Load();
    Pass plain;
    Pass services;
    for (auto _ : state) {
        Bench bench(certificates);
        plain = bench.Run(false);
        services = bench.Run(true);
    }
    std::filesystem::remove_all(folder);
    Report(state, "transport", plain);
    Report(state, "services", services);
    state.counters["answers"] = 200;
    state.counters["services_every_request_failed"] = services.allFailed;
    state.SetLabel("services' longest frames: " + services.small.answer + " / " + services.large.answer);
    if (services.unfinished > 0) state.SkipWithError("a request never ended");
}
BENCHMARK(BM_MalformedAnswers)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
