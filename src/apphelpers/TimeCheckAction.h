// TimeCheckAction and TimeCheckListeners: the listeners of a keyed timer.
// An action wraps a function once; its copies are the same listener, so the
// action that was added is the one that removes it:
//   TimeCheckAction<double> onNext = [](double remaining) { ... };
//   listeners.Add(onNext);  ...  listeners.Remove(onNext);
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace brindo {

template <typename... Args>
class TimeCheckAction {
public:
    // No listener.
    TimeCheckAction() = default;
    template <typename Function>
        requires(!std::same_as<std::decay_t<Function>, TimeCheckAction> && std::invocable<Function&, Args...>)
    TimeCheckAction(Function function)
        : _function(std::make_shared<const std::function<void(Args...)>>(std::move(function)))
    {
    }

    [[nodiscard]] explicit operator bool() const { return _function != nullptr; }
    void operator()(Args... args) const { (*_function)(args...); }
    // The same listener: one action and its copies.
    friend bool operator==(const TimeCheckAction&, const TimeCheckAction&) = default;

private:
    std::shared_ptr<const std::function<void(Args...)>> _function;
};

// An event: listeners called in the order they were added.
template <typename... Args>
class TimeCheckListeners {
public:
    using Action = TimeCheckAction<Args...>;

    // An empty action adds nothing.
    void Add(const Action& action)
    {
        if (action) _actions.push_back(action);
    }
    // Removes the last addition of the action.
    void Remove(const Action& action)
    {
        const auto found = std::find(_actions.rbegin(), _actions.rend(), action);
        if (found != _actions.rend()) _actions.erase(std::next(found).base());
    }
    // Listeners may add or remove listeners meanwhile; those called are the ones there when it began.
    void Raise(Args... args) const
    {
        const std::vector<Action> actions = _actions;
        for (const Action& action : actions) action(args...);
    }
    [[nodiscard]] std::size_t Count() const { return _actions.size(); }

private:
    std::vector<Action> _actions;
};

} // namespace brindo
