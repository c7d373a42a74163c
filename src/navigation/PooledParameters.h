// PooledParameters: returns a request's parameter set to the pool once, also
// when the request fails or is refused.
#pragma once
#include "navigation/ParametersPool.h"
#include <utility>

namespace brindo {

class PooledParameters {
public:
    explicit PooledParameters(Parameters& set) : _set(&set) {}
    PooledParameters(const PooledParameters&) = delete;
    PooledParameters& operator=(const PooledParameters&) = delete;
    ~PooledParameters() { Release(); }
    void Release() { ParametersPool::Release(std::exchange(_set, nullptr)); }

private:
    Parameters* _set;
};

} // namespace brindo
