// The process-wide message bus and the indices of message types.
#include "platform/rx/MessageBroker.h"

namespace brindo {

MessageBroker& MessageBroker::Default()
{
    static MessageBroker broker;
    return broker;
}

std::size_t MessageBroker::NextTypeIndex()
{
    static std::size_t next = 0;
    return next++;
}

} // namespace brindo
