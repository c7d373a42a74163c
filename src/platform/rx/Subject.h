// Subject<T>: a stream that its owner feeds by hand. The owner keeps the
// subject private and hands out AsObservable(), so publishing and
// subscribing stay apart.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ObserverList.h"

#include <cassert>
#include <memory>

namespace brindo {

template <typename T>
class Subject {
public:
    Subject() : _observers(std::make_shared<ObserverList<T>>()) {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Each call keeps the observers alive until it returns, so an observer may
    // even destroy this subject.
    void OnNext(const T& value) { Pinned()->OnNext(value); }
    // After a failure or the completion the subject ignores values, and a
    // new observer receives the ending at once.
    void OnError(std::exception_ptr error) { Pinned()->OnError(error); }
    void OnCompleted() { Pinned()->OnCompleted(); }

    [[nodiscard]] Observable<T> AsObservable() const { return Observers()->AsObservable(); }
    [[nodiscard]] bool HasObservers() const { return Observers()->Count() > 0; }
    [[nodiscard]] bool IsStopped() const { return Observers()->IsStopped(); }

private:
    [[nodiscard]] const std::shared_ptr<ObserverList<T>>& Observers() const
    {
        assert(_observers && "a moved-from Subject was used");
        return _observers;
    }
    // A copy that keeps the observers alive for the rest of the call.
    [[nodiscard]] std::shared_ptr<ObserverList<T>> Pinned() const { return Observers(); }

    std::shared_ptr<ObserverList<T>> _observers;
};

} // namespace brindo
