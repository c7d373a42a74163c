// Streams: the cost of one message on the bus (target: 10 observers in
// under 100 ns, with no allocation), of a subject's publish, of an
// operator chain, and of subscribing and ending a subscription.
#include "AllocationCounter.h"

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <benchmark/benchmark.h>

#include <cstddef>

using namespace brindo;

namespace {

// Times publishing to ten observers, pushing values through an operator chain, and subscribing and
// disposing in a loop. The publishing benchmarks subscribe first, then note the allocation count,
// run the timed loop and report the difference. Their observers add to a local total that is
// passed to DoNotOptimize, so the delivered values count as used.
struct PointsMessage {
    int Score = 0;
};

void ReportAllocations(benchmark::State& state, std::size_t before)
{
    // kAvgIterations divides the difference by the iteration count: 500 allocations in 1,000
    // iterations show as 0.5.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_BusPublishToTenObservers(benchmark::State& state)
{
    MessageBroker broker;
    CompositeDisposable subscriptions;
    long total = 0;
    for (int i = 0; i < 10; ++i) {
        broker.Receive<PointsMessage>().Subscribe([&total](const PointsMessage& m) { total += m.Score; }).AddTo(
            subscriptions);
    }
    // Read after the observers are subscribed, so that what the setup allocates is left out of the
    // result.
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        broker.Publish(PointsMessage{1});
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BusPublishToTenObservers);

void BM_SubjectPublishToTenObservers(benchmark::State& state)
{
    Subject<int> subject;
    CompositeDisposable subscriptions;
    long total = 0;
    for (int i = 0; i < 10; ++i) subject.AsObservable().Subscribe([&total](int v) { total += v; }).AddTo(subscriptions);
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        subject.OnNext(1);
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SubjectPublishToTenObservers);

void BM_PropertyChangeThroughOperatorChain(benchmark::State& state)
{
    ReactiveProperty<float> clock(300);
    long total = 0;
    // Values of 59 or less stop at Where, and the rest become whole minutes: 299.99 gives 4. The
    // observer runs only when that minute differs from the last one, so most changes travel the
    // chain without reaching it.
    auto subscription = clock.AsObservable()
                            .Where([](float s) { return s > 59; })
                            .Select([](float s) { return static_cast<int>(s / 60); })
                            .DistinctUntilChanged()
                            .Subscribe([&total](int m) { total += m; });
    float left = 300;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Falls by 0.01 a pass and jumps back to 300 once it is at or below 60, about 24,000
        // passes a cycle. The property therefore gets a different value on each pass.
        left = left > 60 ? left - 0.01f : 300;
        clock.SetValue(left);
        benchmark::DoNotOptimize(total);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PropertyChangeThroughOperatorChain);

void BM_SubscribeAndDispose(benchmark::State& state)
{
    MessageBroker broker;
    // Fetched once, so the loop times Subscribe and Dispose without the Receive lookup.
    Observable<PointsMessage> messages = broker.Receive<PointsMessage>();
    for (auto _ : state) {
        Subscription subscription = messages.Subscribe([](const PointsMessage& m) { benchmark::DoNotOptimize(m); });
        subscription.Dispose();
    }
}
BENCHMARK(BM_SubscribeAndDispose);

} // namespace

BENCHMARK_MAIN();
