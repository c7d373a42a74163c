/*
 * Checks what the HTTP client puts on the wire and how it reports each way a request can end.
 * CaptureServer shows the raw bytes of plain requests, while separate development server processes
 * supply HTTPS, faults, hangs and large answers. Transfers advance only as engine frames run, so
 * the tests wait through the fixture's helpers or step an engine themselves. An answer with an
 * error status, a transport error and a cancellation are three distinct outcomes, and the tests
 * keep them apart. The later tests cover limits on time and size, certificate checks, and what
 * becomes of running requests when the client and its engine are destroyed.
 */
#include "CaptureServer.h"
#include "NetFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace brindo;
using namespace brindo::testing;
using devserver::DevServerProcess;
using nlohmann::json;

namespace {

// A loopback port that nothing listens on.
int UnusedPort()
{
    // Binding to port 0 lets the system choose a free port. The socket never listens and is closed
    // before the number is returned, so connecting to that port is refused.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

class HttpClientTest : public NetTest {};

} // namespace

TEST_F(HttpClientTest, SendsTheMethodTheHeadersInTheirOrderAndTheBodyUnchanged)
{
    CaptureServer capture;
    HttpClient client(engine);
    struct Case {
        HttpMethod method;
        std::string body;
        std::string requestLine;
        std::string bodyHeader;
    };
    // An empty bodyHeader means that nothing is checked for it, as with GET. The percent-encoded
    // body is 21 characters long, and the last one is 3000 letters plus one Korean syllable of
    // three UTF-8 bytes, hence 3003: lengths count bytes, not characters.
    const Case cases[] = {
        {HttpMethod::Get, "", "GET /api/info/servertime HTTP/1.1\r\n", ""},
        {HttpMethod::Post, "", "POST /api/info/servertime HTTP/1.1\r\n", "Content-Length: 0\r\n"},
        {HttpMethod::Post, "%7b%22count%22%3a2%7d", "POST /api/info/servertime HTTP/1.1\r\n", "Content-Length: 21\r\n"},
        {HttpMethod::Put, std::string(3000, 'x') + "\xed\x95\x9c", "PUT /api/info/servertime HTTP/1.1\r\n",
         "Content-Length: 3003\r\n"},
    };
    // cp-env is empty on purpose. libcurl drops a header given as a name and a colon with no
    // value, so the client needs another form to get it sent.
    const std::vector<HttpHeader> headers = {
        {"Content-Type", "application/json"}, {"cp-stt", "0"}, {"cp-bid", "com.dworla.skillz.brindo"},
        {"cp-pfm", "2"}, {"cp-ver", "0.1.0"}, {"cp-env", ""}, {"cp-mkt", "gp"}};
    for (const Case& c : cases) {
        const Outcome outcome =
            Fetch(client, Request(c.method, capture.BaseUrl() + "/api/info/servertime", headers, c.body));
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->statusCode, 201);
        EXPECT_EQ(outcome.response->body, "hello");
        EXPECT_FALSE(outcome.response->IsTransportError());
    }
    const std::vector<std::string> received = capture.Requests();
    // Must stop the test on a mismatch, since the loop uses the same index for both lists. They
    // line up because each Fetch ends before the next begins.
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < received.size(); ++i) {
        const std::string& request = received[i];
        EXPECT_TRUE(request.starts_with(cases[i].requestLine)) << request;
        // The body must follow the blank line directly and end the request, so added or missing
        // bytes at the end also fail.
        EXPECT_TRUE(request.ends_with("\r\n\r\n" + cases[i].body)) << "the body travels unchanged";
        // libcurl can add this header by itself to larger uploads and then wait for an interim
        // answer, which CaptureServer does not send.
        EXPECT_EQ(request.find("Expect:"), std::string::npos);
        std::size_t at = 0;
        for (const HttpHeader& header : headers) {
            // An empty value is expected without a space after the colon: "cp-env:" but "cp-pfm:
            // 2". The line break in front keeps a name from matching in the middle of a line.
            const std::string line = "\r\n" + header.name + ":" + (header.value.empty() ? "" : " " + header.value);
            const std::size_t found = request.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " missing or out of order in\n" << request;
            // The next search starts after this header, so a header that came earlier than its
            // place is not found and fails the test.
            at = found + line.size();
        }
        if (!cases[i].bodyHeader.empty()) {
            EXPECT_NE(request.find(cases[i].bodyHeader), std::string::npos) << request;
        }
    }
}

