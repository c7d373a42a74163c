#include "RequestBody.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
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

int ReceivedBytesIndex()
{
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// The count lives in the connection's own slot, as a number in place of a pointer.
std::size_t ReceivedBytes(const SSL* ssl)
{
    return reinterpret_cast<std::uintptr_t>(SSL_get_ex_data(ssl, ReceivedBytesIndex()));
}

void SetReceivedBytes(SSL* ssl, std::size_t count)
{
    SSL_set_ex_data(ssl, ReceivedBytesIndex(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(count)));
}

// Called by OpenSSL for every record header it reads (and for other protocol messages).
void CountRecord(int writing, int, int contentType, const void* data, std::size_t length, SSL* ssl, void*)
{
    if (writing != 0 || contentType != SSL3_RT_HEADER || length < 5) return;
    const auto* header = static_cast<const unsigned char*>(data);
    const std::size_t count = ReceivedBytes(ssl) + ((std::size_t{header[3]} << 8) | header[4]);
    SetReceivedBytes(ssl, count);
    if (count > MAX_BYTES_PER_REQUEST) ::shutdown(SSL_get_fd(ssl), SHUT_RDWR);
}

// Sends the end of the answer, then drops what the client still sends until it
// stops, closes its side, or the bounds are reached.
void DrainThenShutDown(int fd)
{
    ::shutdown(fd, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(MAX_DRAIN_MILLISECONDS);
    std::array<char, 16384> dropped{};
    for (std::size_t drained = 0; drained < MAX_DRAINED_BYTES;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t count = ::recv(fd, dropped.data(), dropped.size(), 0);
        if (count <= 0) break;
        drained += static_cast<std::size_t>(count);
    }
    ::shutdown(fd, SHUT_RD);
}

} // namespace

void LimitReceivedBytes(SSL_CTX* context) { SSL_CTX_set_msg_callback(context, CountRecord); }

void RenewReceiveBudget(const httplib::Request& request)
{
    // NOTE: only this connection's worker reads or writes its count.
    if (request.ssl != nullptr) SetReceivedBytes(const_cast<SSL*>(request.ssl), 0);
}

bool AnnouncesTooLongBody(const httplib::Request& request)
{
    return AnnouncedLength(request).value_or(0) > MAX_BODY_BYTES;
}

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
    if (tooLarge) {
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
    if (!AnnouncesTooLongBody(request)) return 100;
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
        [fd](bool) { DrainThenShutDown(fd); });
}

} // namespace devserver
