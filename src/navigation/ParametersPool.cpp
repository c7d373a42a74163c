// ParametersPool: parameter sets reused through the toolkit's object pool.
#include "navigation/ParametersPool.h"
#include "toolkit/ObjectPool.h"

namespace brindo {
namespace {

ObjectPool<Parameters>& Pool()
{
    static ObjectPool<Parameters> pool({}, [](Parameters& set) { set.Clear(); });
    return pool;
}

} // namespace

Parameters& ParametersPool::Get() { return Pool().Get(); }

void ParametersPool::Release(Parameters* set)
{
    if (set != nullptr) Pool().Release(*set);
}

int ParametersPool::CountActive() { return Pool().CountActive(); }

} // namespace brindo
