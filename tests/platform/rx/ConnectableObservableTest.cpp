// Published streams: one shared subscription to the source, made by
// Connect and ended by disposing the connection.
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

class ConnectableObservableTest : public ::testing::Test {
protected:
    // The source counts how often it was subscribed to.
    Observable<int> CountedSource()
    {
        // The function runs once per subscription to the source, so the counter shows how often a
        // published stream really reached upstream.
        return Observable<int>::Create([this](ObserverPtr<int> observer) {
            ++subscribes;
            return upstream.AsObservable().Subscribe(std::move(observer));
        });
    }
    Subscription Record(const ConnectableObservable<int>& published, const std::string& name)
    {
        // All observers write to one log under their own names, so comparing it checks the order
        // between them as well as the values.
        return published.Subscribe([this, name](int v) { log.push_back(name + std::to_string(v)); },
                                   [this, name] { log.push_back(name + " done"); });
    }

    Subject<int> upstream;
    int subscribes = 0;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ConnectableObservableTest, ObserversShareTheOneConnectionToTheSource)
{
    ConnectableObservable<int> published = CountedSource().Publish();
    auto a = Record(published, "a");
    auto b = Record(published, "b");
    // Nothing is connected yet, so this value is lost to both observers and does not turn up after
    // Connect.
    upstream.OnNext(1);
    EXPECT_EQ(subscribes, 0);

    Subscription connection = published.Connect();
    // Connecting while connected makes no second subscription and returns an empty one, so the
    // first handle remains the one that ends the connection.
    Subscription again = published.Connect();
    EXPECT_TRUE(again.IsEmpty());
    upstream.OnNext(2);
    EXPECT_EQ(subscribes, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(ConnectableObservableTest, DisposingTheConnectionStopsTheFlowUntilTheNextConnect)
{
    ConnectableObservable<int> published = CountedSource().Publish();
    auto a = Record(published, "a");
    Subscription connection = published.Connect();
    // Only the link to the source is cut. Observer a stays subscribed to the published stream and
    // receives again after the next Connect, without subscribing anew.
    connection.Dispose();
    EXPECT_FALSE(published.IsConnected());
    EXPECT_FALSE(upstream.HasObservers());
    upstream.OnNext(1);

    connection = published.Connect();
    upstream.OnNext(2);
    // Each new connection subscribes to the source afresh, hence two, while the value sent in
    // between was dropped.
    EXPECT_EQ(subscribes, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

TEST_F(ConnectableObservableTest, TheSourceCompletingEndsTheConnectionAndEveryObserver)
{
    ConnectableObservable<int> published = CountedSource().Publish();
    auto a = Record(published, "a");
    auto b = Record(published, "b");
    Subscription connection = published.Connect();
    upstream.OnCompleted();
    // An observer that arrives after the end is told of the completion at once, which is why its
    // entry comes last in the log.
    auto late = Record(published, "late");
    EXPECT_FALSE(published.IsConnected());
    EXPECT_EQ(log, (std::vector<std::string>{"a done", "b done", "late done"}));
}
