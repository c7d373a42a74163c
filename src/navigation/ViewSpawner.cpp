// ViewSpawner: template instances as views, through the container.
#include "navigation/ViewSpawner.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/resources/Resources.h"
#include "toolkit/Exceptions.h"

namespace brindo {
namespace {

// The path is taken by value because the coroutine suspends before using it, when the caller's
// string may be gone.
Task<ViewController*> SpawnFromTemplate(DiContainer& container, std::string path, Transform* parent)
{
    co_await NextFrame();
    std::optional<Template> found = Resources::LoadTemplate(path);
    if (!found) throw ArgumentException("no view template at " + path);
    const Template& build = *found;
    // The container gets a factory instead of a finished object, so it decides which transform the
    // instance is built under.
    GameObject& instance = container.Instantiate(
        [&build](Transform& hidden) -> GameObject& { return build.Instantiate(&hidden); }, parent);
    auto* view = instance.GetComponent<ViewController>();
    if (view == nullptr) {
        // The instance is already in the scene, so it is removed before the error leaves; no
        // caller would ever hold it.
        GameObject::Destroy(instance);
        throw ArgumentException("the template at " + path + " carries no view controller");
    }
    co_return view;
}

} // namespace

NavigationBase::SpawnAsyncHandler ViewSpawner::FromTemplates(DiContainer& container, std::string folder)
{
    // Folder "pages" and name "home" load "pages/home"; an empty folder loads "home".
    return [&container, folder = std::move(folder)](const std::string& name, Transform* parent) {
        return SpawnFromTemplate(container, folder.empty() ? name : folder + "/" + name, parent);
    };
}

NavigationBase::DespawnHandler ViewSpawner::Destroying()
{
    return [](GameObject& instance) { GameObject::Destroy(instance); };
}

} // namespace brindo
