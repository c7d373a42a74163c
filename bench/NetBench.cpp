// HTTPS over the frame loop against the development server: the cost of
// one request, the frame-loop thread's processor time in the frames while
// new TLS connections open (the 2 ms frame budget), and a reliability run of
// 1,000 requests in a row that must end with every one answered and no file
// descriptors or heap left behind.
#include "ThreadCpuTime.h"
#include "devserver/DevServerProcess.h"
#include "platform/net/HttpClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <thread>

using namespace brindo;
using devserver::DevServerProcess;

namespace {

// One server (and its certificate folder) for the whole program.
struct Backend {
    std::filesystem::path folder;
    std::unique_ptr<DevServerProcess> server;

    Backend()
    {
        char pattern[] = "/tmp/brindo-net-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        const std::string certificates = DevServerProcess::MakeCertificate(folder.string());
        server = std::make_unique<DevServerProcess>(std::vector<std::string>{}, certificates);
    }
    ~Backend()
    {
        server.reset();
        std::filesystem::remove_all(folder);
    }
    [[nodiscard]] HttpSettings Trusting() const
    {
        HttpSettings settings;
        settings.caBundlePath = DevServerProcess::CertificateFile(folder.string());
        return settings;
    }
};

Backend& TheBackend()
{
    static Backend backend;
    return backend;
}

std::unique_ptr<Engine> MakeEngine()
{
    EngineSettings settings;
    settings.virtualClock = true;
    return std::make_unique<Engine>(settings);
}

// The frames of a run, in processor time of the frame-loop thread.
struct FrameTimes {
    double longestMs = 0;
    long frames = 0;
    long over2Ms = 0;

    void Take(double ms)
    {
        longestMs = std::max(longestMs, ms);
        over2Ms += ms > 2.0 ? 1 : 0;
        ++frames;
    }
};

// Sends one request and runs frames until it has its answer: without pausing,
// or, when the frames are timed, with a short pause after each.
HttpResponse Exchange(Engine& engine, HttpClient& client, HttpRequest request, FrameTimes* times = nullptr)
{
    std::optional<HttpResponse> response;
    auto body = [&]() -> Task<> { response = co_await client.Send(std::move(request)); };
    body().Forget();
    while (!response) {
        if (times == nullptr) {
            engine.Step(1.0 / 60.0);
            continue;
        }
        const double before = ThreadCpuMs();
        engine.Step(1.0 / 60.0);
        times->Take(ThreadCpuMs() - before);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return *response;
}

// The requests of the run, in turn: a read, a stored report, a larger answer.
HttpRequest RequestNumber(int i, const std::string& base)
{
    const std::vector<HttpHeader> headers = {{"Content-Type", "application/json"}, {"cp-env", "s"}};
    switch (i % 3) {
    case 0: return {.method = HttpMethod::Get, .url = base + "/api/info/servertime", .headers = headers, .body = {}};
    case 1:
        return {.method = HttpMethod::Put, .url = base + "/api/skillz/match/begin", .headers = headers,
                .body = R"({"matchID":)" + std::to_string(i) + "}"};
    default:
        return {.method = HttpMethod::Post, .url = base + "/api/campaign/current", .headers = headers, .body = {}};
    }
}

std::size_t OpenFileDescriptors()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
}

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_HttpsRequest(benchmark::State& state)
{
    Backend& backend = TheBackend();
    auto engine = MakeEngine();
    HttpClient client(*engine, backend.Trusting());
    const std::string base = backend.server->BaseUrl();
    int frames = 0;
    for (auto _ : state) {
        const long before = Time::FrameCount();
        const HttpResponse response = Exchange(*engine, client, RequestNumber(0, base));
        frames += static_cast<int>(Time::FrameCount() - before);
        if (response.statusCode != 200) state.SkipWithError(response.error.c_str());
    }
    state.counters["frames_per_request"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HttpsRequest)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Each request through a new client, so each opens a new connection with a full TLS handshake.
void BM_FramesWhileConnecting(benchmark::State& state)
{
    Backend& backend = TheBackend();
    const std::string base = backend.server->BaseUrl();
    auto engine = MakeEngine();
    FrameTimes times;
    int failures = 0;
    for (auto _ : state) {
        HttpClient client(*engine, backend.Trusting());
        if (Exchange(*engine, client, RequestNumber(0, base), &times).statusCode != 200) ++failures;
    }
    state.counters["failures"] = failures;
    state.counters["frames"] = static_cast<double>(times.frames);
    state.counters["frames_over_2ms"] = static_cast<double>(times.over2Ms);
    state.counters["longest_frame_cpu_ms"] = times.longestMs;
}
BENCHMARK(BM_FramesWhileConnecting)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_ThousandRequestsInARow(benchmark::State& state)
{
    Backend& backend = TheBackend();
    const std::string base = backend.server->BaseUrl();
    for (auto _ : state) {
        auto engine = MakeEngine();
        {
            // A first client, so that the process-wide set-up of libcurl and OpenSSL is behind us.
            HttpClient warmUp(*engine, backend.Trusting());
            Exchange(*engine, warmUp, RequestNumber(0, base));
        }
        const double fdsBefore = static_cast<double>(OpenFileDescriptors());
        const double heapBefore = HeapInUse();
        auto client = std::make_unique<HttpClient>(*engine, backend.Trusting());
        int failures = 0;
        double heapAtHalf = 0;
        for (int i = 0; i < 1000; ++i) {
            const HttpResponse response = Exchange(*engine, *client, RequestNumber(i, base));
            if (response.statusCode != 200) ++failures;
            if (i == 499) heapAtHalf = HeapInUse();
        }
        const double heapAtEnd = HeapInUse();
        const double fdsWithClient = static_cast<double>(OpenFileDescriptors());
        client.reset();
        state.counters["failures"] = failures;
        state.counters["fds_before"] = fdsBefore;
        state.counters["fds_with_client"] = fdsWithClient;
        state.counters["fds_after"] = static_cast<double>(OpenFileDescriptors());
        state.counters["heap_growth_second_500"] = heapAtEnd - heapAtHalf;
        state.counters["heap_left_after"] = HeapInUse() - heapBefore;
    }
}
BENCHMARK(BM_ThousandRequestsInARow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
