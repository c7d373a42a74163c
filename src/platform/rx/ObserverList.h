// ObserverList<T>: the observers of one stream, called in the order they
// subscribed. It is the shared core of subjects, reactive properties and the
// message bus.
//
// Publishing is re-entrant and allocation-free. While a publish runs, a new
// observer is appended but first called by the next publish, and a removed
// observer is only marked: it is skipped from then on and let go once the
// outermost publish has finished, so an observer may end its own or any
// other subscription from inside its callback.
#pragma once

#include "platform/rx/Observable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace brindo {

template <typename T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    // Adds an observer. On a list that has ended, the observer receives the
    // ending at once and is not kept. The list must be owned by a shared pointer.
    Subscription Add(ObserverPtr<T> observer);

    void OnNext(const T& value);
    // Ends the list: every observer receives the failure (or completion) and is let go.
    void OnError(std::exception_ptr error);
    void OnCompleted();

    [[nodiscard]] bool IsStopped() const { return _state != State::Open; }
    // Observers that have not been removed.
    [[nodiscard]] std::size_t Count() const;
    // A stream that adds its observers to this list while the list lives.
    [[nodiscard]] Observable<T> AsObservable();

private:
    enum class State { Open, Completed, Failed };

    struct Entry {
        std::uint64_t id;
        ObserverPtr<T> observer;
        bool removed = false;
    };

    // Counts nested publishes; the outermost one lets removed observers go.
    class PublishScope {
    public:
        explicit PublishScope(ObserverList& list) : _list(list) { ++_list._publishing; }
        PublishScope(const PublishScope&) = delete;
        PublishScope& operator=(const PublishScope&) = delete;
        ~PublishScope()
        {
            if (--_list._publishing == 0 && _list._hasRemoved) _list.Compact();
        }

    private:
        ObserverList& _list;
    };

    void Remove(std::uint64_t id);
    void Compact();
    template <typename Notify>
    void Stop(State state, Notify notify);
    void NotifyEnded(Observer<T>& observer) const;

    std::vector<Entry> _entries;  // in subscription order, so sorted by id
    std::uint64_t _nextId = 1;
    int _publishing = 0;
    bool _hasRemoved = false;
    State _state = State::Open;
    std::exception_ptr _error;
};

template <typename T>
Subscription ObserverList<T>::Add(ObserverPtr<T> observer)
{
    if (IsStopped()) {
        NotifyEnded(*observer);
        return {};
    }
    const std::uint64_t id = _nextId++;
    _entries.push_back({id, std::move(observer)});
    return Subscription::FromAction([list = this->weak_from_this(), id] {
        if (auto alive = list.lock()) alive->Remove(id);
    });
}

template <typename T>
void ObserverList<T>::OnNext(const T& value)
{
    if (IsStopped()) return;
    const std::size_t count = _entries.size();
    PublishScope scope(*this);
    for (std::size_t i = 0; i < count; ++i) {
        // NOTE: re-read the entry each time: a callback may append and so move the vector.
        if (_entries[i].removed) continue;
        _entries[i].observer->OnNext(value);
    }
}

template <typename T>
void ObserverList<T>::OnError(std::exception_ptr error)
{
    if (IsStopped()) return;
    _error = error;
    Stop(State::Failed, [&error](Observer<T>& observer) { observer.OnError(error); });
}

template <typename T>
void ObserverList<T>::OnCompleted()
{
    if (IsStopped()) return;
    Stop(State::Completed, [](Observer<T>& observer) { observer.OnCompleted(); });
}

template <typename T>
template <typename Notify>
void ObserverList<T>::Stop(State state, Notify notify)
{
    _state = state;
    PublishScope scope(*this);
    for (Entry& entry : _entries) {
        if (entry.removed) continue;
        entry.removed = true;
        _hasRemoved = true;
        notify(*entry.observer);
    }
}

template <typename T>
void ObserverList<T>::NotifyEnded(Observer<T>& observer) const
{
    if (_state == State::Failed) {
        observer.OnError(_error);
    } else {
        observer.OnCompleted();
    }
}

template <typename T>
std::size_t ObserverList<T>::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.removed; }));
}

template <typename T>
Observable<T> ObserverList<T>::AsObservable()
{
    return Observable<T>::Create([list = this->weak_from_this()](ObserverPtr<T> observer) -> Subscription {
        auto alive = list.lock();
        if (!alive) return {};
        return alive->Add(std::move(observer));
    });
}

template <typename T>
void ObserverList<T>::Remove(std::uint64_t id)
{
    auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
                                  [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
    if (found == _entries.end() || found->id != id || found->removed) return;
    if (_publishing > 0) {
        found->removed = true;
        _hasRemoved = true;
        return;
    }
    // Let go after the erase: the observer's destructor may use this list again.
    ObserverPtr<T> ended = std::move(found->observer);
    _entries.erase(found);
}

template <typename T>
void ObserverList<T>::Compact()
{
    std::vector<ObserverPtr<T>> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].removed) {
            ended.push_back(std::move(_entries[i].observer));
        } else {
            if (kept != i) _entries[kept] = std::move(_entries[i]);
            ++kept;
        }
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
    _hasRemoved = false;
    // `ended` goes here, after the list is consistent again.
}

} // namespace brindo
