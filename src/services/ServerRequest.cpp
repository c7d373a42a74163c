// Sending one backend request, and the form encoding of POST bodies.
#include "services/ServerRequest.h"

#include "platform/net/HttpClient.h"

#include <set>
#include <string_view>
#include <utility>

namespace brindo {
namespace {

bool IsEscaped(unsigned char byte)
{
    static constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    return byte < 0x20 || byte > 0x7E || RESERVED.find(static_cast<char>(byte)) != std::string_view::npos;
}

// The tags and addresses whose failure was said since their last answer: a
// backend that stays unreachable is said once at the information level, not
// at every request (curl's texts differ from try to try, in their timings).
std::set<std::pair<std::string, std::string>>& SaidFailures()
{
    static std::set<std::pair<std::string, std::string>> failures;
    return failures;
}

void LogFailure(const std::string& tag, const std::string& url, const std::string& failure)
{
    if (SaidFailures().insert({tag, url}).second) {
        Log::Info(tag, failure);
    } else {
        Log::Debug(tag, failure + " (again)");
    }
}

} // namespace

std::string ServerRequest::FormEncode(std::string_view body)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(body.size());
    for (const char character : body) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == ' ') {
            encoded += "%20";
        } else if (IsEscaped(byte)) {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        } else {
            encoded += character;
        }
    }
    return encoded;
}

HttpRequest ServerRequest::Get(std::string url)
{
    return {.method = HttpMethod::Get, .url = std::move(url), .headers = {}, .body = {}};
}

HttpRequest ServerRequest::Post(std::string url, std::string_view body)
{
    return {.method = HttpMethod::Post, .url = std::move(url), .headers = {}, .body = FormEncode(body)};
}

HttpRequest ServerRequest::Put(std::string url, std::string json)
{
    return {.method = HttpMethod::Put, .url = std::move(url), .headers = {}, .body = std::move(json)};
}

Task<std::optional<std::string>> ServerRequest::FetchAsync(HttpRequest request, std::string tag,
                                                           ErrorStatusHandling handling)
{
    if (!HttpClient::HasCurrent()) {
        Log::Info(tag, "no HTTP client is running");
        co_return std::nullopt;
    }
    request.maximumAnswerBytes = MAXIMUM_ANSWER_BYTES;
    const std::string url = request.url;
    HttpResponse response = co_await HttpClient::Current().Send(std::move(request));
    if (response.IsTransportError()) {
        LogFailure(tag, url, "no answer from " + url + ": " + response.error);
        co_return std::nullopt;
    }
    if (handling == ErrorStatusHandling::Failure && response.IsHttpError()) {
        LogFailure(tag, url, "HTTP error " + std::to_string(response.statusCode) + " from " + url);
        co_return std::nullopt;
    }
    SaidFailures().erase({tag, url});
    co_return std::move(response.body);
}

} // namespace brindo
