/*
 * Writes events to one process-wide stream held in a function-local static; a null pointer there
 * is what "closed" means, and Write then returns at once.
 */
#include "app/TraceWriter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "toolkit/Log.h"

#include <fstream>
#include <memory>

namespace brindo {
namespace {
std::unique_ptr<std::ofstream>& File()
{
    static std::unique_ptr<std::ofstream> file;
    return file;
}
} // namespace

bool TraceWriter::Open(const std::string& path)
{
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        Log::Error("TraceWriter", "cannot write the trace file " + path);
        return false;
    }
    // Swapped in after the new file has opened, so a failed Open leaves an earlier trace running.
    File() = std::move(file);
    return true;
}

void TraceWriter::Close() { File().reset(); }

bool TraceWriter::IsOpen() { return File() != nullptr; }

void TraceWriter::Write(const std::string& name, const nlohmann::ordered_json& fields)
{
    auto& file = File();
    if (!file) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    // A line written while no engine exists carries neither frame nor time.
    if (Engine::HasCurrent()) {
        line["frame"] = Time::FrameCount();
        line["time"] = Time::Now();
    }
    // A field named "event", "frame" or "time" replaces the value set above.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    *file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file->flush();
}

} // namespace brindo
