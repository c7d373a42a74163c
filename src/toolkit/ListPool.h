// ListPool<T>: one process-wide pool of lists of T, so per-frame work
// (task lists, hit-test results) reuses lists instead of allocating them.
// A released list is emptied but keeps its capacity.
#pragma once

#include "toolkit/ObjectPool.h"

#include <vector>

namespace brindo {

template <typename T>
class SmartListPool;

template <typename T>
class ListPool {
public:
    // An empty list, pooled or new; give it back with Release.
    [[nodiscard]] static std::vector<T>& Get() { return Pool().Get(); }
    // A pooled list that goes back to the pool when the holder is disposed or destroyed.
    [[nodiscard]] static SmartListPool<T> GetSmart();
    // Empties the list and gives it back.
    static void Release(std::vector<T>& list) { Pool().Release(list); }
    // Only empties the list.
    static void Clear(std::vector<T>& list) { list.clear(); }

private:
    static ObjectPool<std::vector<T>>& Pool()
    {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

} // namespace brindo

#include "toolkit/SmartListPool.h"

namespace brindo {

template <typename T>
SmartListPool<T> ListPool<T>::GetSmart()
{
    return SmartListPool<T>(Get());
}

} // namespace brindo
