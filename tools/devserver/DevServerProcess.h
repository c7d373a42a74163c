// DevServerProcess: starts brindo-devserver as a child process on a free
// port, for tests and measurements, and stops it when destroyed.
//
//     const std::string folder = DevServerProcess::MakeCertificate("/tmp/certs");
//     DevServerProcess server({"--hang"}, folder);
//     if (server.IsRunning()) Fetch(server.BaseUrl() + "/api/info/servertime");
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace devserver {

class DevServerProcess {
public:
    // Makes (once) a certificate pair for localhost and 127.0.0.1 in the
    // folder with make-cert; the folder, or empty when that failed.
    static std::string MakeCertificate(const std::string& folder);
    // The certificate file of a folder made by MakeCertificate (the file a client trusts).
    static std::string CertificateFile(const std::string& folder);

    // Starts the server with the certificate of the folder, an in-memory
    // database, no request log, and these further arguments; waits until it
    // listens (at most ten seconds).
    DevServerProcess(const std::vector<std::string>& arguments, const std::string& certificateFolder);
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;
    // Stops the server (SIGTERM, then SIGKILL after two seconds) and reaps it.
    ~DevServerProcess();

    // Sends one SIGTERM and waits up to `limit`: the exit status, or nothing
    // when the server is still running (the destructor then kills it).
    std::optional<int> Terminate(std::chrono::milliseconds limit);

    [[nodiscard]] bool IsRunning() const { return _port > 0; }
    [[nodiscard]] int port() const { return _port; }
    // "https://127.0.0.1:<port>"
    [[nodiscard]] std::string BaseUrl() const;

private:
    bool Spawn(const std::vector<std::string>& arguments, int outputFd);
    int ReadPort(int fd);

    pid_t _pid = -1;
    int _port = -1;
};

} // namespace devserver
