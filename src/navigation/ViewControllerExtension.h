// ViewControllerExtension: ends a stream with a view, so subscriptions made
// while a screen is open end when it is popped or hidden.
#pragma once
#include "navigation/ViewController.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ObservableOperators.h"

namespace brindo {

class ViewControllerExtension {
public:
    // The source's values until the view's popped signal fires.
    template <typename T>
    [[nodiscard]] static Observable<T> TakeUntilPopped(const Observable<T>& source, ViewController& view)
    {
        return source.TakeUntil(view.OnPopAsObservable());
    }
    // The source's values until the view's hidden signal fires.
    template <typename T>
    [[nodiscard]] static Observable<T> TakeUntilHid(const Observable<T>& source, ViewController& view)
    {
        return source.TakeUntil(view.OnHideAsObservable());
    }
};

} // namespace brindo
