// Handing subscriptions to the owners that end them.
#include "platform/rx/Subscription.h"

#include "platform/core/Cancellation.h"
#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

#include <cassert>

namespace brindo {

void Subscription::AddTo(Component& owner) &&
{
    std::move(*this).AddTo(owner.GetCancellationTokenOnDestroy());
}

void Subscription::AddTo(const CancellationToken& token) &&
{
    assert(token.CanBeCanceled() && "AddTo needs a token that can be cancelled: keep the subscription instead");
    // The cancellation callback owns the subscription and its own registration;
    // when it runs or the token's state goes away, both end.
    struct Held {
        Subscription subscription;
        CancellationRegistration registration;
    };
    auto held = std::make_shared<Held>();
    held->subscription = std::move(*this);
    held->registration = token.Register([held] { held->subscription.Dispose(); });
}

void Subscription::AddTo(CompositeDisposable& group) && { group.Add(std::move(*this)); }

} // namespace brindo
