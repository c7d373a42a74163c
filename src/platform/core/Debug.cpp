/*
 * Sends each log message to standard error and to the registered listeners. The public logging
 * calls funnel into Write, which escapes the text once and hands the same line to both outputs.
 * Listeners live in one process-wide state and are known by id, which a DebugListener holds and
 * uses to unsubscribe.
 */
#include "platform/core/Debug.h"

#include "platform/core/EscapeControlCharacters.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace brindo {
namespace {

struct ListenerEntry {
    int id;
    Debug::Handler handler;
};

struct DebugState {
    bool echo = true;
    bool verbose = false;
    int nextId = 1;
    std::vector<ListenerEntry> listeners;
};

DebugState& State()
{
    // Built on first use, so logging works even from another file's static initialiser.
    static DebugState state;
    return state;
}

std::string Describe(std::exception_ptr error)
{
    // An exception pointer can't be inspected directly; rethrowing it lets the catch clauses sort
    // it by type.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }

void Debug::LogVerbose(std::string_view message)
{
    if (State().verbose) Write(LogType::Log, message);
}

void Debug::SetVerbose(bool verbose) { State().verbose = verbose; }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(std::exception_ptr error)
{
    Write(LogType::Exception, "Unobserved exception: " + Describe(error));
}

void Debug::SetEchoToStandardError(bool echo) { State().echo = echo; }

DebugListener Debug::Listen(Handler handler)
{
    DebugState& state = State();
    const int id = state.nextId++;
    state.listeners.push_back({id, std::move(handler)});
    return DebugListener(id);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace)
{
    DebugState& state = State();
    // Messages carry text from outside (backend answers, files, error texts): each is
    // written as one line, so none can end a line early or forge the next one.
    const std::string text = EscapeControlCharacters(message);
    if (state.echo) std::fprintf(stderr, "%s\n", text.c_str());
    if (state.listeners.empty()) return;
    const std::string trace(stackTrace);
    // A handler may add or remove listeners; walk a snapshot of the ids.
    std::vector<int> ids;
    // A listener added by a handler is not in this snapshot, so it first hears the next message.
    ids.reserve(state.listeners.size());
    for (const ListenerEntry& entry : state.listeners) ids.push_back(entry.id);
    for (int id : ids) {
        // Each id is looked up again because an earlier handler may have removed it; a missing id
        // is skipped.
        for (const ListenerEntry& entry : state.listeners) {
            if (entry.id == id) {
                // The copy keeps the handler alive while it runs, even if it drops its own
                // listener or the vector reallocates.
                Handler handler = entry.handler;
                handler(text, trace, type);
                // The handler may have changed the vector, so this loop's iterators must not be
                // used again.
                break;
            }
        }
    }
}

DebugListener& DebugListener::operator=(DebugListener&& other) noexcept
{
    if (this != &other) {
        Reset();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void DebugListener::Reset()
{
    if (_id == 0) return;
    auto& listeners = State().listeners;
    std::erase_if(listeners, [this](const ListenerEntry& entry) { return entry.id == _id; });
    _id = 0;
}

} // namespace brindo
