/*
 * Runs callbacks once when a cancellation state is cancelled. A source and its tokens share that
 * state through shared pointers, while registrations hold it weakly and find their entry by id.
 * Register adds an entry, Dispose removes it, and Cancel drains the list from the front. A linked
 * source is an ordinary one whose state is cancelled by callbacks registered on its parents.
 */
#include "platform/core/Cancellation.h"

#include <algorithm>
#include <utility>

namespace brindo {
namespace detail {

struct CancellationState {
    bool cancelled = false;
    // Ids start at 1 because 0 marks a registration that holds nothing.
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

    void Cancel()
    {
        if (cancelled) return;
        // Set before any callback runs, so a nested Cancel returns at once and a callback
        // registered meanwhile runs immediately instead of joining the list.
        cancelled = true;
        // One at a time: a callback may dispose registrations that have not run yet
        // (a task it resumes ends, say), and those must then not run.
        while (!callbacks.empty()) {
            auto callback = std::move(callbacks.front().second);
            callbacks.erase(callbacks.begin());
            callback();
        }
    }
};

} // namespace detail

bool IsCancellation(const std::exception_ptr& error)
{
    // Rethrowing a null exception pointer is undefined behaviour, so null is answered first.
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
{
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // Ends the registration held so far; otherwise its callback would stay listed with no
        // owner left to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose()
{
    if (_id == 0) return;
    if (auto state = _state.lock()) {
        std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == _id; });
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& first,
                                                              const CancellationToken& second)
{
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const CancellationToken* parent : {&first, &second}) {
        // A parent that is already cancelled runs this inside Register, so the new source is
        // returned cancelled. The weak pointer keeps a long-lived parent from holding the linked
        // state alive.
        auto link = parent->Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        source._links.push_back(std::move(link));
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationTokenSource::Cancel()
{
    // A moved-from source has no state, so cancelling it does nothing.
    if (!_state) return;
    // Keep the state alive while callbacks run, even if one drops this source.
    auto state = _state;
    state->Cancel();
}

} // namespace brindo
