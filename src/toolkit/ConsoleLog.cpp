/*
 * Buffers platform log messages between Enable and Disable, and filters them for display.
 */
#include "toolkit/ConsoleLog.h"

#include <algorithm>

namespace brindo {

void ConsoleLog::Enable()
{
    // A repeated call keeps the existing subscription.
    if (_enabled) return;
    _enabled = true;
    _listener = Debug::Listen([this](const std::string& message, const std::string& stackTrace, LogType type) {
        HandleLog(message, stackTrace, type);
    });
}

void ConsoleLog::Disable()
{
    _enabled = false;
    _listener.Reset();
}

void ConsoleLog::HandleLog(const std::string& message, const std::string& stackTrace, LogType type)
{
    logs.push_back({message, stackTrace, type});
    const auto keep = static_cast<std::size_t>(std::max(logMax, 0));
    // With logMax 200 and 201 records the first is erased; a negative logMax counts as 0 and keeps
    // none.
    if (logs.size() > keep) logs.erase(logs.begin(), logs.end() - static_cast<std::ptrdiff_t>(keep));
}

std::vector<const ConsoleRecord*> ConsoleLog::ShownRecords() const
{
    std::vector<const ConsoleRecord*> shown;
    shown.reserve(logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // Compares stored neighbours, so A, A, B, A lists as A, B, A.
        if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        // These pointers go stale once logs changes.
        shown.push_back(&logs[i]);
    }
    return shown;
}

} // namespace brindo
