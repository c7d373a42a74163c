// TimeHelper: keyed count-down and count-up timers over frame-loop timers.
#include "apphelpers/TimeHelper.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/rx/FrameObservable.h"

#include <map>
#include <memory>
#include <utility>

namespace brindo {
namespace {

using TimeCheckDatas = std::map<std::string, std::shared_ptr<TimeCheckData>, std::less<>>;

// The map is created on first use and shared by all timers. Its std::less<> comparator lets a
// string_view be looked up without building a string.
TimeCheckDatas& Datas()
{
    static TimeCheckDatas datas;
    return datas;
}

TimeCheckData* Find(std::string_view key)
{
    const auto found = Datas().find(key);
    return found == Datas().end() ? nullptr : found->second.get();
}

// Compares the entry's address as well as the key: after Unregister and a new registration under
// the same key, a tick of the old entry no longer counts as registered.
bool IsRegistered(std::string_view key, const TimeCheckData& data) { return Find(key) == &data; }

double RealNow() { return NowFor(DelayType::Realtime); }

enum class Count { Down, Up };

// One run of a key's timer.
struct TimerRun {
    std::string key;
    double completeTime = 0;
    TimeHelper::AutoComplete autoComplete = TimeHelper::AutoComplete::Yes;
    Count count = Count::Down;
    // Seconds remaining when counting down, seconds elapsed when counting up.
    double value = 0;
    // The real time of the previous tick, or of the registration before the first one.
    double lastTick = 0;
    // Outlives the tick that set it, so Register can see that the run ended inside Subscribe.
    bool done = false;
};

void Tick(const std::weak_ptr<TimeCheckData>& entry, TimerRun& run)
{
    // The lock keeps the entry alive for the whole tick, even if a listener unregisters the key
    // while it is being raised.
    const std::shared_ptr<TimeCheckData> data = entry.lock();
    if (!data || run.done || !IsRegistered(run.key, *data)) return;
    const double now = RealNow();
    // Time is measured from the clock, not assumed from the interval, so late ticks do not add up
    // to drift: if 1.2 s pass after a value of 10, the countdown goes to 8.8.
    const double elapsed = now - std::exchange(run.lastTick, now);
    run.value += run.count == Count::Down ? -elapsed : elapsed;
    // A complete time of 0 ends on the first tick in both directions. The final tick raises only
    // the complete event, so next listeners never receive a remaining value of 0 or less.
    const bool complete = run.count == Count::Down ? run.value <= 0 : run.value >= run.completeTime;
    if (!complete) {
        data->TimeCheckEvent.NextEvent.Raise(run.value);
        return;
    }
    run.done = true;
    // Stopped before the listeners run: if one registers the key again, the new subscription is
    // stored in this same entry, and disposing afterwards would stop the new timer.
    data->TimeCheckDisposable.Dispose();
    data->TimeCheckEvent.CompleteEvent.Raise();
    // A complete listener may have started the key again: a running timer keeps it.
    if (run.autoComplete == TimeHelper::AutoComplete::Yes && IsRegistered(run.key, *data) &&
        data->TimeCheckDisposable.IsEmpty()) {
        Datas().erase(run.key);
    }
}

void Register(const std::string& key, double completeTime, const TimeHelper::NextAction& nextAction,
              const TimeHelper::CompleteAction& completeAction, double intervalTime,
              TimeHelper::AutoComplete autoComplete, Count count)
{
    if (key.empty()) return;
    // For a new key, operator[] inserts a null pointer, which the test below tells apart from a
    // registered entry.
    std::shared_ptr<TimeCheckData>& entry = Datas()[key];
    if (entry) {
        entry->TimeCheckDisposable.Dispose();
    } else {
        entry = std::make_shared<TimeCheckData>();
        entry->TimeCheckEvent.NextEvent.Add(nextAction);
        entry->TimeCheckEvent.CompleteEvent.Add(completeAction);
    }
    // Held here: the first tick comes inside Subscribe and may end the key.
    const std::shared_ptr<TimeCheckData> data = entry;
    // Shared by the tick callback and this function, so done can still be read after Subscribe
    // returns. With 3 seconds and an interval of 1, a countdown reports about 3, 2 and 1 and then
    // completes; counting up reports about 0, 1 and 2 first.
    const auto run = std::make_shared<TimerRun>(TimerRun{.key = key,
                                                         .completeTime = completeTime,
                                                         .autoComplete = autoComplete,
                                                         .count = count,
                                                         .value = count == Count::Down ? completeTime : 0.0,
                                                         .lastTick = RealNow(),
                                                         .done = false});
    // The callback holds the entry weakly because the entry owns the subscription; a shared
    // pointer would let the two keep each other alive.
    data->TimeCheckDisposable = FrameObservable::Timer(0, static_cast<float>(intervalTime), DelayType::Realtime)
                                    .Subscribe([entry = std::weak_ptr(data), run](long) { Tick(entry, *run); });
    // When the first tick completes the run, Tick disposes before this subscription has been
    // stored, so it has to be stopped here.
    if (run->done) data->TimeCheckDisposable.Dispose();
}

} // namespace

DateTime TimeHelper::Now() { return DateTime::Now(); }

void TimeHelper::RegisterRemainingTimeEvent(const std::string& key, double completeTime, NextAction nextAction,
                                            CompleteAction completeAction, double intervalTime,
                                            AutoComplete autoComplete)
{
    Register(key, completeTime, nextAction, completeAction, intervalTime, autoComplete, Count::Down);
}

void TimeHelper::RegisterElapsedTimeEvent(const std::string& key, double completeTime, NextAction nextAction,
                                          CompleteAction completeAction, double intervalTime,
                                          AutoComplete autoComplete)
{
    Register(key, completeTime, nextAction, completeAction, intervalTime, autoComplete, Count::Up);
}

// Also true for a finished timer registered with AutoComplete::No, since its key stays until
// Unregister.
bool TimeHelper::HasTimeCheckEvent(std::string_view key) { return Find(key) != nullptr; }

void TimeHelper::AddTimeCheckEvent(std::string_view key, const NextAction& nextAction,
                                   const CompleteAction& completeAction)
{
    if (TimeCheckData* data = Find(key)) {
        data->TimeCheckEvent.NextEvent.Add(nextAction);
        data->TimeCheckEvent.CompleteEvent.Add(completeAction);
    }
}

void TimeHelper::RemoveTimeCheckEvent(std::string_view key, const NextAction& nextAction,
                                      const CompleteAction& completeAction)
{
    if (TimeCheckData* data = Find(key)) {
        data->TimeCheckEvent.NextEvent.Remove(nextAction);
        data->TimeCheckEvent.CompleteEvent.Remove(completeAction);
    }
}

// The complete event is not raised.
void TimeHelper::Unregister(std::string_view key)
{
    const auto found = Datas().find(key);
    if (found == Datas().end()) return;
    // Moved out first: stopping the timer must not run into the erased entry.
    const std::shared_ptr<TimeCheckData> data = std::move(found->second);
    Datas().erase(found);
    data->TimeCheckDisposable.Dispose();
}

} // namespace brindo
