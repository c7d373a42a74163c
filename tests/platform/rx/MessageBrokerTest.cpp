// The message bus: delivery by message type, in subscription and publishing order.
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

struct PointsMessage {
    int Score = 0;
};
struct FinishMessage {};
// Published without any observer, to show that such a message is dropped and disturbs no other
// type.
struct NeverReceivedMessage {};

} // namespace

TEST(MessageBrokerTest, MessagesReachOnlyTheObserversOfTheirType)
{
    MessageBroker broker;
    std::vector<int> points;
    int finishes = 0;
    auto a = broker.Receive<PointsMessage>().Subscribe([&](const PointsMessage& m) { points.push_back(m.Score); });
    // A handler may leave out the message when only its arrival matters.
    auto b = broker.Receive<FinishMessage>().Subscribe([&] { ++finishes; });
    broker.Publish(PointsMessage{5});
    broker.Publish(FinishMessage{});
    broker.Publish(NeverReceivedMessage{});
    broker.Publish(PointsMessage{7});
    // Both scores arrive in publishing order, although messages of other types were sent between
    // them.
    EXPECT_EQ(points, (std::vector<int>{5, 7}));
    EXPECT_EQ(finishes, 1);
}

TEST(MessageBrokerTest, ObserversAreCalledInSubscriptionOrderForEachMessageInTurn)
{
    MessageBroker broker;
    std::vector<std::string> log;
    CompositeDisposable subscriptions;
    // The handler copies the pointer to the name, since the loop variable is gone by the time a
    // message is published. The literal it points to lives on.
    for (const char* name : {"a", "b", "c"}) {
        broker.Receive<PointsMessage>()
            .Subscribe([&log, name](const PointsMessage& m) { log.push_back(name + std::to_string(m.Score)); })
            .AddTo(subscriptions);
    }
    broker.Publish(PointsMessage{1});
    broker.Publish(PointsMessage{2});
    // The first message reaches all three observers before the second reaches any.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST(MessageBrokerTest, AnObserverMayEndEverySubscriptionWhileAMessageIsDelivered)
{
    MessageBroker broker;
    CompositeDisposable subscriptions;
    std::vector<int> received;
    // This observer must subscribe first. It is then called first and ends both subscriptions, its
    // own included, before the message gets to the other one.
    broker.Receive<FinishMessage>().Subscribe([&] { subscriptions.Clear(); }).AddTo(subscriptions);
    broker.Receive<FinishMessage>().Subscribe([&] { received.push_back(1); }).AddTo(subscriptions);
    broker.Publish(FinishMessage{});
    broker.Publish(FinishMessage{});
    // The second observer misses even the message that was being delivered when its subscription
    // ended.
    EXPECT_TRUE(received.empty());
}

TEST(MessageBrokerTest, TheDefaultBusDeliversLikeAnyOther)
{
    int received = 0;
    // Subscribing and publishing each ask for the default bus separately, so the message arrives
    // only if both calls give the same one.
    auto subscription = MessageBroker::Default().Receive<PointsMessage>().Subscribe(
        [&](const PointsMessage& m) { received += m.Score; });
    MessageBroker::Default().Publish(PointsMessage{3});
    EXPECT_EQ(received, 3);
}
