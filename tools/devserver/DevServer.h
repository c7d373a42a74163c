// DevServer: the development backend's routes on an HTTPS server — the
// game's endpoints with their data/error envelopes, the development pages
// under /dev/, and the injected faults.
#pragma once

#include "DevServerOptions.h"
#include "MatchStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace devserver {

class DevServer {
public:
    explicit DevServer(DevServerOptions options);

    // Why the server cannot run (certificate, database, data files); empty when it can.
    [[nodiscard]] const std::string& Error() const { return _error; }
    // Binds 127.0.0.1 at the option's port (0: any free one); the port, or -1.
    int Bind();
    // Serves until Stop.
    void Run();
    // Stops taking connections and ends requests held by --hang or --delay-ms at
    // once; waits up to `grace` for the requests still running (a client still
    // sending its request holds one). True when Run has ended. Safe from any thread.
    bool Stop(std::chrono::milliseconds grace);

private:
    using BodyHandler =
        std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

    void LoadData();
    void AddGameRoutes();
    void AddDevelopmentRoutes();
    // The handler, after the injected faults (which may answer instead).
    httplib::Server::Handler Guarded(httplib::Server::Handler handler);
    // A POST or PUT route whose body is read with the limit, then the faults, then the handler.
    void AddBodyRoute(const std::string& method, const std::string& path, BodyHandler handler);
    // Answers the requests whose body no route reads, and those that announce
    // a body past the limit, before reading any of it.
    httplib::Server::HandlerResponse RefuseUnreadBody(const httplib::Request& request,
                                                      httplib::Response& response) const;
    // True when a fault answered the request.
    bool InjectFaults(const httplib::Request& request, httplib::Response& response);
    // Stores the report once it is valid JSON with its match's id; 400 otherwise.
    void StoreMatchReport(const std::string& kind, const httplib::Request& request, const std::string& body,
                          httplib::Response& response);
    // Waits up to `ms` milliseconds (forever when negative); false when the server stops first.
    bool WaitUnlessStopping(int ms);

    DevServerOptions _options;
    std::string _error;
    httplib::SSLServer _server;
    MatchStore _matches;
    nlohmann::ordered_json _remoteConfig;
    nlohmann::ordered_json _campaign;
    nlohmann::ordered_json _versions;
    std::map<std::string, std::string> _icons;
    // "<method> <path>" of the routes that read a body.
    std::set<std::string> _bodyRoutes;
    std::mutex _stopMutex;
    std::condition_variable _stopSignal;
    std::atomic<bool> _stopping = false;
    bool _stopped = false;
};

} // namespace devserver
