#include "DevServer.h"

#include "IconPainter.h"
#include "RequestBody.h"

#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace devserver {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* HOST = "127.0.0.1";
constexpr const char* APP_LISTS[] = {"videoApps", "mainApps", "skillzApps", "storeApps"};

std::optional<json> ReadJsonFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file) return std::nullopt;
    json value = json::parse(file, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

void SendEnvelope(httplib::Response& response, const json& data, const std::string& error = "", int status = 200)
{
    response.status = status;
    response.set_content(Dump(json{{"data", data}, {"error", error}}), "application/json");
}

// Replaces every "{base}" in the strings of a JSON value.
json WithBase(json value, const std::string& base)
{
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        const std::string placeholder = "{base}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + base.size())) {
            text.replace(at, placeholder.size(), base);
        }
        return text;
    }
    // NOTE: only arrays and objects: a range-for over a scalar visits the scalar itself.
    if (value.is_structured()) {
        for (auto& item : value) item = WithBase(std::move(item), base);
    }
    return value;
}

// The text with its control characters escaped (as in a JSON string), for the request log.
std::string OneLine(const std::string& text)
{
    const std::string quoted = Dump(json(text));
    return quoted.substr(1, quoted.size() - 2);
}

std::string EscapeHtml(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The report's cp-* headers (the server sees names in alphabetical order).
json PlatformHeaders(const httplib::Request& request)
{
    json headers = json::object();
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("cp-") || name.starts_with("Cp-") || name.starts_with("CP-")) headers[name] = value;
    }
    return headers;
}

std::string StatusText(int status)
{
    static const std::map<int, std::string> texts = {
        {400, "Bad Request"}, {401, "Unauthorized"},          {403, "Forbidden"},   {404, "Not Found"},
        {405, "Method Not Allowed"}, {408, "Request Timeout"}, {429, "Too Many Requests"},
        {500, "Internal Server Error"}, {502, "Bad Gateway"},   {503, "Service Unavailable"},
        {504, "Gateway Timeout"}};
    auto text = texts.find(status);
    return text != texts.end() ? text->second : "Status " + std::to_string(status);
}

// Why a match report is refused, or nothing when it is one: a JSON object with the match's id.
std::optional<std::string> ReportProblem(const std::string& body)
{
    const json report = json::parse(body, nullptr, false);
    if (report.is_discarded()) return "the report is not JSON";
    if (!report.is_object()) return "the report is not a JSON object";
    if (!report.contains("matchID") || !report["matchID"].is_number_unsigned()) {
        return "the report has no matchID (an unsigned integer)";
    }
    return std::nullopt;
}

std::string BodyRefusal(int status)
{
    return status == 413 ? "the body is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes"
                         : "the body could not be read";
}

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

DevServer::DevServer(DevServerOptions options)
    : _options(std::move(options)), _server(_options.certPath.c_str(), _options.keyPath.c_str()),
      _matches(_options.databasePath)
{
    if (!_server.is_valid()) {
        _error = "cannot use the certificate " + _options.certPath + " with the key " + _options.keyPath;
        return;
    }
    if (!_matches.IsOpen()) {
        _error = "cannot open the database " + _options.databasePath + ": " + _matches.Error();
        return;
    }
    LoadData();
    if (!_error.empty()) return;
    AddGameRoutes();
    AddDevelopmentRoutes();
    // Answers without a body of their own (unknown paths) get their status text.
    const httplib::Server::HandlerWithResponse plainError = [](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        response.set_content(StatusText(response.status), "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    };
    _server.set_error_handler(plainError);
    _server.set_payload_max_length(MAX_BODY_BYTES);
    LimitReceivedBytes(_server.ssl_context());
    _server.set_expect_100_continue_handler(AnswerExpectContinue);
    _server.set_post_routing_handler(ShutDownWhenClosing);
    _server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return RefuseUnreadBody(request, response);
    });
    // Idle kept-alive connections hold a worker, and stopping waits for them: keep that short.
    _server.set_keep_alive_timeout(1);
    // A client's requests in a row share one connection (and one TLS handshake), not one per five.
    _server.set_keep_alive_max_count(1000);
    // Headers and body go out as separate writes; without this each answer waits on a delayed ACK.
    _server.set_tcp_nodelay(true);
    if (!_options.quiet) {
        _server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            // A line that is no request (such as what follows a refused body) has no method.
            const std::string what =
                request.method.empty() ? "(unreadable request)" : request.method + ' ' + OneLine(request.path);
            std::cerr << what << ' ' << response.status << std::endl;
        });
    }
}

