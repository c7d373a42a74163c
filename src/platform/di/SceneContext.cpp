// Scene contexts hang their containers under the project container.
#include "platform/di/SceneContext.h"

#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"

namespace brindo {

SceneContext& SceneContext::Create(std::string name)
{
    GameObject& object = GameObject::Create(std::move(name));
    object.SetActive(false);
    return object.AddComponent<SceneContext>();
}

// A project context that exists but is not running counts as none, so a scene container asking at
// that moment gets no parent and can resolve just its own bindings.
DiContainer* SceneContext::ParentContainer() const
{
    ProjectContext* project = ProjectContext::Instance();
    return project != nullptr && project->IsRunning() ? &project->Container() : nullptr;
}

} // namespace brindo
