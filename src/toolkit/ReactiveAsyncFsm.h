// ReactiveAsyncFsm: a component state machine whose states are tasks that
// take the machine's cancellation token. StartFsm starts (or restarts) it;
// StopFsm or destroying the component cancels the running state through
// that token.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "toolkit/FsmBase.h"

#include <functional>
#include <memory>
#include <string>

namespace brindo {

class ReactiveAsyncFsm : public FsmBase<std::function<Task<>(CancellationToken token)>> {
public:
    // Whether entering and leaving states is logged.
    bool LogPrint = false;

    void OnDestroy() override;

    // Cancels a running machine, then starts a new one in initState.
    void StartFsm(const std::string& initState);
    // Requests a registered state; the current state's own name is ignored.
    void ChangeState(const std::string& name);
    void StopFsm();

protected:
    ReactiveAsyncFsm() : FsmBase("AsyncFsm") {}

    // Waits one frame at a time while IsExecuteState() is true.
    virtual Task<> Idle(CancellationToken token);

private:
    Task<> FsmMain(CancellationToken token);
    void CancelMachine();

    std::unique_ptr<CancellationTokenSource> _cts;
};

} // namespace brindo
