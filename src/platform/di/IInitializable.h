// IInitializable: a bound object whose Initialize the container calls once,
// when its context starts (after installing and injecting), in binding order.
#pragma once

namespace brindo {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace brindo
