// Application facts, folders, settings read by the frame loop, the browser
// launcher and the network reachability probe.
#include "platform/device/Application.h"

#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef BRINDO_VERSION
#define BRINDO_VERSION "0.0.0"
#endif

namespace brindo {
namespace {

namespace fs = std::filesystem;

struct Settings {
    std::string urlLauncher = "xdg-open";
    std::string networkInterfaces = "/sys/class/net";
    int targetFrameRate = -1;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

// The local static is built on first use, so code that runs during static initialisation can call
// the setters in any order.
Settings& TheSettings()
{
    static Settings settings;
    return settings;
}

struct Folders {
    std::string data;
    std::string cache;
};

// Empty until SetDataDirectory fills it; from then on both folder getters use it in place of the
// XDG folders.
std::optional<Folders>& Override()
{
    static std::optional<Folders> folders;
    return folders;
}

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/x gives /x/brindo; without it,
// HOME=/home/u and the fallback ".local/share" give /home/u/.local/share/brindo. Without HOME the
// system's temporary folder takes its place.
std::string XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        return (std::filesystem::path(value) / "brindo").string();
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr ? home : std::filesystem::temp_directory_path().string();
    return (base / fallback / "brindo").string();
}

// Hands back the reference it was given, so callers must pass a string that outlives the call. A
// failure to create the folder is dropped here; PersistentDataProblem is the call that reports it.
const std::string& Ensure(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

// The program's path: as given when it names a path, else found on PATH.
std::optional<std::string> FindProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    // With "/a:/b" the first entry runs from 0 to 2 and the second from 3 to 5, then start becomes
    // 6 and the loop ends. The <= lets an empty last entry be tried too; an empty entry leaves the
    // bare name, which is looked for in the current folder.
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// Starts the program detached (its parent exits at once and is reaped here,
// so no zombie is left). Returns 0, or the errno of the failed fork or exec,
// which the grandchild reports through a pipe that exec closes.
int LaunchDetached(const std::string& program, const std::string& argument)
{
    // execv wants a list of mutable pointers that ends in null, though it leaves the strings
    // alone. The list is built before the fork so that the child need not allocate: another thread
    // could have held the heap's lock at the moment of the fork.
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    int report[2];
    // O_CLOEXEC makes a successful exec close the write end. Without it the read below would wait
    // for as long as the launched program runs.
    if (::pipe2(report, O_CLOEXEC) != 0) return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        // Kept first, because the close calls may overwrite errno.
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    // Both forked processes leave through _exit, which skips the exit handlers and the stdio
    // buffers copied from this process; exit would run and flush them a second time.
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(arguments[0], arguments.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    // A signal can interrupt the wait; giving up then would leave the child unreaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The read gives 0 bytes once no write end is open, which is why this process closed its own
    // above. A whole int means that the fork or exec failed; end of file means that the program
    // started.
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// A file that is missing or empty gives an empty word, so an interface without a readable state
// does not count as up.
std::string ReadWord(const fs::path& file)
{
    std::ifstream stream(file);
    std::string word;
    stream >> word;
    return word;
}

// The name test spares a file read in the usual case; the type catches a loopback device that has
// another name.
bool IsLoopback(const fs::path& interface)
{
    // 772 is the kernel's hardware type of a loopback device (ARPHRD_LOOPBACK).
    return interface.filename() == "lo" || ReadWord(interface / "type") == "772";
}

} // namespace

const std::string& Application::Identifier()
{
    static const std::string identifier = "com.dworla.skillz.brindo";
    return identifier;
}

const std::string& Application::Version()
{
    static const std::string version = BRINDO_VERSION;
    return version;
}

const std::string& Application::PersistentDataPath()
{
    // The environment is read once, on the first call, while the override is looked up on each
    // call, so SetDataDirectory still takes effect after the folder has been used.
    static const std::string standard = XdgFolder("XDG_DATA_HOME", ".local/share");
    return Ensure(Override() ? Override()->data : standard);
}

const std::string& Application::TemporaryCachePath()
{
    static const std::string standard = XdgFolder("XDG_CACHE_HOME", ".cache");
    return Ensure(Override() ? Override()->cache : standard);
}

void Application::SetDataDirectory(const std::string& directory)
{
    Override() = Folders{directory, (std::filesystem::path(directory) / "cache").string()};
}

std::string Application::PersistentDataProblem()
{
    const fs::path folder = PersistentDataPath();
    std::error_code error;
    // Tested before the creation below so that a plain file in the folder's place gets its own
    // message.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return "it is a file, not a folder";
    // PersistentDataPath has already tried this but dropped the error; the second try brings it
    // back for the message. A folder that exists already is no error.
    fs::create_directories(folder, error);
    if (error) return "it cannot be made (" + error.message() + ")";
    const fs::path probe = folder / ".brindo-write-check";
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return std::string("no file can be written in it (") + std::strerror(errno) + ")";
    // A write may only reach the kernel's cache; fsync makes a disk that cannot take the data fail
    // here, not later.
    const bool written = ::write(descriptor, "ok", 2) == 2 && ::fsync(descriptor) == 0;
    // Taken before close and unlink, which may change errno.
    const int failure = errno;
    ::close(descriptor);
    ::unlink(probe.c_str());
    if (!written) return std::string("no file can be written in it (") + std::strerror(failure) + ")";
    return {};
}

bool Application::OpenURL(const std::string& address)
{
    const std::string& launcher = TheSettings().urlLauncher;
    const std::optional<std::string> program = FindProgram(launcher);
    if (!program) {
        Debug::LogError("OpenURL: " + launcher + " was not found; cannot open " + address);
        return false;
    }
    if (const int error = LaunchDetached(*program, address); error != 0) {
        Debug::LogError("OpenURL: cannot start " + *program + ": " + std::strerror(error));
        return false;
    }
    return true;
}

void Application::SetUrlLauncher(const std::string& program) { TheSettings().urlLauncher = program; }

int Application::TargetFrameRate() { return TheSettings().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { TheSettings().targetFrameRate = framesPerSecond; }

SleepTimeout Application::ScreenSleepTimeout() { return TheSettings().sleepTimeout; }

void Application::SetScreenSleepTimeout(SleepTimeout timeout) { TheSettings().sleepTimeout = timeout; }

void Application::Quit()
{
    assert(Engine::HasCurrent() && "Application::Quit needs a running engine");
    Engine::Current().Quit();
}

NetworkReachability Application::InternetReachability()
{
    std::error_code error;
    // The error_code forms keep the scan from throwing. A folder that cannot be opened, or an
    // error on the way, ends the loop and leads to NotReachable.
    for (fs::directory_iterator entry(TheSettings().networkInterfaces, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (!IsLoopback(entry->path()) && ReadWord(entry->path() / "operstate") == "up") {
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return NetworkReachability::NotReachable;
}

void Application::SetNetworkInterfaceFolder(const std::string& folder) { TheSettings().networkInterfaces = folder; }

} // namespace brindo
