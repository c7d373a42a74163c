// StateTable: the states of a state machine by name. The first registration
// of a name wins; later ones are ignored.
#pragma once

#include "toolkit/Exceptions.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace brindo {

template <typename State>
class StateTable {
public:
    StateTable() { _states.reserve(10); }

    void Register(std::string name, State state) { _states.try_emplace(std::move(name), std::move(state)); }
    [[nodiscard]] bool Contains(const std::string& name) const { return _states.contains(name); }

    // The state of this name; a KeyNotFoundException when there is none.
    [[nodiscard]] const State& Get(const std::string& name) const
    {
        const auto found = _states.find(name);
        if (found == _states.end()) throw KeyNotFoundException::ForKey(name);
        return found->second;
    }

private:
    std::unordered_map<std::string, State> _states;
};

} // namespace brindo
