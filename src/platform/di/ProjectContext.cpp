// The process-wide context and its lookup.
#include "platform/di/ProjectContext.h"

#include "platform/engine/GameObject.h"

#include <cassert>

namespace brindo {
namespace {

// Holding a Handle instead of a raw pointer lets the lookup read as null once the context's object
// is destroyed, after which Create may run again.
Handle<ProjectContext>& Current()
{
    static Handle<ProjectContext> current;
    return current;
}

} // namespace

ProjectContext& ProjectContext::Create()
{
    assert(!Current() && "there is one project context at a time");
    GameObject& object = GameObject::Create("ProjectContext");
    // Component::Activate does nothing under an inactive object, so the context stays asleep while
    // installers are added.
    object.SetActive(false);
    GameObject::DontDestroyOnLoad(object);
    ProjectContext& context = object.AddComponent<ProjectContext>();
    Current() = context;
    return context;
}

ProjectContext* ProjectContext::Instance()
{
    return Current().Get();
}

} // namespace brindo
