/*
 * Passes a state name from a change request to the loop that enters it.
 */
#include "toolkit/FsmBase.h"

#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"

#include <utility>

namespace brindo {

void FsmBase::RequestState(const std::string& name)
{
    // Checked first, so an unknown name leaves the running state and any pending request
    // untouched.
    if (!HasState(name)) throw ArgumentException(name + "가 존재하지 않습니다.");
    _isExecuteState = false;
    _nextStateName = name;
}

std::string FsmBase::EnterNextState()
{
    _isExecuteState = true;
    // Without a new request, the next call enters an empty name.
    _currentStateName = std::exchange(_nextStateName, {});
    return _currentStateName;
}

void FsmBase::LogEnter(const std::string& name) const { Log::Verbose(_fsmName, "Enter : " + name); }

void FsmBase::LogExit(const std::string& name) const { Log::Verbose(_fsmName, "Exit : " + name); }

} // namespace brindo
