/*
 * Keeps callbacks per owner, keyed by the owner's slot and generation, and runs them on request
 * without removing them.
 */
#include "toolkit/DisposableManager.h"

namespace brindo {

DisposableManager& DisposableManager::Default()
{
    static DisposableManager manager;
    return manager;
}

void DisposableManager::Add(const Object& obj, DisposeAction disposable)
{
    _disposableDict[KeyOf(obj)].push_back(std::move(disposable));
}

void DisposableManager::Disposable(const Object& obj)
{
    const auto found = _disposableDict.find(KeyOf(obj));
    if (found == _disposableDict.end()) return;
    // A disposal may add to the group; walk by index.
    auto& group = found->second;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // Copied because an action that adds to this group can reallocate the vector holding the
        // function being run.
        DisposeAction action = group[i];
        if (action) action();
    }
}

} // namespace brindo
