/*
 * Runs one state task at a time in a loop that ends when its token is cancelled. Each start
 * replaces the token source, so a loop left from an earlier start sees its own token cancelled and
 * cannot continue beside the new one.
 */
#include "toolkit/ReactiveAsyncFsm.h"

#include "platform/async/FrameAwaitables.h"
#include "toolkit/Log.h"

namespace brindo {
namespace {
constexpr const char* TAG = "ReactiveAsyncFsm";
}

void ReactiveAsyncFsm::OnDestroy() { StopFsm(); }

void ReactiveAsyncFsm::StartFsm(const std::string& initState)
{
    Log::Verbose(TAG, name() + " StartFsm " + initState);
    CancelMachine();
    _cts = std::make_unique<CancellationTokenSource>();
    // ChangeState ignores the current state's name, so without this a restart into the state that
    // was running would request nothing.
    ClearCurrentState();
    ChangeState(initState);
    FsmMain(_cts->Token()).Forget();
}

void ReactiveAsyncFsm::ChangeState(const std::string& name)
{
    if (name == GetCurrentState()) return;
    RequestState(name);
}

void ReactiveAsyncFsm::StopFsm()
{
    Log::Verbose(TAG, name() + " StopFsm");
    StopExecuting();
    CancelMachine();
}

void ReactiveAsyncFsm::CancelMachine()
{
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

Task<> ReactiveAsyncFsm::Idle(CancellationToken token)
{
    while (IsExecuteState()) co_await NextFrame(token);
}

Task<> ReactiveAsyncFsm::FsmMain(CancellationToken token)
{
    const Handle<Component> self(this);
    Log::Verbose(TAG, name() + " FsmMain");
    while (!token.IsCancellationRequested()) {
        const std::string state = EnterNextState();
        if (LogPrint) LogEnter(state);
        co_await StateOf(state)(token);
        // The component may have been destroyed during the state; no member may be touched before
        // this check.
        if (!self) co_return;
        if (LogPrint) LogExit(state);
        co_await NextFrame(token);
    }
}

} // namespace brindo

