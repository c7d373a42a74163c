// SubViewController: a view inside another view's object tree, prepared,
// pushed, shown, hidden and popped together with its parent.
#pragma once
#include "navigation/ViewController.h"

namespace brindo {

class SubViewController : public ViewController {
public:
    // For parents that open a sub-view themselves: push, then show.
    Task<> PushAndShowAsync(Parameters& parameters)
    {
        Push(parameters);
        return ShowAsync();
    }
    // Hide, then pop.
    Task<> PopAndHideAsync()
    {
        co_await HideAsync();
        Pop();
    }
};

} // namespace brindo
