// MicroFsm: a small state machine held by a component, whose states are
// routines that the component runs. ChangeState switches at once: the
// running state's routine is stopped and the new one started.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "toolkit/StateTable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brindo {

class MicroFsm {
public:
    using StateFactory = std::function<Task<>()>;

    // The owner runs the state routines; the machine must not outlive it.
    explicit MicroFsm(Component& owner) : _monoBehaviour(owner) {}

    // The name of the last state changed to.
    std::string CurrentStateName;

    // Registers a state under a name unless the name is taken.
    void RegisterState(std::string name, StateFactory factory);
    // Switches to `name`; an unregistered name is a KeyNotFoundException
    // (after CurrentStateName was set and the running state stopped).
    void ChangeState(const std::string& name);
    // Stops the running state's routine.
    void Stop();
    // False until a state has been entered; then whether `name` is current.
    [[nodiscard]] bool IsCurrentState(std::string_view name) const;

private:
    Component& Owner() const;

    StateTable<StateFactory> _stateDic;
    Handle<Component> _monoBehaviour;
    std::optional<RoutineHandle> _currentStateCoroutine;
};

} // namespace brindo
