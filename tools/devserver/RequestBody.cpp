#include "RequestBody.h"

#include <sys/socket.h>

#include <charconv>
#include <limits>
#include <memory>

namespace devserver {
namespace {

std::optional<unsigned long long> AnnouncedLength(const httplib::Request& request)
{
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    unsigned long long length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // An unreadable length counts as too long.
    if (error != std::errc() || end != text.data() + text.size()) return std::numeric_limits<unsigned long long>::max();
    return length;
}

} // namespace

std::optional<std::string> ReadBody(httplib::Response& response, const httplib::ContentReader& reader)
{
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        if (length > MAX_BODY_BYTES - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (read) return body;
    if (tooLarge || response.status == 413) {
        response.status = 413;
    } else if (response.status < 400) {
        response.status = 400;
    }
    CloseAfterAnswer(response);
    return std::nullopt;
}

bool CarriesBody(const httplib::Request& request)
{
    return request.has_header("Transfer-Encoding") || AnnouncedLength(request).value_or(0) > 0;
}

int AnswerExpectContinue(const httplib::Request& request, httplib::Response& response)
{
    if (AnnouncedLength(request).value_or(0) <= MAX_BODY_BYTES) return 100;
    response.status = 413;
    CloseAfterAnswer(response);
    return 413;
}

void CloseAfterAnswer(httplib::Response& response) { response.set_header("Connection", "close"); }

void ShutDownWhenClosing(const httplib::Request& request, httplib::Response& response)
{
    if (request.ssl == nullptr || response.get_header_value("Connection") != "close" || response.body.empty()) return;
    // NOTE: the server keeps reading a connection after an answer marked "close";
    // the body goes out through a provider, whose releaser runs once the answer is written.
    auto body = std::make_shared<std::string>(std::move(response.body));
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    const int fd = SSL_get_fd(request.ssl);
    response.set_content_provider(
        body->size(), type,
        [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(body->data() + offset, length);
        },
        [fd](bool) { ::shutdown(fd, SHUT_RDWR); });
}

} // namespace devserver
