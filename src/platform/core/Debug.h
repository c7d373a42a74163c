// The platform's debug log: three channels (information, warning, error)
// written to standard error, plus a stream of every message for listeners
// such as the development console. Every message is one line: its control
// characters are written as escapes (EscapeControlCharacters).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace brindo {

// The kind of a platform log message, as listeners receive it.
enum class LogType { Error, Assert, Warning, Log, Exception };

class DebugListener;

class Debug {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    // A detail for developers only (such as a match's seed, which tells its
    // dice): written on the information channel while verbose is on, else dropped.
    static void LogVerbose(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Writes an exception that nobody observed (a failed fire-and-forget task).
    static void LogException(std::exception_ptr error);

    // Off at start; the logging facade turns it on at its verbose level.
    static void SetVerbose(bool verbose);

    // Whether lines also go to standard error (tests switch it off to keep their output short).
    static void SetEchoToStandardError(bool echo);

    // Listens to every message until the returned listener is destroyed.
    [[nodiscard]] static DebugListener Listen(Handler handler);

private:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
    friend class DebugListener;
};

// Keeps one handler subscribed to the platform log; unsubscribes when destroyed.
class DebugListener {
public:
    DebugListener() = default;
    explicit DebugListener(int id) : _id(id) {}
    DebugListener(DebugListener&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    DebugListener& operator=(DebugListener&& other) noexcept;
    DebugListener(const DebugListener&) = delete;
    DebugListener& operator=(const DebugListener&) = delete;
    ~DebugListener() { Reset(); }

    void Reset();

private:
    int _id = 0;
};

} // namespace brindo
