// Subjects and the observer list behind every stream: call order, endings,
// and changes to the observers while a value is being published.
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;

namespace {

using Log = std::vector<std::string>;

// Subscribes an observer that writes its name and every value to the log.
Subscription Record(const Subject<int>& subject, Log& log, const std::string& name)
{
    // The log is captured by reference and must outlive the subscription, while the name is
    // copied. The caller has to keep the returned handle, because destroying it ends the observer.
    return subject.AsObservable().Subscribe([&log, name](int value) { log.push_back(name + std::to_string(value)); },
                                            [&log, name] { log.push_back(name + " done"); });
}

} // namespace

TEST(SubjectTest, ObserversAreCalledInTheOrderTheySubscribed)
{
    Subject<int> subject;
    Log log;
    auto a = Record(subject, log, "a");
    auto b = Record(subject, log, "b");
    auto c = Record(subject, log, "c");
    subject.OnNext(1);
    // Removing the middle observer must leave the order of the others unchanged, so the value 2
    // reaches a and then c.
    b.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(SubjectTest, ASubscriptionEndsWhenItsHandleIsDestroyed)
{
    Subject<int> subject;
    Log log;
    {
        auto a = Record(subject, log, "a");
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"a1"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, AnEndedSubjectIgnoresValuesAndEndsLateObserversAtOnce)
{
    Subject<int> subject;
    Log log;
    auto early = Record(subject, log, "early");
    subject.OnNext(1);
    subject.OnCompleted();
    // Nothing after the first completion has an effect: this value is dropped, and the second
    // OnCompleted does not log "early done" again.
    subject.OnNext(2);
    subject.OnCompleted();
    // The late observer gets only the completion, not the last value. A subject, unlike a reactive
    // property, does not replay anything.
    auto late = Record(subject, log, "late");
    EXPECT_EQ(log, (Log{"early1", "early done", "late done"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, AFailureReachesItsHandlerOrElseThePlatformLog)
{
    Subject<int> subject;
    std::string handled;
    auto handler = subject.AsObservable().Subscribe([](int) {},
                                                    [&](std::exception_ptr error) {
                                                        try {
                                                            std::rethrow_exception(error);
                                                        } catch (const std::exception& failure) {
                                                            handled = failure.what();
                                                        }
                                                    });
    // This observer has no error handler, so its share of the failure goes to Debug. The first
    // observer handles its own, which is why exactly one entry is logged.
    auto unhandled = subject.AsObservable().Subscribe([](int) {});
    std::vector<LogType> logged;
    // The expected exception should not clutter the test output. The switch is static and outlives
    // this test, so it is turned on again after the publish.
    Debug::SetEchoToStandardError(false);
    auto listener =
        Debug::Listen([&](const std::string&, const std::string&, LogType type) { logged.push_back(type); });
    subject.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    Debug::SetEchoToStandardError(true);
    EXPECT_EQ(handled, "broken");
    EXPECT_EQ(logged, (std::vector<LogType>{LogType::Exception}));
}

TEST(SubjectTest, UnsubscribingDuringAPublishIsSafe)
{
    Subject<int> subject;
    Log log;
    // Both handles are declared before the handler that captures them by reference. They are
    // filled before the first OnNext, and subscribing to a subject delivers no value, so the
    // handler never sees them empty.
    Subscription a;
    Subscription b;
    // `a` ends itself and the observer after it while the value is being delivered.
    a = subject.AsObservable().Subscribe([&](int value) {
        // The handler goes on using its captures after ending its own subscription, so the subject
        // must keep the running handler alive until it returns. For the value 1, b is skipped
        // although its turn had not yet come, and c is still called.
        a.Dispose();
        b.Dispose();
        log.push_back("a" + std::to_string(value));
    });
    b = Record(subject, log, "b");
    auto c = Record(subject, log, "c");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"a1", "c1", "c2"}));
}

TEST(SubjectTest, AnObserverAddedDuringAPublishStartsWithTheNextValue)
{
    Subject<int> subject;
    Log log;
    Subscription late;
    auto a = subject.AsObservable().Subscribe([&](int value) {
        log.push_back("a" + std::to_string(value));
        // The check for an empty handle adds the observer once, during the value 1. It misses that
        // value and first hears 2, after a, because it subscribed later.
        if (late.IsEmpty()) late = Record(subject, log, "late");
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Log{"a1", "a2", "late2"}));
}

TEST(SubjectTest, AnObserverMayDestroyTheSubjectItListensTo)
{
    auto subject = std::make_unique<Subject<int>>();
    int laterCalls = 0;
    // The subject is destroyed while its own OnNext is still running. The publish must therefore
    // not touch the subject's members afterwards, yet it still has to reach the next observer,
    // which makes laterCalls 1.
    auto destroyer = subject->AsObservable().Subscribe([&](int) { subject.reset(); });
    auto later = subject->AsObservable().Subscribe([&](int) { ++laterCalls; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(laterCalls, 1);
    // The handle outlives the subject, and disposing it then must simply do nothing.
    destroyer.Dispose();
}

TEST(SubjectTest, ASignalStreamTakesObserversWithoutAValue)
{
    Subject<Unit> popped;
    int signals = 0;
    // A stream of Unit accepts a handler without parameters, since the value carries no
    // information.
    auto subscription = popped.AsObservable().Subscribe([&] { ++signals; });
    popped.OnNext({});
    popped.OnNext({});
    EXPECT_EQ(signals, 2);
}
