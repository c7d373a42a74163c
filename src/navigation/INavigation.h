// INavigation: what a view knows of the navigator that opened it.
#pragma once
#include "navigation/NavigationEnums.h"
#include "platform/core/Task.h"

namespace brindo {

class INavigation {
public:
    virtual ~INavigation() = default;
    // Closes the top view of the page stack.
    virtual Task<> PopAsync(bool restoreLast, TransitionType transitionType) = 0;
    // Closes the top system dialog.
    virtual Task<> PopSystemAsync() = 0;
};

} // namespace brindo