void DevServer::LoadData()
{
    const std::filesystem::path folder = _options.dataDirectory;
    auto remoteConfig = ReadJsonFile(folder / "remote_config.json");
    auto campaign = ReadJsonFile(folder / "campaign.json");
    auto versions = _options.versions.empty() ? ReadJsonFile(folder / "versions.json") : json(_options.versions);
    if (!remoteConfig || !campaign || !versions || !versions->is_array()) {
        _error = "the data folder " + folder.string() +
                 " needs valid remote_config.json, campaign.json and versions.json (an array)";
        return;
    }
    _remoteConfig = std::move(*remoteConfig);
    _campaign = std::move(*campaign);
    _versions = std::move(*versions);
    for (const char* list : APP_LISTS) {
        for (const json& app : _campaign.value(list, json::array())) {
            const std::string bundleId = app.value("bundleID", "");
            if (!bundleId.empty() && !_icons.contains(bundleId)) _icons[bundleId] = IconPainter::Paint(bundleId);
        }
    }
}

httplib::Server::Handler DevServer::Guarded(httplib::Server::Handler handler)
{
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        if (!InjectFaults(request, response)) handler(request, response);
    };
}

void DevServer::AddBodyRoute(const std::string& method, const std::string& path, BodyHandler handler)
{
    _bodyRoutes.insert(method + ' ' + path);
    const httplib::Server::HandlerWithContentReader reading =
        [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& reader) {
            const std::optional<std::string> body = ReadBody(response, reader);
            if (!body) {
                SendEnvelope(response, nullptr, BodyRefusal(response.status), response.status);
            } else if (!InjectFaults(request, response)) {
                handler(request, *body, response);
            }
        };
    if (method == "PUT") {
        _server.Put(path, reading);
    } else {
        _server.Post(path, reading);
    }
}

httplib::Server::HandlerResponse DevServer::RefuseUnreadBody(const httplib::Request& request,
                                                             httplib::Response& response) const
{
    RenewReceiveBudget(request);
    if (AnnouncesTooLongBody(request)) {
        SendEnvelope(response, nullptr, BodyRefusal(413), 413);
        CloseAfterAnswer(response);
        return httplib::Server::HandlerResponse::Handled;
    }
    if (_bodyRoutes.contains(request.method + ' ' + request.path)) return httplib::Server::HandlerResponse::Unhandled;
    const bool reading = request.method == "GET" || request.method == "HEAD";
    if (reading && !CarriesBody(request)) return httplib::Server::HandlerResponse::Unhandled;
    const bool sending = request.method == "POST" || request.method == "PUT";
    response.status = sending ? 404 : reading ? 400 : 405;
    CloseAfterAnswer(response);
    return httplib::Server::HandlerResponse::Handled;
}

void DevServer::AddGameRoutes()
{
    _server.Get("/api/info/servertime", Guarded([this](const httplib::Request&, httplib::Response& response) {
        SendEnvelope(response, {{"ts", std::to_string(NowMs() + _options.clockOffsetMs)}});
    }));
    AddBodyRoute("POST", "/api/app/remote_config",
                 [this](const httplib::Request&, const std::string&, httplib::Response& response) {
                     SendEnvelope(response, Dump(_remoteConfig));
                 });
    for (const char* kind : {"begin", "end"}) {
        AddBodyRoute("PUT", std::string("/api/skillz/match/") + kind,
                     [this, kind](const httplib::Request& request, const std::string& body,
                                  httplib::Response& response) { StoreMatchReport(kind, request, body, response); });
    }
    AddBodyRoute("POST", "/api/v2/app/versioncheck",
                 [this](const httplib::Request&, const std::string&, httplib::Response& response) {
                     SendEnvelope(response, _versions);
                 });
    AddBodyRoute("POST", "/api/campaign/current",
                 [this](const httplib::Request& request, const std::string&, httplib::Response& response) {
                     SendEnvelope(response, WithBase(_campaign, "https://" + request.get_header_value("Host")));
                 });
    _server.Get("/CP/Gateway", Guarded([this](const httplib::Request& request, httplib::Response& response) {
        const std::string bundleId = request.get_param_value("bundleID");
        std::string title = bundleId;
        for (const char* list : APP_LISTS) {
            for (const json& app : _campaign.value(list, json::array())) {
                if (app.value("bundleID", "") == bundleId) title = app.value("name", bundleId);
            }
        }
        response.set_content("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(title) +
                                 "</title></head>\n<body><h1>" + EscapeHtml(title) + "</h1><p>bundleID: " +
                                 EscapeHtml(bundleId) + "</p></body></html>\n",
                             "text/html; charset=utf-8");
    }));
}

