// Test support for the network layer: certificates made once per run in a
// temporary folder, development servers started on free ports, and a
// request sent through a client while the engine's frames run in real time.
#pragma once

#include "TestEngine.h"
#include "devserver/DevServerProcess.h"
#include "platform/net/HttpClient.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace brindo::testing {

// How one request ended.
struct Outcome {
    std::optional<HttpResponse> response;
    bool cancelled = false;
    bool finished = false;
    // The thread the task went on in once the request had ended.
    std::thread::id resumedOn;
};

class NetTest : public EngineTest {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/brindo-net-XXXXXX";
        folder = ::mkdtemp(pattern);
        trustedFolder = devserver::DevServerProcess::MakeCertificate((folder / "trusted").string());
        otherFolder = devserver::DevServerProcess::MakeCertificate((folder / "other").string());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    // Settings that trust the certificate the test servers use.
    static HttpSettings Trusting()
    {
        HttpSettings settings;
        settings.caBundlePath = devserver::DevServerProcess::CertificateFile(trustedFolder);
        return settings;
    }

    static HttpRequest Request(HttpMethod method, std::string url, std::vector<HttpHeader> headers = {},
                               std::string body = {})
    {
        return {.method = method, .url = std::move(url), .headers = std::move(headers), .body = std::move(body)};
    }

    // Runs frames (in real time) until the task has ended or `limit` has passed.
    void RunUntil(const Outcome& outcome, std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!outcome.finished && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Starts sending the request with the client; `outcome` says how it ended.
    // The closure stays alive with the caller's `Sending` object.
    struct Sending {
        Outcome outcome;
        CancellationTokenSource source;
        std::function<Task<>()> body;
    };
    static void Start(Sending& sending, HttpClient& client, HttpRequest request)
    {
        sending.body = [&sending, &client, request = std::move(request)]() mutable -> Task<> {
            try {
                sending.outcome.response = co_await client.Send(std::move(request), sending.source.Token());
            } catch (const OperationCanceledException&) {
                sending.outcome.cancelled = true;
            }
            sending.outcome.resumedOn = std::this_thread::get_id();
            sending.outcome.finished = true;
        };
        sending.body().Forget();
    }

    // Sends the request with the client and waits for its end (cancelling it after 20 seconds).
    Outcome Fetch(HttpClient& client, HttpRequest request)
    {
        Sending sending;
        Start(sending, client, std::move(request));
        RunUntil(sending.outcome);
        EXPECT_TRUE(sending.outcome.finished) << "the request did not end";
        EXPECT_EQ(sending.outcome.resumedOn, std::this_thread::get_id()) << "tasks go on on the frame loop only";
        if (!sending.outcome.finished) {
            sending.source.Cancel();
            RunUntil(sending.outcome);
        }
        return sending.outcome;
    }

    inline static std::filesystem::path folder;
    inline static std::string trustedFolder;
    inline static std::string otherFolder;
};

} // namespace brindo::testing
