/*
 * Switches states by stopping the current state's routine and starting another on the owner
 * component.
 */
#include "toolkit/MicroFsm.h"

#include "toolkit/Log.h"

#include <cassert>

namespace brindo {

void MicroFsm::RegisterState(std::string name, StateFactory factory)
{
    _stateDic.Register(std::move(name), std::move(factory));
}

void MicroFsm::ChangeState(const std::string& name)
{
    Log::Verbose("MicroFsm", "change " + name);
    CurrentStateName = name;
    Stop();
    const StateFactory& factory = _stateDic.Get(name);
    _currentStateCoroutine = Owner().StartRoutine(factory());
}

void MicroFsm::Stop()
{
    // The handle is kept after stopping, so IsCurrentState still matches the last state.
    if (_currentStateCoroutine) _currentStateCoroutine->Stop();
}

bool MicroFsm::IsCurrentState(std::string_view name) const
{
    return _currentStateCoroutine.has_value() && CurrentStateName == name;
}

Component& MicroFsm::Owner() const
{
    Component* owner = _monoBehaviour.Get();
    // The assert vanishes when NDEBUG is defined, so callers must make sure the owner is still
    // alive.
    assert(owner != nullptr && "a MicroFsm was used after its owner component was destroyed");
    return *owner;
}

} // namespace brindo
