// NavigationException: a navigator refused a request (nothing to pop, the
// named view is not open, already at the root). It fails the request's task.
#pragma once
#include <stdexcept>

namespace brindo {

class NavigationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brindo
