// The stream operators: what each passes, when it completes, and that an
// operator which ends early lets go of the streams below it.
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;

namespace {

struct OperatorCase {
    std::string name;
    // Builds the chain under test on a given source. Both ends carry int so that all cases fit one
    // table, and a chain that changes the type must come back to int.
    std::function<Observable<int>(Observable<int>)> apply;
    std::vector<int> input;
    std::vector<int> expected;
    // The test never completes the source, so a completion can only come from the operator itself.
    bool completes;
};

} // namespace

TEST(ObservableOperatorsTest, EachOperatorPassesItsValues)
{
    // Distinct compares neighbours only, so a 1 that returns after a 2 passes again. Take 0
    // completes without waiting for a value.
    const std::vector<OperatorCase> cases = {
        {"where", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, {2, 4}, false},
        {"select", [](auto s) { return s.Select([](int v) { return v * 10; }); }, {1, 2}, {10, 20}, false},
        {"distinct", [](auto s) { return s.DistinctUntilChanged(); }, {1, 1, 2, 2, 1, 3, 3}, {1, 2, 1, 3}, false},
        {"skip 2", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, {3, 4}, false},
        {"skip 0", [](auto s) { return s.Skip(0); }, {1, 2}, {1, 2}, false},
        {"take 2", [](auto s) { return s.Take(2); }, {1, 2, 3}, {1, 2}, true},
        {"take 0", [](auto s) { return s.Take(0); }, {1, 2}, {}, true},
        {"first", [](auto s) { return s.First(); }, {7, 8}, {7}, true},
        {"first where", [](auto s) { return s.Where([](int v) { return v <= 0; }).First(); }, {2, 1, 0, 0}, {0}, true},
        {"select to text and back",
         [](auto s) { return s.Select([](int v) { return std::to_string(v); }).Select([](const std::string& t) {
             // The length of the text is the result: 5, 50 and 500 give 1, 2 and 3.
             return static_cast<int>(t.size());
         }); },
         {5, 50, 500}, {1, 2, 3}, false},
    };
    for (const OperatorCase& test : cases) {
        SCOPED_TRACE(test.name);
        Subject<int> source;
        std::vector<int> received;
        bool completed = false;
        auto subscription = test.apply(source.AsObservable()).Subscribe([&](int v) { received.push_back(v); },
                                                                        [&] { completed = true; });
        // The whole input is sent even if the chain has ended, so a value passed after completion
        // would show up in the result.
        for (int value : test.input) source.OnNext(value);
        EXPECT_EQ(received, test.expected);
        EXPECT_EQ(completed, test.completes);
        // An operator that completed has let go of its source.
        EXPECT_EQ(source.HasObservers(), !test.completes);
    }
}

TEST(ObservableOperatorsTest, TheClockWarningsFireOncePerBand)
{
    Subject<float> clock;
    std::vector<int> minutes;
    std::vector<int> tens;
    // The clock starts at 300 s, which is minute 5, and Skip drops that first band. Minute 4 then
    // fires at exactly 240 s and minute 1 at 60 s. The filter stops the stream above 59 s, so the
    // 0 that the last reading would round to never appears.
    auto minuteWarnings = clock.AsObservable()
                              .Where([](float s) { return s > 59; })
                              .Select([](float s) { return static_cast<int>(std::ceil(s / 60)); })
                              .DistinctUntilChanged()
                              .Skip(1)
                              .Subscribe([&](int m) { minutes.push_back(m); });
    // The bands start at 30, 20 and 10 s, giving 3, 2 and 1. Zero is filtered out, as it would
    // form a band of its own.
    auto secondWarnings = clock.AsObservable()
                              .Where([](float s) { return s > 0 && s <= 30; })
                              .Select([](float s) { return static_cast<int>(std::ceil(s / 10)); })
                              .DistinctUntilChanged()
                              .Subscribe([&](int s) { tens.push_back(s * 10); });
    // Counts from 300 s down to 0 in quarter seconds, which a float holds exactly, so the band
    // limits are hit precisely.
    for (int step = 1200; step >= 0; --step) clock.OnNext(static_cast<float>(step) * 0.25f);
    EXPECT_EQ(minutes, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(tens, (std::vector<int>{30, 20, 10}));
}

TEST(ObservableOperatorsTest, TakeUntilEndsWhenTheOtherStreamEmitsEndsOrFails)
{
    enum class Ending { Value, Completion, Failure };
    for (Ending ending : {Ending::Value, Ending::Completion, Ending::Failure}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Subject<int> source;
        Subject<std::string> popped;
        std::vector<int> received;
        std::string end;
        auto subscription = source.AsObservable().TakeUntil(popped.AsObservable()).Subscribe(
            [&](int v) { received.push_back(v); }, [&](std::exception_ptr) { end = "failed"; },
            [&] { end = "completed"; });
        source.OnNext(1);
        if (ending == Ending::Value) popped.OnNext("popped");
        if (ending == Ending::Completion) popped.OnCompleted();
        if (ending == Ending::Failure) popped.OnError(std::make_exception_ptr(std::runtime_error("lost")));
        // Sent after the other stream has acted, so it must not be received in any of the three
        // cases.
        source.OnNext(2);
        EXPECT_EQ(received, (std::vector<int>{1}));
        // A failure of the other stream is passed on as a failure, while a value and a completion
        // both end the result normally.
        EXPECT_EQ(end, ending == Ending::Failure ? "failed" : "completed");
        EXPECT_FALSE(source.HasObservers());
        // The other stream is released too, even when it only emitted a value and could have gone
        // on.
        EXPECT_FALSE(popped.HasObservers());
    }
}

TEST(ObservableOperatorsTest, FirstOfAPropertyTakesItsCurrentValueAndLetsGoAtOnce)
{
    ReactiveProperty<int> reason(3);
    std::vector<int> received;
    auto alive = std::make_shared<int>();
    std::weak_ptr<int> watch = alive;
    // The handler owns a copy of the pointer, so once the local one is reset, the object lives
    // only as long as the handler does.
    auto subscription = reason.AsObservable().First().Subscribe([&received, alive](int v) { received.push_back(v); });
    alive.reset();
    reason.SetValue(4);
    EXPECT_EQ(received, (std::vector<int>{3}));
    // The handler is already destroyed although the subscription is still in scope: First drops
    // its observer on completing and does not wait for disposal.
    EXPECT_TRUE(watch.expired());
}

TEST(ObservableOperatorsTest, DisposingFromTheHandlerEndsAChainAtOnce)
{
    Subject<int> source;
    std::vector<std::string> log;
    // Declared before the chain so that the handler can name it. The assignment is done before any
    // value is sent, so the handler disposes the real subscription.
    Subscription subscription;
    subscription = source.AsObservable()
                       .Where([](int v) { return v > 0; })
                       .Take(1)
                       .Subscribe(
                           [&](int v) {
                               log.push_back(std::to_string(v));
                               // Take(1) would complete right after this value, but disposing
                               // inside the handler comes first, so "completed" is never logged.
                               subscription.Dispose();
                           },
                           [&] { log.push_back("completed"); });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1"}));
    EXPECT_FALSE(source.HasObservers());
}
