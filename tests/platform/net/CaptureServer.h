// CaptureServer: a plain-HTTP server on 127.0.0.1 that keeps the raw bytes
// of each request it receives (request line, headers in the order they
// came, body) and answers every one with 201 and "hello".
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brindo::testing {

class CaptureServer {
public:
    CaptureServer();
    CaptureServer(const CaptureServer&) = delete;
    CaptureServer& operator=(const CaptureServer&) = delete;
    ~CaptureServer();

    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] std::vector<std::string> Requests();

private:
    void Serve();
    void ServeOne(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace brindo::testing
