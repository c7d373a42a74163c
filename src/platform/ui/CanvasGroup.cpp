#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentCast.h"

namespace brindo {

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        const auto& components = current->components();
        for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const auto* group = ComponentCast<CanvasGroup>(components[i].get());
            if (group == nullptr || !group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace brindo
