/*
 * Runs the server binary as a child process and learns its port from what it prints. The
 * constructor asks for port 0, spawns the child with its standard output on a pipe and reads the
 * ready line from the other end. A _pid above zero means a child still has to be reaped; a _port
 * above zero means it reported its port. The two are kept apart, so the destructor also stops a
 * child that never became ready.
 */
#include "devserver/DevServerProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace devserver {
namespace {

constexpr const char* READY_LINE = "brindo-devserver listening on https://127.0.0.1:";

// The process's wait status once it has ended within the limit.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // waitpid has no time limit of its own, so it is polled; 0 means the child still runs.
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

} // namespace

std::string DevServerProcess::MakeCertificate(const std::string& folder)
{
    const std::string command = std::string("'") + BRINDO_MAKE_CERT_PATH + "' '" + folder + "'";
    return std::system(command.c_str()) == 0 ? folder : std::string();
}

std::string DevServerProcess::CertificateFile(const std::string& folder) { return folder + "/dev-cert.pem"; }

DevServerProcess::DevServerProcess(const std::vector<std::string>& arguments, const std::string& certificateFolder)
{
    int output[2];
    // Close-on-exec keeps both pipe ends out of the child, except for the copy Spawn puts on its
    // standard output.
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    std::vector<std::string> all = {BRINDO_DEVSERVER_PATH,     "--port", "0",       "--quiet", "--cert",
                                    CertificateFile(certificateFolder), "--key",  certificateFolder + "/dev-key.pem"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const bool spawned = Spawn(all, output[1]);
    ::close(output[1]);
    // The parent's write end has to be closed by now: otherwise a child that dies early gives no
    // end of file, and ReadPort waits its full ten seconds.
    if (spawned) _port = ReadPort(output[0]);
    ::close(output[0]);
}

bool DevServerProcess::Spawn(const std::vector<std::string>& arguments, int outputFd)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    const int failed = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn leaves the pid unspecified, and the destructor must not signal a stray
    // number.
    if (failed != 0) _pid = -1;
    return failed == 0;
}

int DevServerProcess::ReadPort(int fd)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Short waits of 100 ms let the loop check its deadline while the child is silent.
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[128];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0) break;
        line.append(buffer, static_cast<std::size_t>(count));
    }
    if (!line.starts_with(READY_LINE)) return -1;
    // A line ending in ":40123" gives 40123, as atoi stops at the newline.
    return std::atoi(line.c_str() + std::char_traits<char>::length(READY_LINE));
}

std::optional<int> DevServerProcess::Terminate(std::chrono::milliseconds limit)
{
    if (_pid <= 0) return std::nullopt;
    ::kill(_pid, SIGTERM);
    const std::optional<int> status = WaitForExit(_pid, limit);
    // A reaped pid can be given to another process, so it is forgotten at once.
    if (status) _pid = -1;
    return status;
}

DevServerProcess::~DevServerProcess()
{
    if (_pid <= 0 || Terminate(std::chrono::seconds(2))) return;
    ::kill(_pid, SIGKILL);
    WaitForExit(_pid, std::chrono::seconds(2));
}

std::string DevServerProcess::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }

} // namespace devserver
