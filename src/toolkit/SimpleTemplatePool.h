// SimpleTemplatePool: a pool of instances of one template. Idle instances
// wait inactive under the default parent; Spawn hands out the most recently
// returned one (making a new one when none is idle). The instances belong
// to the scene: the pool must not outlive them.
#pragma once

#include "platform/engine/Object.h"
#include "platform/resources/Template.h"

#include <vector>

namespace brindo {

class GameObject;
class Transform;

class SimpleTemplatePool {
public:
    // Makes `capacity` idle instances under defaultParent.
    SimpleTemplatePool(Transform& defaultParent, Template templateObject, int capacity);

    // Rename each handed-out instance "Item <number in use>".
    bool IsSmartName = false;

    // An active instance under `parent`, with local position zero, rotation
    // identity, scale one, as the last of its siblings.
    GameObject& Spawn(Transform* parent);
    // Deactivates the instance and puts it idle under the default parent
    // (returning one twice is not detected).
    void Despawn(GameObject& inst);
    // Returns every instance ever made, in creation order.
    void ForceDespawnAll();

    [[nodiscard]] int CountAll() const { return static_cast<int>(_instances.size()); }
    [[nodiscard]] int CountInactive() const { return static_cast<int>(_stack.size()); }

private:
    void CreateIdle(Transform* parent);
    static GameObject& Live(const Handle<GameObject>& instance);

    Template _templateObject;
    Handle<Transform> _defaultTransform;
    std::vector<Handle<GameObject>> _instances;
    std::vector<Handle<GameObject>> _stack;
};

} // namespace brindo
