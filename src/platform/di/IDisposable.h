// IDisposable: a bound object whose Dispose the container calls once, when
// the container (or its context) ends, in the reverse order of creation.
#pragma once

namespace brindo {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace brindo
