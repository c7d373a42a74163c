// GameObject: a node of the scene tree. It owns its components and its
// children; destruction is queued and happens at the end of the frame.
#pragma once

#include "platform/engine/Object.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace brindo {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Creates an object under a parent (or as a root of the active scene)
    // with a plain Transform, or with a TransformType such as a RectTransform.
    template <typename TransformType = Transform>
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return _tag == tag; }

    [[nodiscard]] Transform& transform() const { return *_transform; }
    [[nodiscard]] GameObject* parent() const { return _parent; }
    [[nodiscard]] Scene* scene() const { return _scene; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    [[nodiscard]] GameObject& Root();

    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Queues this object (or a component) for destruction at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    [[nodiscard]] bool IsDestroying() const { return _destroying; }

    // Finds the first active object in the loaded scenes with this name or tag.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out);
    // The first component of type T in the loaded scenes (active objects only).
    template <typename T>
    static T* FindObjectOfType();

    // Keeps the root of this object's hierarchy alive across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Visits this object and its descendants depth first, parents before children.
    void Visit(const std::function<void(GameObject&)>& visitor);

    // Counts the objects moved under another parent since the program started, so that
    // what depends on the tree's shape (interface layouts) can tell whether it changed.
    [[nodiscard]] static std::uint64_t ParentChanges();

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    static GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    Component& Attach(std::unique_ptr<Component> component, unsigned callbacks);
    void SetParent(GameObject* parent);
    void UpdateActiveInHierarchy();
    void DestroyNow();
    void DestroyComponentNow(Component& component);
    void NotifyDestroy();
    void SetSceneRecursive(Scene* scene);
    static Component* FindComponent(const std::function<Component*(GameObject&)>& probe);

    std::string _name;
    std::string _tag = "Untagged";
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

namespace detail {
template <typename T>
constexpr unsigned ComponentCallbacks()
{
    unsigned flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) flags |= 1;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) flags |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) flags |= 4;
    return flags;
}
} // namespace detail

} // namespace brindo

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace brindo {

template <typename TransformType>
GameObject& GameObject::Create(std::string name, Transform* parent)
{
    static_assert(std::is_base_of_v<Transform, TransformType>);
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    auto transform = std::make_unique<TransformType>();
    Component* asComponent = transform.get();
    asComponent->_gameObject = object.get();
    asComponent->_callbacks = detail::ComponentCallbacks<TransformType>();
    object->_transform = transform.get();
    object->_components.push_back(std::move(transform));
    return Adopt(std::move(object), parent);
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), detail::ComponentCallbacks<T>());
    return added;
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components) {
        if (component->_destroyed) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (component->_destroyed) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <typename T>
T* GameObject::FindObjectOfType()
{
    return static_cast<T*>(FindComponent([](GameObject& object) -> Component* {
        return object._activeInHierarchy ? object.GetComponent<T>() : nullptr;
    }));
}

} // namespace brindo
