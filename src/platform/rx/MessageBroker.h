// MessageBroker: a message bus keyed by message type. Publish delivers the
// message synchronously to every observer of that type, in the order they
// subscribed, before it returns; messages reach observers in publishing
// order. Default() is the process-wide bus the game talks over.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ObserverList.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace brindo {

class MessageBroker {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    static MessageBroker& Default();

    // Delivers the message to the observers of its type; with none it goes nowhere.
    // The broker must outlive every publish on it.
    template <typename T>
    void Publish(const T& message);

    // The stream of every message of type T published from now on.
    template <typename T>
    [[nodiscard]] Observable<T> Receive();

private:
    static std::size_t NextTypeIndex();
    template <typename T>
    static std::size_t TypeIndex()
    {
        static const std::size_t index = NextTypeIndex();
        return index;
    }

    // One observer list per message type, at the type's index (an ObserverList<T>).
    std::vector<std::shared_ptr<void>> _channels;
};

template <typename T>
void MessageBroker::Publish(const T& message)
{
    const std::size_t index = TypeIndex<T>();
    if (index >= _channels.size() || !_channels[index]) return;
    static_cast<ObserverList<T>*>(_channels[index].get())->OnNext(message);
}

template <typename T>
Observable<T> MessageBroker::Receive()
{
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "receive messages by their plain type");
    const std::size_t index = TypeIndex<T>();
    if (index >= _channels.size()) _channels.resize(index + 1);
    if (!_channels[index]) _channels[index] = std::make_shared<ObserverList<T>>();
    return static_cast<ObserverList<T>*>(_channels[index].get())->AsObservable();
}

} // namespace brindo
