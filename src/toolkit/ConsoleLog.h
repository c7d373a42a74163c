// ConsoleLog: the record keeping of the development console. While enabled
// it captures every platform log message, keeps the newest logMax of them
// and tells which ones the console window shows. Drawing the window is the
// console overlay's job.
#pragma once

#include "platform/core/Debug.h"

#include <string>
#include <vector>

namespace brindo {

struct ConsoleRecord {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

class ConsoleLog {
public:
    ConsoleLog() = default;
    // The subscription refers to this object: it stays where it was made.
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // Most records kept; older ones are dropped first.
    int logMax = 200;
    // Hide a message equal to the one just before it.
    bool collapse = false;
    // Captured messages, oldest first.
    std::vector<ConsoleRecord> logs;

    // Starts and stops capturing platform log messages.
    void Enable();
    void Disable();
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

    // Appends a record, then drops the oldest until at most logMax remain.
    void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    void Clear() { logs.clear(); }

    // The records the window lists, oldest first: with collapse on, a record
    // whose message equals the previous record's message is left out.
    [[nodiscard]] std::vector<const ConsoleRecord*> ShownRecords() const;

private:
    DebugListener _listener;
    bool _enabled = false;
};

} // namespace brindo
