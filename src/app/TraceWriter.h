// TraceWriter: the game's event trace, one JSON object per line, for
// automation and tests (--trace FILE). Every line starts with the event
// name, the frame number and the scaled game time; the caller adds the
// event's own fields. Writing does nothing while no trace is open.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace brindo {

class TraceWriter {
public:
    // Opens (truncates) the trace file; false, with a log line, when it cannot be written.
    static bool Open(const std::string& path);
    static void Close();
    [[nodiscard]] static bool IsOpen();

    // Writes {"event": name, "frame": ..., "time": ..., <fields...>} and flushes it.
    static void Write(const std::string& name, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
};

} // namespace brindo
