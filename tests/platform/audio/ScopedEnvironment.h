// ScopedEnvironment: an environment variable set for the life of the object
// (SDL reads its audio driver and the disk driver's file from there).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace brindo::testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : _name(std::move(name))
    {
        if (const char* before = std::getenv(_name.c_str())) _previous = before;
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (_previous) setenv(_name.c_str(), _previous->c_str(), 1);
        else unsetenv(_name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    std::optional<std::string> _previous;
};

} // namespace brindo::testing