TEST_F(HttpClientTest, MatchReportsArriveOverHttpsAsSent)
{
    DevServerProcess server({}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(engine, Trusting());
    // The id is the largest unsigned 64-bit number, which a double cannot hold exactly, and the
    // name is not ASCII. Comparing the stored text with this one below shows any rounding or
    // re-encoding on the way.
    const std::string report = R"({"matchID":18446744073709551615,"player":{"skillzID":7,"country":"kr",)"
                               R"("displayName":"주사위"},"tournament":{"type":"Duel","isCash":false,)"
                               R"("entryPoint":10,"entryCash":0.5}})";
    const std::vector<HttpHeader> headers = {
        {"Content-Type", "application/json"}, {"cp-stt", "0"}, {"cp-bid", "com.dworla.skillz.brindo"},
        {"cp-pfm", "2"}, {"cp-ver", "0.1.0"}, {"cp-env", "s"}, {"cp-mkt", "gp"}};

    const Outcome sent =
        Fetch(client, Request(HttpMethod::Put, server.BaseUrl() + "/api/skillz/match/begin", headers, report));
    ASSERT_TRUE(sent.response);
    EXPECT_EQ(sent.response->statusCode, 200);
    // Both sides are parsed, so spacing and the order of members do not matter here, unlike in the
    // stored body below.
    EXPECT_EQ(json::parse(sent.response->body), json::parse(R"({"data":"ok","error":""})"));

    const Outcome listed = Fetch(client, Request(HttpMethod::Get, server.BaseUrl() + "/dev/matches"));
    ASSERT_TRUE(listed.response);
    const json matches = json::parse(listed.response->body);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0]["kind"], "begin");
    EXPECT_EQ(matches[0]["body"], report);
    // The server keeps the six cp- headers and leaves out Content-Type. The comparison is for
    // equality, so another header stored with them would fail too.
    const json expectedHeaders = {{"cp-bid", "com.dworla.skillz.brindo"}, {"cp-env", "s"}, {"cp-mkt", "gp"},
                                  {"cp-pfm", "2"}, {"cp-stt", "0"}, {"cp-ver", "0.1.0"}};
    EXPECT_EQ(matches[0]["headers"], expectedHeaders);
}

TEST_F(HttpClientTest, ErrorStatusesAreAnswersWithTheirBodies)
{
    // The error text is given to the server here and must come back in the envelope's error field.
    DevServerProcess failing({"--fail-status", "500", "--fail-error", "maintenance"}, trustedFolder);
    DevServerProcess healthy({}, trustedFolder);
    ASSERT_TRUE(failing.IsRunning() && healthy.IsRunning());
    HttpClient client(engine, Trusting());

    const Outcome envelope = Fetch(client, Request(HttpMethod::Post, failing.BaseUrl() + "/api/app/remote_config"));
    ASSERT_TRUE(envelope.response);
    EXPECT_EQ(envelope.response->statusCode, 500);
    // An answer with status 500 is an HTTP error but not a transport error, and its body stays
    // readable.
    EXPECT_TRUE(envelope.response->IsHttpError());
    EXPECT_FALSE(envelope.response->IsTransportError());
    EXPECT_EQ(json::parse(envelope.response->body)["error"], "maintenance");

    const Outcome missing = Fetch(client, Request(HttpMethod::Get, healthy.BaseUrl() + "/api/no/such/endpoint"));
    ASSERT_TRUE(missing.response);
    EXPECT_EQ(missing.response->statusCode, 404);
    EXPECT_EQ(missing.response->body, "Not Found");
    // A 404 may carry plain text, so a caller cannot take it for granted that an error body is
    // JSON. This parse reports that without throwing.
    EXPECT_TRUE(json::parse(missing.response->body, nullptr, false).is_discarded());
}

