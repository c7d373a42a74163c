// HttpResponse: what came back for one request — either an HTTP answer
// (status and the whole body) or the transport's text saying why none came.
#pragma once

#include <string>

namespace brindo {

struct HttpResponse {
    // The answer's status; 0 when no whole answer came (a transport error).
    long statusCode = 0;
    // The whole answer body; empty on a transport error.
    std::string body;
    // Why no answer came (connection refused, name not resolved, connection
    // dropped, time-out, "answer too large", certificate not trusted); empty
    // when an answer came, whatever its status.
    std::string error;

    [[nodiscard]] bool IsTransportError() const { return !error.empty(); }
    [[nodiscard]] bool IsHttpError() const { return !IsTransportError() && statusCode >= 400; }
};

} // namespace brindo
