// AsyncFsm: a component state machine whose states are tasks. Enabling the
// component starts it in "Idle"; disabling it lets the current state return
// and ends the machine. A state runs while IsExecuteState() is true and
// returns once a change has been requested.
//
//   class Door : public AsyncFsm {
//   protected:
//       void ProcessCachedStates() override
//       {
//           AsyncFsm::ProcessCachedStates();
//           RegisterState("Open", &Door::Open);
//       }
//       Task<> Open() { while (IsExecuteState()) co_await NextFrame(); }
//   };
#pragma once

#include "platform/core/Task.h"
#include "toolkit/FsmBase.h"

#include <functional>
#include <string>

namespace brindo {

class AsyncFsm : public FsmBase<std::function<Task<>()>> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Requests a registered state (ArgumentException for an unknown name).
    void ChangeState(const std::string& newState);

protected:
    AsyncFsm() : FsmBase("AsyncFsm") {}

    // Registers the states of the concrete class; called on every enable.
    // Overrides call the base first, which registers "Idle".
    virtual void ProcessCachedStates();
    // Waits one frame at a time while IsExecuteState() is true.
    virtual Task<> Idle();

private:
    Task<> RunStates(int run);

    bool _isRunning = false;
    // Tells a loop of an earlier enable to end when the component is enabled again meanwhile.
    int _run = 0;
};

} // namespace brindo
