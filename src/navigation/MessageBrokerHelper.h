// MessageBrokerHelper: publishing on and receiving from the process-wide message bus.
#pragma once
#include "platform/rx/MessageBroker.h"

namespace brindo {

class MessageBrokerHelper {
public:
    template <typename T>
    static void Publish(const T& message)
    {
        MessageBroker::Default().Publish(message);
    }
    template <typename T>
    [[nodiscard]] static Observable<T> Receive()
    {
        return MessageBroker::Default().Receive<T>();
    }
};

} // namespace brindo
