// A group of subscriptions that end together.
#include "platform/rx/CompositeDisposable.h"

#include <utility>

namespace brindo {

void CompositeDisposable::Add(Subscription subscription)
{
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _subscriptions.push_back(std::move(subscription));
}

void CompositeDisposable::Clear()
{
    // Taken out first: ending one may add to or clear this group again.
    auto ending = std::move(_subscriptions);
    _subscriptions.clear();
    for (Subscription& subscription : ending) subscription.Dispose();
}

void CompositeDisposable::Dispose()
{
    _disposed = true;
    Clear();
}

} // namespace brindo
