/*
 * Runs states back to back in one routine, which asks for the next state whenever the current one
 * completes and stops looping once the component is disabled.
 */
#include "toolkit/RoutineFsm.h"

namespace brindo {

void RoutineFsm::Awake() { ProcessCachedStates(); }

void RoutineFsm::OnDisable() { _isRunning = false; }

void RoutineFsm::StartFsm(const std::string& initState)
{
    // Requested before the old routine is stopped, so an unknown name throws while that routine is
    // still running.
    ChangeState(initState);
    if (_mainRoutine.IsRunning()) StopRoutine(_mainRoutine);
    _mainRoutine = StartRoutine(MainRoutine());
}

void RoutineFsm::ChangeState(const std::string& newState) { RequestState(newState); }

Task<> RoutineFsm::MainRoutine()
{
    const Handle<Component> self(this);
    _isRunning = true;
    while (_isRunning) {
        const std::string name = EnterNextState();
        if (IsLog) LogEnter(name);
        co_await StateOf(name)();
        if (!self) co_return;
        if (IsLog) LogExit(name);
    }
}

} // namespace brindo
