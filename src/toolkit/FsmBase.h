// FsmBase: what the component state machines share. A state is a named,
// long-running step; a change request stores the next state's name and
// clears IsExecuteState, which tells the running state to return. The
// machine's main loop then enters the requested state.
#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace brindo {

class FsmBase : public Component {
public:
    // Sets the tag of the machine's log lines.
    void SetFsmName(std::string name) { _fsmName = std::move(name); }
    [[nodiscard]] const std::string& GetCurrentState() const { return _currentStateName; }

protected:
    explicit FsmBase(std::string fsmName) : _fsmName(std::move(fsmName)) {}

    // True while the current state should keep running.
    [[nodiscard]] bool IsExecuteState() const { return _isExecuteState; }
    [[nodiscard]] const std::string& FsmName() const { return _fsmName; }

    [[nodiscard]] virtual bool HasState(const std::string& name) const = 0;

    // Requests `name`; an unregistered name fails with an ArgumentException
    // "<name>가 존재하지 않습니다." and changes nothing.
    void RequestState(const std::string& name);
    // Makes the requested state current, sets IsExecuteState and clears the
    // request; returns the name entered.
    std::string EnterNextState();
    void ClearCurrentState() { _currentStateName.clear(); }
    void StopExecuting() { _isExecuteState = false; }

    void LogEnter(const std::string& name) const;
    void LogExit(const std::string& name) const;

private:
    std::string _currentStateName;
    std::string _nextStateName;
    std::string _fsmName;
    bool _isExecuteState = false;
};

} // namespace brindo
