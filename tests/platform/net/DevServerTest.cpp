/*
 * Starts the development server as a separate process and checks it from outside, through the
 * game's own HTTP client over HTTPS. Each test launches a server with the options it needs, sends
 * requests while the engine's frames run, and reads the answers as JSON. What the server kept is
 * seen through its /dev/matches page, which is how the tests prove that a report was stored or was
 * not. Helpers build oversized and compressed bodies and a client that keeps a connection busy
 * during shutdown.
 */
#include "NetFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <thread>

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

std::string Gzip(const std::string& text)
{
    // Zeroed fields make zlib use its default allocators.
    z_stream stream{};
    // A window of 15 bits plus 16 asks zlib for a gzip wrapper instead of its own format, to match
    // the Content-Encoding the tests send.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so the single deflate call below
    // can finish without more room.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes actually written, so that no zero padding
    // follows the gzip data.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// A match report whose text is about `size` bytes long.
std::string ReportOfSize(std::size_t size)
{
    // The size counts the padding alone. The report is otherwise valid and has its matchID, so
    // length is the one reason to refuse it.
    return R"({"matchID":7,"player":{},"padding":")" + std::string(size, 'a') + R"("})";
}

// A client that opens a connection and sends the start of a TLS record, then one byte every 100 ms (at most 100).
class SlowClient {
public:
    explicit SlowClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Starts only after the socket is connected and _connected is set, since the thread uses
        // the socket at once. _sender is also the last member, so the others exist before it.
        _sender = std::jthread([this](std::stop_token stop) {
            const char recordStart[] = {0x16, 0x03, 0x01, 0x02, 0x00};
            ::send(_socket, recordStart, sizeof recordStart, MSG_NOSIGNAL);
            // A hundred steps of 100 ms last about ten seconds, longer than the 300 ms pause and
            // the five-second limit of the shutdown test together.
            for (int i = 0; i < 100 && !stop.stop_requested(); ++i) {
                // Sends the one zero byte that ends the empty literal. Any other result means the
                // connection is gone, which is expected once the server stops.
                if (::send(_socket, "", 1, MSG_NOSIGNAL) != 1) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    // A copy would close the same socket twice, and the thread holds a pointer to this very
    // object.
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    ~SlowClient()
    {
        _sender.request_stop();
        // Waits for the thread, at most about one pause of 100 ms, so that it cannot send on a
        // descriptor that is already closed.
        _sender.join();
        ::close(_socket);
    }

    [[nodiscard]] bool IsConnected() const { return _connected; }

private:
    int _socket;
    bool _connected = false;
    std::jthread _sender;
};

} // namespace

TEST_F(DevServerTest, AnswersEveryGameEndpointWithAnEnvelope)
{
    // The versions and the clock offset are given here so that the answers below can be checked
    // against known values.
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
    // All four count as active right after Start, before any frame has been run for them.
    EXPECT_EQ(client.ActiveCount(), 4u);
    for (Sending* sending : {&time, &config, &versions, &campaign}) {
        // Waiting for one outcome runs the shared engine, so the other transfers move on meanwhile
        // and the order of this list does not matter.
        RunUntil(sending->outcome);
        ASSERT_TRUE(sending->outcome.response);
        ASSERT_EQ(sending->outcome.response->statusCode, 200) << sending->outcome.response->error;
        const json envelope = json::parse(sending->outcome.response->body);
        // Exactly two members, the error and the data; a further field would fail here.
        EXPECT_EQ(envelope.size(), 2u);
        EXPECT_EQ(envelope["error"], "");
    }

    // The time comes as a string inside the data, not as a JSON number, hence the conversion.
    const long long ts = std::stoll(json::parse(time.outcome.response->body)["data"]["ts"].get<std::string>());
    // The 5000 ms of tolerance cover the time between the server's answer and this reading of the
    // clock.
    EXPECT_NEAR(static_cast<double>(ts - NowMs()), 90000.0, 5000.0) << "the server runs 90 s ahead";
    // Parsed twice, because the data of this endpoint is itself a string holding a JSON document.
    const json document = json::parse(json::parse(config.outcome.response->body)["data"].get<std::string>());
    EXPECT_TRUE(document.contains("show_more_game_head_to_head"));
    EXPECT_EQ(json::parse(versions.outcome.response->body)["data"], json::parse(R"(["0.1.0","0.2.0"])"));

    const json lists = json::parse(campaign.outcome.response->body)["data"];
    for (const char* list : {"videoApps", "mainApps", "skillzApps", "storeApps"}) {
        ASSERT_TRUE(lists[list].is_array()) << list;
        EXPECT_FALSE(lists[list].empty()) << list;
    }
    const json& first = lists["mainApps"][0];
    // The address is absolute and points back to this server, so the next request can use it as it
    // stands.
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
    // The path option narrows the fault to addresses under /api/skillz/, so the server time is
    // still answered with 200. The plain option replaces the envelope with a bare text.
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
    // The pages under /dev/ are spared from the dropped connections, which is what makes it
    // possible to look at the stored reports here.
    const Outcome listed = Fetch(client, Request(HttpMethod::Get, dropping.BaseUrl() + "/dev/matches"));
    ASSERT_TRUE(dropped.response && listed.response);
    EXPECT_TRUE(dropped.response->IsTransportError());
    EXPECT_EQ(listed.response->statusCode, 200);
    EXPECT_EQ(json::parse(listed.response->body), json::array()) << "a dropped report was never stored";
}

TEST_F(DevServerTest, RefusedBodiesAreAnsweredAndNeverStored)
{
    DevServerProcess server({}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    HttpClient client(engine, Trusting());
    const std::string url = server.BaseUrl() + "/api/skillz/match/begin";
    // The shift 2 << 20 is 2 MiB, twice the limit. The gzip case packs 20 MiB of one repeated
    // letter into far less than 1 MiB, so it is refused only if the limit applies to the inflated
    // size. The last three bodies are small and fail on their content instead.
    const struct {
        const char* name;
        std::vector<HttpHeader> headers;
        std::string body;
        int status;
    } refused[] = {
        {"a body past 1 MiB", {}, ReportOfSize(2 << 20), 413},
        {"a compressed body that inflates past 1 MiB", {{"Content-Encoding", "gzip"}}, Gzip(ReportOfSize(20 << 20)), 413},
        {"a chunked body past 1 MiB", {{"Transfer-Encoding", "chunked"}}, ReportOfSize(2 << 20), 413},
        {"a body that is not JSON", {}, "not json", 400},
        {"JSON that is not an object", {}, "[1]", 400},
        {"an object without the match's id", {}, R"({"player":{}})", 400},
    };
    for (const auto& request : refused) {
        const Outcome sent = Fetch(client, Request(HttpMethod::Put, url, request.headers, request.body));
        ASSERT_TRUE(sent.response) << request.name;
        EXPECT_EQ(sent.response->statusCode, request.status) << request.name;
        // With exceptions turned off, an answer that is not JSON becomes a discarded value and
        // fails the check below with the case's name, instead of ending the test with an
        // exception.
        const json answer = json::parse(sent.response->body, nullptr, false);
        EXPECT_TRUE(answer.is_object() && !answer.value("error", "").empty()) << request.name << ": " << answer;
    }

    const std::string report = ReportOfSize(1000);
    const Outcome small = Fetch(client, Request(HttpMethod::Put, url, {{"Content-Encoding", "gzip"}}, Gzip(report)));
    ASSERT_TRUE(small.response);
    EXPECT_EQ(small.response->statusCode, 200) << "a compressed report within the limit is taken";
    const Outcome listed = Fetch(client, Request(HttpMethod::Get, server.BaseUrl() + "/dev/matches"));
    ASSERT_TRUE(listed.response);
    const json matches = json::parse(listed.response->body);
    // Six refused requests went to the same server before this one, so a count of 1 shows that
    // none of them left a trace.
    ASSERT_EQ(matches.size(), 1u) << "only the valid report was stored";
    // The report is kept in its inflated form, the same text as before compression.
    EXPECT_EQ(matches[0]["body"], report);
}

TEST_F(DevServerTest, OneSigtermStopsTheServerWhileAClientIsStillSending)
{
    DevServerProcess server({}, trustedFolder);
    ASSERT_TRUE(server.IsRunning());
    SlowClient client(server.port());
    ASSERT_TRUE(client.IsConnected());
    // Gives the server time to accept the connection and start reading, so that the signal arrives
    // in the middle of a transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // An empty result means that the process did not end within the time given.
    const std::optional<int> status = server.Terminate(std::chrono::seconds(5));
    ASSERT_TRUE(status) << "the server was still running five seconds after SIGTERM";
    // The server has to leave by itself with code 0; being ended by the signal would make
    // WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
}
