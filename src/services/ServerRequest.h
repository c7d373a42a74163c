// ServerRequest: how one backend request is sent and its answer read. The
// request is sent once (no retry); a transport error, an answer that is too
// large or that does not read as the endpoint's envelope is logged and
// gives no envelope, so callers take their failure path and never receive
// an exception for it. Answers are read on a worker thread, so even a large
// or hostile answer never holds up a frame.
#pragma once

#include "platform/core/Task.h"
#include "platform/json/Json.h"
#include "platform/net/HttpRequest.h"
#include "services/ResponseEnvelope.h"
#include "services/RunOffFrame.h"
#include "toolkit/Log.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brindo {

// How an answer with an HTTP error status (400 or higher) counts.
enum class ErrorStatusHandling {
    // Read like any other answer (its envelope may carry the error text).
    ReadAnswer,
    // A failure, whatever the body says.
    Failure,
};

class ServerRequest {
public:
    // Backend answers are a few kilobytes; a longer one is refused before it
    // is read, which also bounds the frame-side work of taking its result.
    static constexpr std::size_t MAXIMUM_ANSWER_BYTES = 256 * 1024;

    // The form encoding of POST bodies: a space becomes "%20"; control bytes,
    // bytes above 0x7E and the reserved characters become "%" and two
    // lower-case hex digits; every other byte stays as it is.
    [[nodiscard]] static std::string FormEncode(std::string_view body);

    [[nodiscard]] static HttpRequest Get(std::string url);
    // The body is form-encoded; an empty body stays empty.
    [[nodiscard]] static HttpRequest Post(std::string url, std::string_view body = {});
    // The JSON text is sent unchanged.
    [[nodiscard]] static HttpRequest Put(std::string url, std::string json);

    // Sends the request and reads the answer as Envelope; nothing when it
    // failed (logged under tag).
    template <typename Envelope>
    static Task<std::optional<Envelope>> SendAsync(HttpRequest request, std::string tag,
                                                   ErrorStatusHandling handling = ErrorStatusHandling::ReadAnswer)
    {
        // NOTE: tasks are named before they are awaited (GCC 12 and temporaries in co_await).
        Task<std::optional<std::string>> fetch = FetchAsync(std::move(request), tag, handling);
        std::optional<std::string> text = co_await std::move(fetch);
        if (!text) co_return std::nullopt;
        Task<std::optional<Envelope>> read = ReadAsync<Envelope>(std::move(*text), tag);
        co_return co_await std::move(read);
    }

    // Reads JSON text as T on a worker thread; nothing when it does not read (logged under tag).
    template <typename T>
    static Task<std::optional<T>> ReadAsync(std::string text, std::string tag)
    {
        std::function<JsonResult<T>()> work = [text = std::move(text)] { return Json::FromJson<T>(text); };
        Task<JsonResult<T>> running = RunOffFrameAsync<JsonResult<T>>(std::move(work));
        JsonResult<T> read = co_await std::move(running);
        if (!read) {
            Log::Warning(tag, "unreadable answer: " + read.error);
            co_return std::nullopt;
        }
        co_return std::move(*read.value);
    }

    // The envelope's data when it came without an error text; an error text
    // is logged as a warning under tag.
    template <typename Data>
    [[nodiscard]] static std::optional<Data> TakeData(std::optional<ResponseEnvelope<Data>> envelope,
                                                      std::string_view tag)
    {
        if (!envelope) return std::nullopt;
        if (envelope->HasError()) {
            Log::Warning(tag, envelope->error);
            return std::nullopt;
        }
        return std::move(envelope->data);
    }

private:
    // The answer's text, or nothing (logged) on a transport error, a refused status or a too-long answer.
    static Task<std::optional<std::string>> FetchAsync(HttpRequest request, std::string tag,
                                                       ErrorStatusHandling handling);
};

} // namespace brindo
