// Subscription: the handle of one subscription, or of anything else that
// ends with a dispose step (a stream's connection, a timer). It ends in its
// destructor or earlier by Dispose, exactly once. AddTo hands it to an
// owner that ends it later: a component when it is destroyed, a token when
// it is cancelled, or a CompositeDisposable.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace brindo {

class CancellationToken;
class Component;
class CompositeDisposable;

class [[nodiscard]] Subscription {
public:
    // An empty subscription: disposing it does nothing.
    Subscription() = default;

    // A subscription whose dispose step runs the action (once).
    template <typename Action>
    static Subscription FromAction(Action action);

    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            _disposer = std::move(other._disposer);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    // Ends the subscription; later calls do nothing.
    void Dispose()
    {
        // Moved out first: the dispose step may end other subscriptions, or this one again.
        if (auto disposer = std::move(_disposer)) disposer->Dispose();
    }

    // Nothing left to end (empty, disposed or moved from).
    [[nodiscard]] bool IsEmpty() const { return _disposer == nullptr; }

    // Ends the subscription when the component is destroyed.
    void AddTo(Component& owner) &&;
    // Ends the subscription when the token is cancelled (at once when it already is).
    // The token must be able to cancel.
    void AddTo(const CancellationToken& token) &&;
    void AddTo(CompositeDisposable& group) &&;

private:
    class Disposer {
    public:
        virtual ~Disposer() = default;
        virtual void Dispose() = 0;
    };

    template <typename Action>
    class ActionDisposer final : public Disposer {
    public:
        explicit ActionDisposer(Action action) : _action(std::move(action)) {}
        void Dispose() override { _action(); }

    private:
        Action _action;
    };

    std::unique_ptr<Disposer> _disposer;
};

template <typename Action>
Subscription Subscription::FromAction(Action action)
{
    static_assert(std::is_invocable_v<Action&>, "a dispose action takes no arguments");
    Subscription subscription;
    subscription._disposer = std::make_unique<ActionDisposer<Action>>(std::move(action));
    return subscription;
}

} // namespace brindo
