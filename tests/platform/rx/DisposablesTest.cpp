// Ending subscriptions with their owners: groups, tokens and components.
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"

#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class DisposablesTest : public EngineTest {
protected:
    // Each call adds one more observer, and the caller decides what ends it.
    Subscription Count() { return subject.AsObservable().Subscribe([this](int) { ++received; }); }
    // Publishes once and tells how many observers received it.
    int Publish()
    {
        // Clearing the count first makes the result the number of live subscriptions, not a
        // running total.
        received = 0;
        subject.OnNext(0);
        return received;
    }

    Subject<int> subject;
    int received = 0;
};

struct Owner : Component {};

} // namespace

TEST_F(DisposablesTest, AGroupEndsItsSubscriptionsOnClearAndLaterOnesOnceDisposed)
{
    CompositeDisposable group;
    group.Add(Count());
    Count().AddTo(group);
    EXPECT_EQ(Publish(), 2);
    // Clear ends what the group holds but leaves it usable, so the next subscription added stays
    // alive. After Dispose, an added subscription is ended straight away and not kept, so the
    // count remains 0.
    group.Clear();
    EXPECT_EQ(Publish(), 0);
    group.Add(Count());
    EXPECT_EQ(Publish(), 1);
    group.Dispose();
    group.Add(Count());
    EXPECT_EQ(Publish(), 0);
    EXPECT_EQ(group.Count(), 0u);
}

TEST_F(DisposablesTest, ASubscriptionHandedToATokenEndsWhenItIsCancelled)
{
    CancellationTokenSource source;
    Count().AddTo(source.Token());
    EXPECT_EQ(Publish(), 1);
    source.Cancel();
    EXPECT_EQ(Publish(), 0);
    // The token is already cancelled here, so the subscription ends as soon as it is handed over.
    Count().AddTo(source.Token());
    EXPECT_EQ(Publish(), 0);
}

TEST_F(DisposablesTest, ASubscriptionHandedToAComponentEndsWhenTheComponentIsDestroyed)
{
    enum class Destroyed { Component, Object };
    // Destroying only the component and destroying its whole object must both end the
    // subscription, so the same steps run for each.
    for (Destroyed destroyed : {Destroyed::Component, Destroyed::Object}) {
        SCOPED_TRACE(static_cast<int>(destroyed));
        GameObject& object = GameObject::Create("Owner");
        Owner& owner = object.AddComponent<Owner>();
        Count().AddTo(owner);
        Frames(1);
        EXPECT_EQ(Publish(), 1);
        if (destroyed == Destroyed::Component) {
            GameObject::Destroy(owner);
        } else {
            GameObject::Destroy(object);
        }
        EXPECT_EQ(Publish(), 1);  // destruction happens at the end of the frame
        Frames(1);
        EXPECT_EQ(Publish(), 0);
        // The observer is really gone from the subject, not merely silent, and the second round
        // starts with none left over.
        EXPECT_FALSE(subject.HasObservers());
    }
}
