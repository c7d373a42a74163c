// AwaitAll: awaits a pooled list of tasks together and returns the list to
// its pool, so a view's show, hide and prepare steps reuse their lists.
#pragma once
#include "platform/async/WhenAll.h"
#include "toolkit/ListPool.h"

namespace brindo {

// Takes the list from ListPool<Task<>>::Get(); the list goes back to the pool here.
inline Task<> AwaitAll(std::vector<Task<>>& tasks)
{
    struct ReleaseList {
        std::vector<Task<>>& list;
        ~ReleaseList() { ListPool<Task<>>::Release(list); }
    } release{tasks};
    if (tasks.size() == 1) {
        co_await std::move(tasks.front());
    } else if (!tasks.empty()) {
        co_await WhenAll(std::move(tasks));
    }
}

} // namespace brindo
