/*
 * Starts the program with posix_spawn, collects its output through a file and polls for its end.
 * The process id carries the state: positive while there is a child to signal or reap, -1 when the
 * start failed or the exit was already collected. After that, signalling, waiting and destruction
 * leave the system alone, so they cannot hit another process that was given the same number.
 */
#include "GameProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace brindo::testing {
namespace {

std::vector<std::string> ChildEnvironment(const GameProcess::Environment& changes)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // Changed variables are left out here and added below, so a name does not appear twice. An
        // empty value is skipped there too, which removes the variable.
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    return variables;
}

// The result borrows the strings' memory and ends with the null that spawn expects. The strings
// must outlive it and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const Environment& environment,
                         const std::filesystem::path& outputFile)
    : _outputFile(outputFile)
{
    std::vector<std::string> argv = {BRINDO_PROGRAM, "--headless"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChildEnvironment(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open, since it copies standard output as it is then. Both streams share one
    // file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The temporary pointer arrays live until the whole condition is evaluated, which covers the
    // call.
    if (::posix_spawn(&_pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(envp).data()) != 0) {
        _pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess()
{
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    // Reaps the killed child, which would otherwise stay as a zombie.
    int status = 0;
    ::waitpid(_pid, &status, 0);
}

void GameProcess::Signal(int signal) const
{
    if (_pid > 0) ::kill(_pid, signal);
}

std::optional<int> GameProcess::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (_pid > 0) {
        int status = 0;
        // Returns 0 at once while the child runs. It comes before the deadline check, so a zero
        // timeout still looks once.
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            _pid = -1;
            // A child ended by SIGKILL, signal 9, gives 137.
            return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        if (done < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::string GameProcess::Output() const
{
    std::ifstream file(_outputFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int GameProcess::Run(const std::vector<std::string>& arguments, const Environment& environment,
                     const std::filesystem::path& outputFile)
{
    GameProcess process(arguments, environment, outputFile);
    // -1 also covers a program that did not start. On a timeout the destructor then kills the
    // child.
    return process.Wait(std::chrono::minutes(1)).value_or(-1);
}

} // namespace brindo::testing