void DevServer::AddDevelopmentRoutes()
{
    _server.Get("/dev/matches", Guarded([this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_matches.List().dump(2, ' ', false, json::error_handler_t::replace) + "\n",
                             "application/json");
    }));
    _server.Get(R"(/dev/icons/(.+)\.png)",
                Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    auto icon = _icons.find(request.matches[1]);
                    if (icon == _icons.end()) {
                        response.status = 404;
                        return;
                    }
                    response.set_content(icon->second, "image/png");
                }));
    _server.Get(R"(/dev/videos/([A-Za-z0-9._-]+\.mp4))",
                Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const std::string name = request.matches[1];
                    std::ifstream video(std::filesystem::path(_options.dataDirectory) / "videos" / name, std::ios::binary);
                    if (!video && !_options.videosDirectory.empty()) {
                        video.open(std::filesystem::path(_options.videosDirectory) / name, std::ios::binary);
                    }
                    if (!video) {
                        response.status = 404;
                        return;
                    }
                    std::ostringstream bytes;
                    bytes << video.rdbuf();
                    response.set_content(bytes.str(), "video/mp4");
                }));
}

void DevServer::StoreMatchReport(const std::string& kind, const httplib::Request& request, const std::string& body,
                                 httplib::Response& response)
{
    if (const std::optional<std::string> problem = ReportProblem(body)) {
        SendEnvelope(response, nullptr, *problem, 400);
    } else if (!_matches.Add(kind, PlatformHeaders(request), body)) {
        SendEnvelope(response, nullptr, "the report could not be stored", 500);
    } else {
        SendEnvelope(response, "ok");
    }
}

bool DevServer::InjectFaults(const httplib::Request& request, httplib::Response& response)
{
    const FailureInjection& failure = _options.failure;
    if (!failure.AppliesTo(request.path)) return false;
    if ((failure.hang && !WaitUnlessStopping(-1)) || failure.dropConnection ||
        (failure.delayMs > 0 && !WaitUnlessStopping(failure.delayMs))) {
        // NOTE: shutdown, not close: the server still owns the socket and closes it itself.
        ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        response.status = 503;
        return true;
    }
    if (!failure.status) return false;
    if (failure.plainBody) {
        response.status = *failure.status;
        response.set_content(StatusText(*failure.status), "text/plain");
    } else {
        SendEnvelope(response, nullptr, failure.errorText, *failure.status);
    }
    return true;
}

bool DevServer::WaitUnlessStopping(int ms)
{
    std::unique_lock lock(_stopMutex);
    const auto stopping = [this] { return _stopping.load(); };
    if (ms < 0) {
        _stopSignal.wait(lock, stopping);
        return false;
    }
    return !_stopSignal.wait_for(lock, std::chrono::milliseconds(ms), stopping);
}

int DevServer::Bind()
{
    if (_options.port == 0) return _server.bind_to_any_port(HOST);
    return _server.bind_to_port(HOST, _options.port) ? _options.port : -1;
}

void DevServer::Run()
{
    _server.listen_after_bind();
    {
        std::lock_guard lock(_stopMutex);
        _stopped = true;
    }
    _stopSignal.notify_all();
}

bool DevServer::Stop(std::chrono::milliseconds grace)
{
    std::unique_lock lock(_stopMutex);
    _stopping = true;
    _stopSignal.notify_all();
    // NOTE: the server ignores a stop that comes before it listens, so ask again until Run has ended.
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (!_stopped && std::chrono::steady_clock::now() < deadline) {
        _server.stop();
        _stopSignal.wait_for(lock, std::chrono::milliseconds(10), [this] { return _stopped; });
    }
    return _stopped;
}

} // namespace devserver
