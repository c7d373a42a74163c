// RoutineFsm: a component state machine whose states are routines run by
// the component's routine scheduler. StartFsm starts it; disabling the
// component ends it (its routines stop with it). States are registered
// when the component is created, by ProcessCachedStates.
#pragma once

#include "platform/core/Task.h"
#include "toolkit/FsmBase.h"

#include <functional>
#include <string>

namespace brindo {

class RoutineFsm : public FsmBase<std::function<Task<>()>> {
public:
    // Whether entering and leaving states is logged.
    bool IsLog = true;

    void Awake() override;
    void OnDisable() override;

    // Requests initState and (re)starts the main routine.
    void StartFsm(const std::string& initState);
    // Requests a registered state (ArgumentException for an unknown name).
    void ChangeState(const std::string& newState);

protected:
    RoutineFsm() : FsmBase("RoutineFsm") {}

    // Registers the states of the concrete class; called once at creation.
    virtual void ProcessCachedStates() {}

private:
    Task<> MainRoutine();

    RoutineHandle _mainRoutine;
    bool _isRunning = false;
};

} // namespace brindo
