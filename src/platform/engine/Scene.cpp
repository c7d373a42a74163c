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

void SceneManager::LoadScene(const std::string& name)
{
    assert(IsRegistered(name) && "LoadScene: no scene is registered under this name");
    _pending = name;
}

void SceneManager::ProcessPendingLoad()
{
    if (_pending.empty()) return;
    const std::string name = std::exchange(_pending, {});
    UnloadActive();
    _active = std::make_unique<Scene>(name);
    _builders.at(name)();
    _loadCount += 1;
    if (_onLoaded) _onLoaded(*_active);
}

void SceneManager::UnloadActive()
{
    while (!_active->_roots.empty()) _active->_roots.back()->DestroyNow();
}

void SceneManager::DestroyAll()
{
    UnloadActive();
    while (!_persistent->_roots.empty()) _persistent->_roots.back()->DestroyNow();
}

} // namespace brindo
