// Observable values: the current value first, notification on change only,
// the read-only view, and disposal.
#include "platform/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace brindo;

TEST(ReactivePropertyTest, ANewObserverReceivesTheCurrentValueFirst)
{
    // The constructor argument is the current value, so the first observer gets 5 before any
    // SetValue call.
    ReactiveProperty<int> score(5);
    std::vector<int> first;
    std::vector<int> second;
    auto a = score.Subscribe([&](int value) { first.push_back(value); });
    score.SetValue(6);
    // This observer joins after the change to 6, so it starts with 6 and is never given the older
    // 5.
    auto b = score.Subscribe([&](int value) { second.push_back(value); });
    score.SetValue(7);
    EXPECT_EQ(first, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(second, (std::vector<int>{6, 7}));
}

TEST(ReactivePropertyTest, OnlyAChangedValueNotifies)
{
    ReactiveProperty<int> reason;
    std::vector<int> received;
    auto subscription = reason.Subscribe([&](int value) { received.push_back(value); });
    // Each value is compared with the current one, not with all earlier ones. After the initial 0,
    // the second 1, the second 2 and the last 0 are dropped, but the later 1 and the first 0 are
    // real changes and get through.
    for (int value : {1, 1, 2, 2, 1, 0, 0}) reason.SetValue(value);
    EXPECT_EQ(received, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(reason.Value(), 0);
}

TEST(ReactivePropertyTest, TheReadOnlyViewFollowsItsPropertyAndOutlivesIt)
{
    auto score = std::make_unique<ReactiveProperty<int>>(1);
    ReadOnlyReactiveProperty<int> view = score->AsReadOnly();
    std::vector<int> received;
    // The filter also applies to the value sent on subscribing, so the initial 1 is dropped and
    // the list starts with 2.
    auto subscription = view.AsObservable().Where([](int value) { return value > 1; }).Subscribe([&](int value) {
        received.push_back(value);
    });
    score->SetValue(2);
    score->SetValue(3);
    EXPECT_EQ(view.Value(), 3);
    score.reset();
    // The view still answers with the last value after the property is destroyed, so it cannot
    // depend on the property object itself.
    EXPECT_EQ(view.Value(), 3);
    EXPECT_EQ(received, (std::vector<int>{2, 3}));
}

TEST(ReactivePropertyTest, DisposeCompletesTheObserversAndLetsThemGo)
{
    ReactiveProperty<bool> complete(false);
    std::vector<bool> received;
    int completions = 0;
    auto alive = std::make_shared<int>();
    std::weak_ptr<int> watch = alive;
    auto subscription = complete.Subscribe([&received, alive](bool value) { received.push_back(value); },
                                           [&] { ++completions; });
    // The copy captured by the value handler is now the only owner, so the weak pointer expires
    // only if Dispose destroys that handler, even though the subscription handle still exists.
    alive.reset();
    complete.Dispose();
    // A disposed property still stores a new value, but no observer hears of it.
    complete.SetValue(true);
    // Subscribing after disposal completes at once without sending the current value. That is the
    // second completion, and the received list stays at the single false.
    auto late = complete.Subscribe([&](bool value) { received.push_back(value); }, [&] { ++completions; });
    EXPECT_EQ(received, (std::vector<bool>{false}));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(complete.Value());
    EXPECT_TRUE(watch.expired());
}
