// WhenAll: starts every task at once and completes when all have ended.
// The first failure (in the order the tasks were given) fails the whole;
// the others still run to their end.
#pragma once

#include "platform/async/CompletionSource.h"
#include "platform/core/Task.h"

#include <memory>
#include <vector>

namespace brindo {

Task<> WhenAll(std::vector<Task<>> tasks);

template <typename... Tasks>
Task<> WhenAll(Task<> first, Tasks&&... rest)
{
    std::vector<Task<>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::forward<Tasks>(rest)), ...);
    return WhenAll(std::move(tasks));
}

} // namespace brindo
