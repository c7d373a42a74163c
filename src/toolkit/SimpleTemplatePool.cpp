/*
 * Keeps two lists of handles: one of every instance made, and a stack of the idle ones. Spawning
 * pops the stack and despawning pushes onto it, so the difference in their sizes is the number in
 * use.
 */
#include "toolkit/SimpleTemplatePool.h"

#include "platform/engine/GameObject.h"

#include <cassert>
#include <string>

namespace brindo {

SimpleTemplatePool::SimpleTemplatePool(Transform& defaultParent, Template templateObject, int capacity)
    : _templateObject(std::move(templateObject)), _defaultTransform(defaultParent)
{
    for (int i = 0; i < capacity; ++i) CreateIdle(&defaultParent);
}

GameObject& SimpleTemplatePool::Spawn(Transform* parent)
{
    if (_stack.empty()) CreateIdle(parent);
    GameObject& item = Live(_stack.back());
    _stack.pop_back();
    // The item is already popped, so it counts itself: with 5 instances and 3 left idle it becomes
    // "Item 2".
    if (IsSmartName) item.SetName("Item " + std::to_string(_instances.size() - _stack.size()));
    item.SetActive(true);
    Transform& transform = item.transform();
    transform.SetParent(parent);
    transform.ResetLocal();
    transform.SetAsLastSibling();
    return item;
}

void SimpleTemplatePool::Despawn(GameObject& inst)
{
    inst.SetActive(false);
    inst.transform().SetParent(_defaultTransform.Get());
    _stack.emplace_back(inst);
}

void SimpleTemplatePool::ForceDespawnAll()
{
    // Despawn pushes every instance again, so those already idle would otherwise be on the stack
    // twice and could be handed out to two users.
    _stack.clear();
    for (const Handle<GameObject>& instance : _instances) Despawn(Live(instance));
}

void SimpleTemplatePool::CreateIdle(Transform* parent)
{
    GameObject& instance = _templateObject.Instantiate(parent, InstanceActivation::Inactive);
    _instances.emplace_back(instance);
    _stack.emplace_back(instance);
}

GameObject& SimpleTemplatePool::Live(const Handle<GameObject>& instance)
{
    GameObject* object = instance.Get();
    assert(object != nullptr && "a pooled instance was destroyed while its pool still uses it");
    return *object;
}

} // namespace brindo
