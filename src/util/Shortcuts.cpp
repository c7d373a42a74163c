/*
 * Creates scene objects and returns references to them; a template instance receives its name only
 * after it has been instantiated, not during.
 */
#include "util/Shortcuts.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/Template.h"

namespace brindo {

GameObject& Shortcuts::Instantiate(const Template& source, Transform* parent, std::string name)
{
    GameObject& instance = source.Instantiate(parent);
    instance.SetName(std::move(name));
    return instance;
}

GameObject& Shortcuts::NewSceneObject(Transform* parent, std::string name)
{
    return GameObject::Create(std::move(name), parent);
}

} // namespace brindo
