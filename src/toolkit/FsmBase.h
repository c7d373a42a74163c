// FsmBase: what the component state machines share. A state is a named,
// long-running step; a change request stores the next state's name and
// clears IsExecuteState, which tells the running state to return. The
// machine's main loop then enters the requested state.
#pragma once

#include "platform/engine/Component.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include "toolkit/StateTable.h"

#include <string>
#include <utility>

namespace brindo {

template <typename State>
class FsmBase : public Component {
public:
    // Registers a state under a name unless the name is taken.
    void RegisterState(std::string name, State state) { _cachedStateSet.Register(std::move(name), std::move(state)); }
    // Registers a member function of the concrete machine as a state.
    template <typename Self, typename... Args>
    void RegisterState(std::string name, Task<> (Self::*method)(Args...))
    {
        Self* self = static_cast<Self*>(this);
        RegisterState(std::move(name), [self, method](Args... args) { return (self->*method)(args...); });
    }

    // Sets the tag of the machine's log lines.
    void SetFsmName(std::string name) { _fsmName = std::move(name); }
    [[nodiscard]] const std::string& GetCurrentState() const { return _currentStateName; }

protected:
    explicit FsmBase(std::string fsmName) : _fsmName(std::move(fsmName)) {}

    // True while the current state should keep running.
    [[nodiscard]] bool IsExecuteState() const { return _isExecuteState; }

    // Requests `name`; an unregistered name fails with an ArgumentException
    // "<name>가 존재하지 않습니다." and changes nothing.
    void RequestState(const std::string& name)
    {
        if (!_cachedStateSet.Contains(name)) throw ArgumentException(name + "가 존재하지 않습니다.");
        _isExecuteState = false;
        _nextStateName = name;
    }
    // Makes the requested state current, sets IsExecuteState and clears the
    // request; returns the name entered.
    std::string EnterNextState()
    {
        _isExecuteState = true;
        _currentStateName = std::exchange(_nextStateName, {});
        return _currentStateName;
    }
    // The state of this name; a KeyNotFoundException when there is none.
    [[nodiscard]] const State& StateOf(const std::string& name) const { return _cachedStateSet.Get(name); }
    void ClearCurrentState() { _currentStateName.clear(); }
    void StopExecuting() { _isExecuteState = false; }

    void LogEnter(const std::string& name) const { Log::Verbose(_fsmName, "Enter : " + name); }
    void LogExit(const std::string& name) const { Log::Verbose(_fsmName, "Exit : " + name); }

private:
    std::string _currentStateName;
    std::string _nextStateName;
    StateTable<State> _cachedStateSet;
    std::string _fsmName;
    bool _isExecuteState = false;
};

} // namespace brindo
