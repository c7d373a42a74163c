// HttpClient: HTTP and HTTPS requests as tasks on the frame loop. One
// client per engine hands every transfer to its own worker thread, which
// holds libcurl's multi handle and does the network's work (name look-ups,
// TLS handshakes, reading answers); once per frame, at the update phase,
// the client takes back the transfers that ended, and a request's task
// resumes at the update of the frame after that.
//
//     HttpRequest request{.method = HttpMethod::Put, .url = address, .headers = headers, .body = json};
//     HttpResponse response = co_await HttpClient::Current().Send(std::move(request), token);
//     if (response.IsTransportError()) Log::Info("Analytics", response.error);
//
// Create the client after its engine and destroy it before; requests still
// running then end as cancelled.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpSettings.h"

#include <cstddef>
#include <memory>

namespace brindo {

namespace detail {
class CurlWorker;
}

class HttpClient final : public FrameSystem {
public:
    explicit HttpClient(Engine& engine, HttpSettings settings = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    // The client created last that still lives (the current engine's).
    [[nodiscard]] static HttpClient& Current();
    [[nodiscard]] static bool HasCurrent();

    // Sends the request when the task starts. The task ends with the response
    // (a transport error is a response, never an exception), or with
    // OperationCanceledException when the token, the task's ambient stop
    // token or the client's end stops it; the transfer is then dropped.
    // NOTE: pass a named or moved request, not a braced temporary (GCC 12
    // may destroy braced temporaries inside co_await twice).
    [[nodiscard]] Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    [[nodiscard]] const HttpSettings& settings() const { return _settings; }
    // Requests whose transfer is running.
    [[nodiscard]] std::size_t ActiveCount() const;

    void OnFrame(FramePhase phase) override;

private:
    Engine& _engine;
    HttpSettings _settings;
    std::unique_ptr<detail::CurlWorker> _worker;
    HttpClient* _previous = nullptr;
};

} // namespace brindo
