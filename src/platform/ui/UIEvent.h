// UIEvent: the callbacks of a control (a button's onClick, a slider's
// onValueChanged). Listeners run in the order they were added; a listener
// may add or remove listeners, or destroy the control, while the event
// runs: added ones wait for the next Invoke, removed ones are skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brindo {

// Names one listener of a UIEvent, for RemoveListener.
using UIEventListenerId = int;

template <typename... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    UIEventListenerId AddListener(Callback callback)
    {
        auto listener = std::make_shared<Listener>(Listener{std::move(callback), _nextId++, false});
        _listeners.push_back(listener);
        return listener->id;
    }

    void RemoveListener(UIEventListenerId id)
    {
        std::erase_if(_listeners, [id](const std::shared_ptr<Listener>& listener) {
            if (listener->id != id) return false;
            listener->removed = true;
            return true;
        });
    }

    void RemoveAllListeners()
    {
        for (const auto& listener : _listeners) listener->removed = true;
        _listeners.clear();
    }

    void Invoke(Args... args) const
    {
        const std::vector<std::shared_ptr<Listener>> snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (!listener->removed) listener->callback(args...);
        }
    }

    [[nodiscard]] int listenerCount() const { return static_cast<int>(_listeners.size()); }

private:
    struct Listener {
        Callback callback;
        UIEventListenerId id;
        bool removed;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
    UIEventListenerId _nextId = 1;
};

} // namespace brindo
