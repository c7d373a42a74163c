// DevServer: the development backend's routes on an HTTPS server — the
// game's endpoints with their data/error envelopes, the development pages
// under /dev/, and the injected faults.
#pragma once

#include "DevServerOptions.h"
#include "MatchStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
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
    // Ends Run; requests held by --hang or --delay-ms end at once. Safe from any thread.
    void Stop();

private:
    void LoadData();
    void AddGameRoutes();
    void AddDevelopmentRoutes();
    // The handler, after the injected faults (which may answer instead).
    httplib::Server::Handler Guarded(httplib::Server::Handler handler);
    // True when a fault answered the request.
    bool InjectFaults(const httplib::Request& request, httplib::Response& response);
    void StoreMatchReport(const std::string& kind, const httplib::Request& request, httplib::Response& response);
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
    std::mutex _stopMutex;
    std::condition_variable _stopSignal;
    std::atomic<bool> _stopping = false;
};

} // namespace devserver
