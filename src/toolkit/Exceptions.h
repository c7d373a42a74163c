// The failures the game's frameworks raise for refused requests: a missing
// key, a bad argument, a missing object.
// They fail the task of the operation that raised them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindo {

class KeyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "The given key '<key>' was not present in the dictionary."
    static KeyNotFoundException ForKey(std::string_view key)
    {
        return KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
    }
};

class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brindo
