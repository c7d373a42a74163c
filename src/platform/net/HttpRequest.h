// HttpRequest: one request as the transport sends it — method, address,
// headers in the order they are to be sent, and the body bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brindo {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;

    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // The whole address, "https://host:port/path?query"; only http and https are allowed.
    std::string url;
    // Sent in this order, after the transport's own (Host, Accept). A header
    // given here replaces the transport's header of the same name; names and
    // values must not contain line breaks.
    std::vector<HttpHeader> headers;
    // Sent unchanged by POST and PUT (an empty body is an empty POST or PUT); a GET has none.
    std::string body;
    // A lower answer size limit than the client's for this request; 0 for the client's.
    std::size_t maximumAnswerBytes = 0;
};

} // namespace brindo
