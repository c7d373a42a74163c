// RoutineFsm: a component state machine whose states are routines run by
// the component's routine scheduler. StartFsm starts it; disabling the
// component ends it (its routines stop with it). States are registered
// when the component is created, by ProcessCachedStates.
#pragma once

#include "platform/core/Task.h"
#include "toolkit/FsmBase.h"
#include "toolkit/StateTable.h"

#include <functional>
#include <string>

namespace brindo {

class RoutineFsm : public FsmBase {
public:
    using State = std::function<Task<>()>;

    // Whether entering and leaving states is logged.
    bool IsLog = true;

    void Awake() override;
    void OnDisable() override;

    // Requests initState and (re)starts the main routine.
    void StartFsm(const std::string& initState);
    // Requests a registered state (ArgumentException for an unknown name).
    void ChangeState(const std::string& newState);

    void RegisterState(std::string name, State state);
    template <typename Self>
    void RegisterState(std::string name, Task<> (Self::*method)())
    {
        Self* self = static_cast<Self*>(this);
        RegisterState(std::move(name), [self, method] { return (self->*method)(); });
    }

protected:
    RoutineFsm() : FsmBase("RoutineFsm") {}

    // Registers the states of the concrete class; called once at creation.
    virtual void ProcessCachedStates() {}

    [[nodiscard]] bool HasState(const std::string& name) const override { return _cachedStateSet.Contains(name); }

private:
    Task<> MainRoutine();

    StateTable<State> _cachedStateSet;
    RoutineHandle _mainRoutine;
    bool _isRunning = false;
};

} // namespace brindo
