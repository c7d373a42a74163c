/*
 * Queues scene loads and carries them out in ProcessPendingLoad, so LoadScene itself neither
 * destroys nor builds anything. A queued single load goes first, unloading the active and additive
 * scenes before its builder runs; additive loads follow. While a builder runs, _building points at
 * its scene, which is how SceneForNewRoots directs new roots there.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

#include <cassert>

namespace brindo {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad"))
{
}

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.contains(name); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    assert(IsRegistered(name) && "LoadScene: no scene is registered under this name");
    if (mode == LoadSceneMode::Single) {
        // A later single request replaces an earlier one that is still pending, whereas additive
        // requests pile up in order.
        _pending = name;
    } else {
        _pendingAdditive.push_back(name);
    }
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    if (_active->name() == name) return _active.get();
    for (const auto& scene : _additive) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::ProcessPendingLoad()
{
    if (!_pending.empty()) {
        const std::string name = std::exchange(_pending, {});
        UnloadActive();
        _active = std::make_unique<Scene>(name);
        Build(*_active);
    }
    // Taking the whole list first lets builders call LoadScene during the loop: their additive
    // requests land in the emptied member and wait for the next call.
    for (const std::string& name : std::exchange(_pendingAdditive, {})) {
        Build(*_additive.emplace_back(std::make_unique<Scene>(name)));
    }
}

void SceneManager::Build(Scene& scene)
{
    _building = &scene;
    _builders.at(scene.name())();
    _building = nullptr;
    _loadCount += 1;
    if (_onLoaded) _onLoaded(scene);
}

void SceneManager::UnloadActive()
{
    while (!_additive.empty()) {
        // Newest scene first, roots from last to first; the loop ends only if DestroyNow removes
        // the root from _roots.
        Scene& scene = *_additive.back();
        while (!scene._roots.empty()) scene._roots.back()->DestroyNow();
        _additive.pop_back();
    }
    while (!_active->_roots.empty()) _active->_roots.back()->DestroyNow();
}

void SceneManager::DestroyAll()
{
    UnloadActive();
    while (!_persistent->_roots.empty()) _persistent->_roots.back()->DestroyNow();
}

} // namespace brindo
