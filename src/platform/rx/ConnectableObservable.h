// ConnectableObservable<T>: a published stream. Its observers share one
// subscription to the source, which Connect makes and disposing the returned
// connection ends; until then (and between connections) they receive nothing.
// Once the source has completed or failed, the published stream has ended
// for good, as every stream does.
#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ObserverList.h"

#include <memory>

namespace brindo {

template <typename T>
class ObserverList;

namespace detail {

// Feeds the source's notifications to the observers of a published stream.
template <typename T>
class PublishObserver final : public Observer<T> {
public:
    PublishObserver(std::shared_ptr<ObserverList<T>> observers, std::shared_ptr<CompositeDisposable> connection)
        : _observers(std::move(observers)), _connection(std::move(connection)) {}
    void OnNext(const T& value) override { _observers->OnNext(value); }
    void OnError(std::exception_ptr error) override
    {
        _connection->Dispose();
        _observers->OnError(error);
    }
    void OnCompleted() override
    {
        _connection->Dispose();
        _observers->OnCompleted();
    }

private:
    std::shared_ptr<ObserverList<T>> _observers;
    std::shared_ptr<CompositeDisposable> _connection;
};

} // namespace detail

template <typename T>
class ConnectableObservable {
public:
    explicit ConnectableObservable(Observable<T> source) : _state(std::make_shared<State>(std::move(source))) {}

    [[nodiscard]] Observable<T> AsObservable() const { return _state->observers->AsObservable(); }
    template <typename... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const
    {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    // Subscribes to the source once for every observer. While a connection
    // runs, Connect returns an empty subscription and the running one goes on.
    Subscription Connect();
    [[nodiscard]] bool IsConnected() const { return _state->connection && !_state->connection->IsDisposed(); }

private:
    struct State {
        explicit State(Observable<T> from) : source(std::move(from)) {}
        Observable<T> source;
        std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();
        std::shared_ptr<CompositeDisposable> connection;
    };

    std::shared_ptr<State> _state;
};

template <typename T>
Subscription ConnectableObservable<T>::Connect()
{
    if (IsConnected()) return {};
    auto connection = std::make_shared<CompositeDisposable>();
    _state->connection = connection;
    // A source that ends while subscribing disposes the connection before it is held.
    connection->Add(
        _state->source.Subscribe(std::make_shared<detail::PublishObserver<T>>(_state->observers, connection)));
    return Subscription::FromAction([connection] { connection->Dispose(); });
}

template <typename T>
ConnectableObservable<T> Observable<T>::Publish() const
{
    return ConnectableObservable<T>(*this);
}

} // namespace brindo
