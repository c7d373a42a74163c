/*
 * Runs one state at a time in a loop task: each pass takes the pending name, awaits that state
 * until it returns, then takes the next.
 */
#include "toolkit/AsyncFsm.h"

#include "platform/async/FrameAwaitables.h"

namespace brindo {

void AsyncFsm::OnEnable()
{
    ProcessCachedStates();
    // Queued before the loop starts, because its first pass enters whatever name is pending.
    ChangeState("Idle");
    _isRunning = true;
    RunStates(++_run).WithAmbientToken(GetCancellationTokenOnDestroy()).Forget();
}

void AsyncFsm::OnDisable()
{
    StopExecuting();
    _isRunning = false;
}

void AsyncFsm::ChangeState(const std::string& newState) { RequestState(newState); }

void AsyncFsm::ProcessCachedStates() { RegisterState("Idle", &AsyncFsm::Idle); }

Task<> AsyncFsm::Idle()
{
    while (IsExecuteState()) co_await NextFrame();
}

Task<> AsyncFsm::RunStates(int run)
{
    const Handle<Component> self(this);
    while (_isRunning && run == _run) {
        const std::string name = EnterNextState();
        LogEnter(name);
        co_await StateOf(name)();
        // The component may be destroyed during the wait; its members must not be touched then.
        if (!self) co_return;
        LogExit(name);
    }
}

} // namespace brindo
