// TimeCheckData: one keyed timer of TimeHelper: its listeners and the
// running timer's subscription.
#pragma once

#include "platform/rx/Subscription.h"
#include "apphelpers/TimeCheckAction.h"

namespace brindo {

struct TimeCheckEvent {
    // The remaining (or elapsed) seconds at each tick before the end.
    TimeCheckListeners<double> NextEvent;
    TimeCheckListeners<> CompleteEvent;
};

struct TimeCheckData {
    brindo::TimeCheckEvent TimeCheckEvent;
    Subscription TimeCheckDisposable;
};

} // namespace brindo
