// Cancellation sources and tokens. A source cancels its tokens once; a
// token tells whether cancellation was requested and runs registered
// callbacks when it is. Linked sources cancel with any of their parents.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace brindo {

// Thrown into a task whose operation was cancelled.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

// Whether an exception pointer holds an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error);

namespace detail {
struct CancellationState;
}

// Ends one callback registration when destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // A token that never cancels.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Runs the callback when cancellation is requested (at once when it already was).
    // The callback must not destroy the source that cancels it.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// Owns a cancellation state. Destroying a source does not cancel it; it only
// ends its links to parent tokens.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource() = default;

    // A source that is cancelled when it is cancelled itself or when any parent token is.
    static CancellationTokenSource CreateLinked(const CancellationToken& first,
                                                const CancellationToken& second = {});

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const;
    // Cancels once; callbacks run synchronously in registration order.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

} // namespace brindo
