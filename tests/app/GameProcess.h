// GameProcess: the real program as a child process, headless, for tests
// that quit it, signal it and launch it again on the same data folder.
// Its standard output and error go to a file; a child still running when
// this is destroyed is killed and reaped.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brindo::testing {

class GameProcess {
public:
    // Variables to set (or, with an empty value, to remove) in the child's environment.
    using Environment = std::map<std::string, std::string>;

    GameProcess(const std::vector<std::string>& arguments, const Environment& environment,
                const std::filesystem::path& outputFile);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    [[nodiscard]] bool IsStarted() const { return _pid > 0; }
    void Signal(int signal) const;
    // The exit status, or 128 + the signal that ended it; none when it
    // still runs after the timeout.
    [[nodiscard]] std::optional<int> Wait(std::chrono::milliseconds timeout);
    // What it wrote to its standard output and error so far.
    [[nodiscard]] std::string Output() const;

    // Runs the program to its end (at most a minute); its exit status, or -1 when it hung.
    static int Run(const std::vector<std::string>& arguments, const Environment& environment,
                   const std::filesystem::path& outputFile);

private:
    pid_t _pid = -1;
    std::filesystem::path _outputFile;
};

} // namespace brindo::testing
