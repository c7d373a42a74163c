// Unit: the value of a stream that only signals (a view was popped, a
// button was pressed) and carries nothing.
#pragma once

namespace brindo {

struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

} // namespace brindo
