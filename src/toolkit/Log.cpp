/*
 * Holds the process-wide log level and turns a level, category and message into one line for the
 * matching platform channel. Filtering by level happens before WriteLine is called, so WriteLine
 * itself writes whatever it is given.
 */
#include "toolkit/Log.h"

#include "platform/core/Debug.h"

namespace brindo {
namespace {
Log::LogLevel g_level = Log::LogLevel::None;

const char* Letter(Log::LogLevel level)
{
    switch (level) {
    case Log::LogLevel::Verbose: return "[V] ";
    case Log::LogLevel::Debug: return "[D] ";
    case Log::LogLevel::Information: return "[I] ";
    case Log::LogLevel::Warning: return "[W] ";
    case Log::LogLevel::Error: return "[E] ";
    case Log::LogLevel::None: break;
    }
    return "";
}
} // namespace

Log::LogLevel Log::Level() { return g_level; }

void Log::SetLevel(LogLevel level)
{
    g_level = level;
    // The platform's own developer details follow the facade's verbose level.
    brindo::Debug::SetVerbose(level == LogLevel::Verbose);
}

std::string Log::GetHeader(std::string_view category)
{
    std::string header = "[";
    header += category;
    header += "] ";
    return header;
}

void Log::WriteLine(LogLevel level, std::string_view category, const std::string& message)
{
    // A Warning with category Net and message lost becomes "[W] [Net] lost".
    const std::string line = Letter(level) + GetHeader(category) + message;
    if (level == LogLevel::Warning) {
        brindo::Debug::LogWarning(line);
    } else if (level == LogLevel::Error) {
        brindo::Debug::LogError(line);
    } else {
        // Verbose, Debug and Information share this channel; only the letter tells them apart.
        brindo::Debug::Log(line);
    }
}

} // namespace brindo
