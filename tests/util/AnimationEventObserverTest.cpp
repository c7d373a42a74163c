/*
 * Registers actions under string keys on an observer and fires its events, both directly and from
 * another component's Update. A wait occupies its key like a registered action, completes on the
 * frame after the event and then frees the key. It ends with an exception if it is cancelled, if
 * the key is taken or if the observer is destroyed. The fixture turns these endings into flags and
 * gathers log lines for comparison.
 */
#include "TestEngine.h"

#include "platform/core/Debug.h"
#include "toolkit/Log.h"
#include "util/AnimationEventObserver.h"
#include "toolkit/Exceptions.h"

#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// Fires an observer's event from its own Update, once, when armed.
class EventSource : public Component {
public:
    AnimationEventObserver* observer = nullptr;
    bool armed = false;
    void Update() override
    {
        // Disarmed before firing, so the event comes once per arming. The observer must be set by
        // then.
        if (!armed) return;
        armed = false;
        observer->OnAnimationEvent("hit");
    }
};

class AnimationEventObserverTest : public EngineTest {
protected:
    // The event lines are logged at verbose level, so that level has to be on for them to reach
    // the listener. The destructor turns logging off again for the tests that follow.
    AnimationEventObserverTest() { Log::SetLevel(Log::LogLevel::Verbose); }
    ~AnimationEventObserverTest() override { Log::SetLevel(Log::LogLevel::None); }

    // Starts a wait for "hit" and records how it ended.
    void StartWaiting(CancellationToken token = {})
    {
        // The lambda is kept in a member because a coroutine reads its captures from the lambda
        // object. A local one would be gone once this method returns, while the wait is still
        // suspended.
        waiting = [this, token]() -> Task<> {
            try {
                co_await observer.WaitForEventAsync("hit", token);
                doneFrame = Time::FrameCount();
            } catch (const OperationCanceledException&) {
                cancelled = true;
            } catch (const ArgumentException&) {
                refused = true;
            }
        };
        waiting().Forget();
    }

    std::function<Task<>()> waiting;
    long doneFrame = -1;
    bool cancelled = false;
    bool refused = false;
    AnimationEventObserver& observer = GameObject::Create("animator").AddComponent<AnimationEventObserver>();
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed before the vector its callback writes to.
    DebugListener listener = Debug::Listen([this](const std::string& message, const std::string&, LogType) {
        lines.push_back(message);
    });
};

} // namespace

TEST_F(AnimationEventObserverTest, RegisteredActionsRunOnTheirEvent)
{
    int hits = 0;
    EXPECT_TRUE(observer.Register("hit", [&] { ++hits; }));
    // The refused second action must not replace the first, or hits would reach 101 at the most
    // harmful and not stay at 1.
    EXPECT_FALSE(observer.Register("hit", [&] { hits += 100; }));
    observer.OnAnimationEvent("hit");
    observer.OnAnimationEvent("other");
    EXPECT_EQ(hits, 1);
    observer.Unregister("hit");
    // Removing a key twice only logs a warning.
    observer.Unregister("hit");
    observer.OnAnimationEvent("hit");
    EXPECT_EQ(hits, 1);

    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[W] [AnimationEventObserver] hit는 이미 등록되어 있는 키 이다",
                         "[V] [AnimationEventObserver] Call Event : hit",
                         "[V] [AnimationEventObserver] Call Event : other",
                         "[W] [AnimationEventObserver] hit는 등록되지 않은 키이다.",
                         "[V] [AnimationEventObserver] Call Event : hit",
                     }));
}

TEST_F(AnimationEventObserverTest, AWaitCompletesOnTheFrameAfterTheEventAndUnregisters)
{
    auto& source = GameObject::Create("source").AddComponent<EventSource>();
    source.observer = &observer;
    struct Case { const char* when; bool fromUpdate; };
    // The second round waits on the same key, which works only because the first wait has released
    // it.
    for (const Case& c : {Case{"between frames", false}, Case{"during an update", true}}) {
        SCOPED_TRACE(c.when);
        doneFrame = -1;
        StartWaiting();
        Frames(2);
        EXPECT_TRUE(observer.IsRegistered("hit"));
        long eventFrame = Time::FrameCount();
        if (c.fromUpdate) {
            source.armed = true;
            Frames(1);
            // An event fired in Update belongs to the frame that has just run, so the count is
            // read again after it.
            eventFrame = Time::FrameCount();
        } else {
            observer.OnAnimationEvent("hit");
        }
        // The event alone doesn't resume the waiter. If it came in frame 10, doneFrame must become
        // 11.
        EXPECT_EQ(doneFrame, -1);
        Frames(1);
        EXPECT_EQ(doneFrame, eventFrame + 1);
        EXPECT_FALSE(observer.IsRegistered("hit"));
    }
}

TEST_F(AnimationEventObserverTest, ACancelledWaitUnregistersItsKey)
{
    CancellationTokenSource source;
    StartWaiting(source.Token());
    Frames(1);
    // Cancelling has to free the key as well, or a later wait for "hit" would be refused.
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(observer.IsRegistered("hit"));
}

TEST_F(AnimationEventObserverTest, AWaitOnATakenKeyFailsAndLeavesTheOwnerAlone)
{
    int hits = 0;
    ASSERT_TRUE(observer.Register("hit", [&] { ++hits; }));
    StartWaiting();
    // The refusal arrives without a frame passing, and the owner's action still runs afterwards.
    EXPECT_TRUE(refused);
    observer.OnAnimationEvent("hit");
    EXPECT_EQ(hits, 1);
}

TEST_F(AnimationEventObserverTest, AWaitEndsAsCancelledWhenTheObserverIsDestroyed)
{
    StartWaiting();
    Frames(1);
    GameObject::Destroy(observer.gameObject());
    Frames(2);
    EXPECT_TRUE(cancelled);
}
