/*
 * Runs a small HTTP server on its own thread and records what clients send, byte for byte. The
 * constructor opens a loopback socket and starts the thread, which accepts one connection at a
 * time, reads a full request, stores it and sends a fixed answer. The list of requests is shared
 * with the test's thread and guarded by a mutex; the destructor raises a flag and waits for the
 * thread before closing the socket.
 */
#include "CaptureServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <strings.h>

namespace brindo::testing {
namespace {

// The Content-Length of a request head, 0 when it has none.
std::size_t ContentLength(const std::string& head)
{
    // The leading line break ties the match to the start of a header line. For
    // "\r\nContent-Length: 21" strtoul skips the space, stops at the line's end and gives 21.
    const std::string name = "\r\ncontent-length:";
    for (std::size_t at = 0; (at = head.find("\r\n", at)) != std::string::npos; at += 2) {
        if (::strncasecmp(head.c_str() + at, name.c_str(), name.size()) == 0) {
            return std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
        }
    }
    return 0;
}

} // namespace

CaptureServer::CaptureServer()
{
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one; getsockname reads it back for BaseUrl.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 8);
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last, because Serve uses the listening socket at once.
    _thread = std::thread([this] { Serve(); });
}

CaptureServer::~CaptureServer()
{
    _stopping = true;
    // The thread must have ended before the listener is closed, or it could still poll a closed
    // descriptor.
    _thread.join();
    ::close(_listener);
}

std::string CaptureServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

std::vector<std::string> CaptureServer::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void CaptureServer::Serve()
{
    while (!_stopping) {
        pollfd ready{.fd = _listener, .events = POLLIN, .revents = 0};
        // Waits at most 20 ms, so an idle server soon notices _stopping.
        if (::poll(&ready, 1, 20) <= 0) continue;
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        ServeOne(connection);
        ::close(connection);
    }
}

void CaptureServer::ServeOne(int connection)
{
    std::string request;
    std::size_t headEnd = std::string::npos;
    char buffer[4096];
    while (true) {
        if (headEnd == std::string::npos) headEnd = request.find("\r\n\r\n");
        // The 4 is the blank line after the head: a head of 100 bytes with a Content-Length of 21
        // is complete at 125 bytes.
        if (headEnd != std::string::npos && request.size() >= headEnd + 4 + ContentLength(request.substr(0, headEnd)))
            break;
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        // A connection that closes or fails before its request is complete is not recorded.
        if (count <= 0) return;
        request.append(buffer, static_cast<std::size_t>(count));
    }
    {
        // Stored before the answer goes out, so a client that has its answer can count on
        // Requests() holding the request.
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
    }
    const std::string answer = "HTTP/1.1 201 Created\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
    ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

} // namespace brindo::testing
