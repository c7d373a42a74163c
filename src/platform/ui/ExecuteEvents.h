// ExecuteEvents: finds the components of an object that handle an event
// and calls them. The handlers are collected before any is called, and each
// is skipped if an earlier one disabled or destroyed it.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

namespace brindo::ExecuteEvents {

template <typename Handler>
[[nodiscard]] bool CanHandle(const GameObject& object)
{
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && ComponentCast<Handler>(component.get()) != nullptr) return true;
    }
    return false;
}

// The object itself or its nearest parent with a handler, or null.
template <typename Handler>
[[nodiscard]] GameObject* GetEventHandler(GameObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (CanHandle<Handler>(*object)) return object;
    }
    return nullptr;
}

// Calls `call` with every handler on the object; false when there was none.
template <typename Handler, typename Call>
bool ForEachHandler(GameObject* target, Call call)
{
    if (target == nullptr || !target->activeInHierarchy()) return false;
    std::vector<Handle<Component>> handlers;
    for (const auto& component : target->components()) {
        if (component->isActiveAndEnabled() && ComponentCast<Handler>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Handle<Component>& handle : handlers) {
        Component* component = handle.Get();
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        call(*ComponentCast<Handler>(component));
    }
    return !handlers.empty();
}

// Calls every handler on the object; false when there was none.
template <typename Handler>
bool Execute(GameObject* target, PointerEventData& eventData, void (Handler::*method)(PointerEventData&))
{
    return ForEachHandler<Handler>(target, [&](Handler& handler) { (handler.*method)(eventData); });
}

// The same for events without pointer data (submit).
template <typename Handler>
bool Execute(GameObject* target, void (Handler::*method)())
{
    return ForEachHandler<Handler>(target, [&](Handler& handler) { (handler.*method)(); });
}

// Calls the handlers of the first object from `root` upwards that has any; returns that object.
template <typename Handler>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData, void (Handler::*method)(PointerEventData&))
{
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler != nullptr) Execute<Handler>(handler, eventData, method);
    return handler;
}

} // namespace brindo::ExecuteEvents
