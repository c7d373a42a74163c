#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentCast.h"

namespace brindo {

namespace {

// Whether every enabled group on the object and above it (up to one that ignores its parents) has `allows`.
template <typename Allows>
bool EveryGroupAllows(const GameObject& object, Allows allows)
{
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        const auto& components = current->components();
        for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const auto* group = ComponentCast<CanvasGroup>(components[i].get());
            if (group == nullptr || !group->enabled()) continue;
            if (!allows(*group)) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    return EveryGroupAllows(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    return EveryGroupAllows(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

} // namespace brindo
