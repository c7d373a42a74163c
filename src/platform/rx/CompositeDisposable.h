// CompositeDisposable: a group of subscriptions that end together.
#pragma once

#include "platform/rx/Subscription.h"

#include <cstddef>
#include <vector>

namespace brindo {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    // Holds the subscription; once the group is disposed it ends at once instead.
    void Add(Subscription subscription);
    // Ends every held subscription; the group stays usable.
    void Clear();
    // Ends every held subscription and every one added later.
    void Dispose();

    [[nodiscard]] bool IsDisposed() const { return _disposed; }
    [[nodiscard]] std::size_t Count() const { return _subscriptions.size(); }

private:
    std::vector<Subscription> _subscriptions;
    bool _disposed = false;
};

} // namespace brindo
