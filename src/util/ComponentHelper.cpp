#include "util/ComponentHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "toolkit/Exceptions.h"
#include "util/EngineExtension.h"

#include <string>

namespace brindo {

GameObject& ComponentHelper::AddChild(Transform& parent, GameObject& object)
{
    EngineExtension::SetParentLocalReset(object.transform(), &parent);
    return object;
}

GameObject& ComponentHelper::CreateChild(Transform& parent, const Template& source)
{
    return source.Instantiate(&parent);
}

GameObject& ComponentHelper::CreateChildFromResources(Transform& parent, std::string_view path)
{
    const std::optional<Template> found = Resources::LoadTemplate(path);
    if (!found) throw NullReferenceException("No template at the resource path \"" + std::string(path) + "\"");
    return CreateChild(parent, *found);
}

} // namespace brindo