TEST_F(HttpClientTest, TransportErrorsSayWhyNoAnswerCame)
{
    DevServerProcess dropping({"--drop-connection"}, trustedFolder);
    ASSERT_TRUE(dropping.IsRunning());
    HttpSettings settings = Trusting();
    // Bounds the wait for a connection, so an address that leads nowhere cannot hold up the test
    // for long.
    settings.connectTimeout = std::chrono::seconds(3);
    HttpClient client(engine, settings);
    // One address for each stage at which a request can fail: connecting, waiting for the answer,
    // looking up the name and choosing the protocol. The .invalid domain is reserved and does not
    // resolve.
    const std::string addresses[] = {
        "https://127.0.0.1:" + std::to_string(UnusedPort()) + "/api/info/servertime", // refused
        dropping.BaseUrl() + "/api/info/servertime",                                  // dropped
        "https://brindo-backend.invalid/api/info/servertime",                         // no such name
        "ftp://127.0.0.1/api/info/servertime",                                        // not HTTP
    };
    for (const std::string& address : addresses) {
        const Outcome outcome = Fetch(client, Request(HttpMethod::Get, address));
        // A request that got no answer still yields a response object, with status 0, an empty
        // body and the reason in error. A missing response would mean something else, such as a
        // cancellation.
        ASSERT_TRUE(outcome.response) << address;
        EXPECT_TRUE(outcome.response->IsTransportError()) << address;
        EXPECT_FALSE(outcome.response->IsHttpError());
        EXPECT_EQ(outcome.response->statusCode, 0) << address;
        EXPECT_TRUE(outcome.response->body.empty());
        EXPECT_FALSE(outcome.response->error.empty()) << address;
    }
    // Failed transfers must leave the client's count as well, not just successful ones.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersRunsIntoTheRequestTimeOut)
{
    DevServerProcess hanging({"--hang"}, trustedFolder);
    ASSERT_TRUE(hanging.IsRunning());
    HttpSettings settings = Trusting();
    // The server accepts the connection and then stays silent, so it is this limit that ends the
    // request, not the one on connecting.
    settings.requestTimeout = std::chrono::milliseconds(300);
    HttpClient client(engine, settings);

    const Outcome outcome = Fetch(client, Request(HttpMethod::Get, hanging.BaseUrl() + "/api/info/servertime"));
    ASSERT_TRUE(outcome.response);
    EXPECT_TRUE(outcome.response->IsTransportError());
    EXPECT_NE(outcome.response->error.find("timed out"), std::string::npos) << outcome.response->error;
}

TEST_F(HttpClientTest, CertificatesAreAlwaysVerified)
{
    // Uses a certificate from another folder than the one Trusting() relies on, so neither client
    // below has a reason to accept it.
    DevServerProcess stranger({}, otherFolder);
    ASSERT_TRUE(stranger.IsRunning());
    // ASSERT_TRUE leaves only this lambda, so after a missing response the remaining calls in the
    // test still run.
    const auto expectRefused = [this](HttpClient& client, const std::string& address, const std::string& reason) {
        const Outcome outcome = Fetch(client, Request(HttpMethod::Get, address + "/api/info/servertime"));
        ASSERT_TRUE(outcome.response);
        EXPECT_TRUE(outcome.response->IsTransportError());
        EXPECT_NE(outcome.response->error.find(reason), std::string::npos) << outcome.response->error;
    };
    HttpClient trustingOther(engine, Trusting());
    // Default settings, with no bundle named: a self-made certificate must be refused here too.
    HttpClient systemStore(engine);
    expectRefused(trustingOther, stranger.BaseUrl(), "certificate");
    expectRefused(systemStore, stranger.BaseUrl(), "certificate");

    // Trusted, but made out to another host name.
    const std::string elsewhere = (folder / "elsewhere").string();
    std::filesystem::create_directories(elsewhere);
    ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                           "-subj /CN=backend.example -addext subjectAltName=DNS:backend.example -keyout '" +
                           elsewhere + "/dev-key.pem' -out '" + elsewhere + "/dev-cert.pem' 2>/dev/null")
                              .c_str()),
              0);
    DevServerProcess misnamed({}, elsewhere);
    ASSERT_TRUE(misnamed.IsRunning());
    HttpSettings settings;
    // The server's own certificate is made the trusted one, which leaves the host name as the only
    // thing that can fail. That is why the error is expected to mention 127.0.0.1.
    settings.caBundlePath = DevServerProcess::CertificateFile(elsewhere);
    HttpClient trustingMisnamed(engine, settings);
    expectRefused(trustingMisnamed, misnamed.BaseUrl(), "127.0.0.1");
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeLimitIsRefused)
{
    DevServerProcess server({}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    HttpSettings settings = Trusting();
    // Chosen between the two answers used below: the server time fits into 64 bytes, the campaign
    // lists do not.
    settings.maximumAnswerBytes = 64;
    HttpClient client(engine, settings);

    const Outcome small = Fetch(client, Request(HttpMethod::Get, server.BaseUrl() + "/api/info/servertime"));
    ASSERT_TRUE(small.response);
    EXPECT_EQ(small.response->statusCode, 200) << small.response->error;
    const Outcome large = Fetch(client, Request(HttpMethod::Post, server.BaseUrl() + "/api/campaign/current"));
    ASSERT_TRUE(large.response);
    EXPECT_TRUE(large.response->error.starts_with("answer too large (")) << large.response->error;
    // An answer over the limit is dropped altogether, not cut off at the limit.
    EXPECT_TRUE(large.response->body.empty());

    // A request may lower the client's limit for itself only.
    HttpRequest limited = Request(HttpMethod::Get, server.BaseUrl() + "/api/info/servertime");
    // The same address was answered in full above under the client's 64 bytes, so it is the
    // request's own limit of 8 that refuses it here.
    limited.maximumAnswerBytes = 8;
    const Outcome refused = Fetch(client, std::move(limited));
    ASSERT_TRUE(refused.response);
    EXPECT_TRUE(refused.response->error.starts_with("answer too large (")) << refused.response->error;
}

TEST_F(HttpClientTest, ALargeAnswerIsTakenInPartsOverFramesAndArrivesWhole)
{
    // The development server's own data, with a video beside it.
    const std::filesystem::path data = folder / "large-answer";
    // Works on a copy, so the added video does not end up in the server's real data.
    std::filesystem::copy(BRINDO_DEVSERVER_DATA_DIR, data);
    std::filesystem::create_directories(data / "videos");
    std::string video(300 * 1000, '\0');
    // The bytes count through 0 to 250 in steps of 7 and repeat every 251. As neither 2000 nor
    // 16384 is a multiple of 251, a part that is lost, doubled or swapped changes the content and
    // not just the length.
    for (std::size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i * 7 % 251);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server starts.
    std::ofstream(data / "videos" / "clip.mp4", std::ios::binary) << video;
    DevServerProcess server({"--data-dir", data.string()}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    HttpSettings settings = Trusting();
    settings.answerBytesPerFrame = 2 * 1000;
    HttpClient client(engine, settings);

    const long before = Time::FrameCount();
    const Outcome answer = Fetch(client, Request(HttpMethod::Get, server.BaseUrl() + "/dev/videos/clip.mp4"));
    ASSERT_TRUE(answer.response);
    EXPECT_EQ(answer.response->statusCode, 200) << answer.response->error;
    // Compared inside EXPECT_TRUE so that a failure does not print 300 kB of binary data.
    EXPECT_TRUE(answer.response->body == video);
    // A frame takes no more than its share, or one read of libcurl's 16 KiB buffer when that is larger.
    EXPECT_GE(Time::FrameCount() - before, 300 / 16);
}

TEST_F(HttpClientTest, CancellingEndsTheTaskAndDropsTheTransfer)
{
    DevServerProcess hanging({"--hang"}, trustedFolder);
    ASSERT_TRUE(hanging.IsRunning());
    HttpClient client(engine, Trusting());
    const std::string address = hanging.BaseUrl() + "/api/info/servertime";

    // The two requests are cancelled in different ways: this one by the token of its own Sending,
    // the other by a token attached to the awaiting task from outside.
    Sending byToken;
    Start(byToken, client, Request(HttpMethod::Get, address));
    Sending byOwner;
    CancellationTokenSource owner;
    // The lambda is kept in byOwner because a coroutine reads its captures from the lambda object.
    // A temporary would be gone by the time the task resumes.
    byOwner.body = [&]() -> Task<> {
        try {
            auto send = client.Send(Request(HttpMethod::Get, address)).WithAmbientToken(owner.Token());
            byOwner.outcome.response = co_await std::move(send);
        } catch (const OperationCanceledException&) {
            byOwner.outcome.cancelled = true;
        }
        byOwner.outcome.finished = true;
    };
    byOwner.body().Forget();
    Frames(20);
    // Frames alone pass quickly. The pause gives the connections real time to be set up, so that
    // running transfers are cancelled and not ones still waiting to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Frames(5);
    EXPECT_EQ(client.ActiveCount(), 2u);

    byToken.source.Cancel();
    owner.Cancel();
    // One frame is enough for both tasks to see the cancellation and for their transfers to be
    // dropped.
    Frames(1);
    EXPECT_TRUE(byToken.outcome.cancelled);
    EXPECT_TRUE(byOwner.outcome.cancelled);
    EXPECT_FALSE(byToken.outcome.response);
    EXPECT_EQ(client.ActiveCount(), 0u);

    Sending cancelledBefore;
    cancelledBefore.source.Cancel();
    // No frame is run after this, so the task has to end as cancelled within Start itself.
    Start(cancelledBefore, client, Request(HttpMethod::Get, address));
    EXPECT_TRUE(cancelledBefore.outcome.cancelled) << "a request cancelled before it starts is never sent";
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, RequestsStillRunningWhenTheClientAndEngineEndAreCancelled)
{
    DevServerProcess hanging({"--hang"}, trustedFolder);
    ASSERT_TRUE(hanging.IsRunning());
    // Declared outside the block so that they outlive the client and the engine, whose destruction
    // still writes to these outcomes.
    Sending first;
    Sending second;
    Sending third;
    {
        // A separate engine from the fixture's, because this test has to destroy it while tasks
        // are waiting on it.
        auto ownEngine = std::make_unique<Engine>(MakeSettings());
        auto client = std::make_unique<HttpClient>(*ownEngine, Trusting());
        Start(first, *client, Request(HttpMethod::Get, hanging.BaseUrl() + "/api/info/servertime"));
        Start(second, *client, Request(HttpMethod::Get, hanging.BaseUrl() + "/dev/matches"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Stepped by hand, since this engine is not the fixture's. The deadline keeps a missing
        // answer from looping forever.
        while (!second.outcome.finished && std::chrono::steady_clock::now() < deadline) {
            ownEngine->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The pages under /dev/ are answered even by a hanging server, so just the first request
        // is left running.
        EXPECT_EQ(client->ActiveCount(), 1u) << "the hang holds the first; the second is answered";
        // Handed over just before the end, perhaps not yet taken up.
        Start(third, *client, Request(HttpMethod::Get, hanging.BaseUrl() + "/dev/matches"));
        // The client goes first because it was built on the engine and must not outlive it.
        client.reset();
        EXPECT_FALSE(first.outcome.finished) << "the task resumes on the frame loop, not in the destructor";
        // No further step is made by the test, yet both tasks are finished afterwards: ending the
        // engine lets the waiting ones resume and see their cancellation.
        ownEngine.reset();
    }
    EXPECT_TRUE(first.outcome.cancelled);
    EXPECT_TRUE(third.outcome.cancelled);
    // The request that was answered before the end keeps its result and is not turned into a
    // cancelled one.
    EXPECT_TRUE(second.outcome.finished);
}
