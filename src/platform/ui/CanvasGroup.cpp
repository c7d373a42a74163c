#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace brindo {

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        for (const auto& component : current->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace brindo
