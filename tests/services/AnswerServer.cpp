// The answering test server.
#include "AnswerServer.h"

namespace brindo::testing {

AnswerServer::AnswerServer(const std::string& certificateFolder)
    : _server((certificateFolder + "/dev-cert.pem").c_str(), (certificateFolder + "/dev-key.pem").c_str())
{
    // Runs on the server's own threads while a test calls SetAnswer or Requests, so the one mutex
    // guards both the answer and the record.
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(_mutex);
        _received.push_back({request.method, request.path, {request.headers.begin(), request.headers.end()},
                             request.body});
        response.status = _answer.status;
        response.set_content(_answer.body, _answer.contentType.c_str());
    };
    _server.Get(".*", answer);
    _server.Post(".*", answer);
    _server.Put(".*", answer);
    // An unusable certificate pair or a failed bind ends the constructor early: _baseUrl stays
    // empty and no thread starts, which is why the destructor asks joinable first.
    if (!_server.is_valid()) return;
    const int port = _server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return;
    _baseUrl = "https://127.0.0.1:" + std::to_string(port);
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

AnswerServer::~AnswerServer()
{
    _server.stop();
    // The join has to follow stop, since listen_after_bind returns only once the server is
    // stopped.
    if (_thread.joinable()) _thread.join();
}

void AnswerServer::SetAnswer(Answer answer)
{
    std::lock_guard lock(_mutex);
    _answer = std::move(answer);
}

std::vector<AnswerServer::Received> AnswerServer::Requests() const
{
    std::lock_guard lock(_mutex);
    return _received;
}

} // namespace brindo::testing
