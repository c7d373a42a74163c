// AnswerServer: a small HTTPS server on 127.0.0.1 that answers every request
// with the answer it was last given (however broken), and keeps what it
// received. For tests and measurements of how the client takes answers the
// development backend never sends.
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brindo::testing {

class AnswerServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    struct Received {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    // Serves with the certificate pair of a folder made by the development server's make-cert.
    explicit AnswerServer(const std::string& certificateFolder);
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;
    ~AnswerServer();

    // "https://127.0.0.1:<port>"; empty when the server could not start.
    [[nodiscard]] const std::string& BaseUrl() const { return _baseUrl; }
    void SetAnswer(Answer answer);
    [[nodiscard]] std::vector<Received> Requests() const;

private:
    httplib::SSLServer _server;
    std::string _baseUrl;
    std::thread _thread;
    mutable std::mutex _mutex;
    Answer _answer;
    std::vector<Received> _received;
};

} // namespace brindo::testing
