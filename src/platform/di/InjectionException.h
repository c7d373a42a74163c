// InjectionException: the container refused a request (no binding, more
// than one, a bound object that is gone, a type that needs itself).
#pragma once

#include <stdexcept>
#include <string>

namespace brindo {

class InjectionException : public std::runtime_error {
public:
    explicit InjectionException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brindo
