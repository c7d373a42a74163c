/*
 * Keeps the object tree consistent while objects are created, moved, switched on or off and
 * destroyed. Each object in the tree is owned by one list, its parent's children or a scene's
 * roots, and Adopt, SetParent, DontDestroyOnLoad and DestroyNow move or end that ownership. The
 * active state is cached per object and pushed down by UpdateActiveInHierarchy, which activates
 * and deactivates the components on the way. Destroy only queues with the engine; DestroyNow and
 * DestroyComponentNow do the teardown. The lookups share FindComponent, which walks the scenes
 * through Visit.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneChanges.h"

#include <algorithm>
#include <cassert>

namespace brindo {
namespace {

// Goes up in DestroyNow as well as in SetParent, since a removal also changes the tree's shape.
std::uint64_t g_parentChanges = 0;

// Moves ownership out of the list to the caller and closes the gap, so the siblings keep their
// order. The object must be in the list; only the assert checks it.
std::unique_ptr<GameObject> Take(std::vector<std::unique_ptr<GameObject>>& list, GameObject& object)
{
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &object; });
    assert(found != list.end() && "object is not among its parent's children");
    std::unique_ptr<GameObject> owned = std::move(*found);
    list.erase(found);
    return owned;
}

} // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

// Children go before this object's own components, and components go last to first, so the
// transform, which Create puts in first, outlives the others.
GameObject::~GameObject()
{
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent)
{
    GameObject& adopted = *object;
    if (parent != nullptr) {
        GameObject& parentObject = parent->gameObject();
        adopted._parent = &parentObject;
        adopted._scene = parentObject._scene;
        parentObject._children.push_back(std::move(object));
    } else {
        Scene& scene = Engine::Current().scenes().SceneForNewRoots();
        adopted._scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    SceneChanges::Note();
    // The cached state starts as false, so this call is what first activates the components, and
    // only when the parent is active too. The scene and parent links must be set by then.
    adopted.UpdateActiveInHierarchy();
    return adopted;
}

GameObject& GameObject::Root()
{
    GameObject* object = this;
    while (object->_parent != nullptr) object = object->_parent;
    return *object;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

// An unchanged result ends the descent, as the descendants depend only on this cached value. For
// example, a child with _activeSelf true under a parent that goes inactive becomes inactive, but
// keeps _activeSelf and comes back with the parent.
void GameObject::UpdateActiveInHierarchy()
{
    const bool parentActive = _parent == nullptr || _parent->_activeInHierarchy;
    const bool active = _activeSelf && parentActive && !_destroying;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    SceneChanges::Note();
    // Indexes, not iterators: lifecycle steps may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed) continue;
        if (active) {
            component.Activate();
        } else {
            component.Deactivate();
        }
        // A component's callback may have switched this object the other way. The nested call has
        // then already handled the components and children, so going on would apply an outdated
        // state.
        if (_activeInHierarchy != active) return;
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> component, unsigned callbacks)
{
    Component& attached = *component;
    attached._gameObject = this;
    attached._callbacks = callbacks;
    _components.push_back(std::move(component));
    SceneChanges::Note();
    // On an inactive object the component waits for UpdateActiveInHierarchy to activate it.
    if (_activeInHierarchy) attached.Activate();
    return attached;
}

void GameObject::SetParent(GameObject* parent)
{
    if (parent == _parent) return;
    for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        assert(ancestor != this && "cannot parent an object under its own descendant");
    }
    ++g_parentChanges;
    SceneChanges::Note();
    // Must come before _parent and _scene are changed, because they tell which list owns the
    // object now.
    std::unique_ptr<GameObject> owned =
        _parent != nullptr ? Take(_parent->_children, *this) : Take(_scene->_roots, *this);
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(owned));
        SetSceneRecursive(parent->_scene);
    } else {
        Scene& scene = Engine::Current().scenes().SceneForNewRoots();
        scene._roots.push_back(std::move(owned));
        SetSceneRecursive(&scene);
    }
    UpdateActiveInHierarchy();
}

std::uint64_t GameObject::ParentChanges() { return g_parentChanges; }

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::Destroy(GameObject& object)
{
    if (object._destroying) return;
    // Makes a second Destroy do nothing. The object stays in the tree, with its active state as it
    // was, until DestroyNow runs.
    object._destroying = true;
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component& component)
{
    // An object cannot be without its transform, so destroying the transform destroys the whole
    // object.
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    Engine::Current().QueueDestroy(component);
}

// Runs the destroy callbacks for the whole subtree, children first, while all of its memory is
// still there. _destroyed is set before OnDestroy, so GetComponent no longer returns the component
// and it is not notified twice.
void GameObject::NotifyDestroy()
{
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyDestroy();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed) continue;
        component._destroyed = true;
        SceneChanges::Note();
        component.OnDestroy();
        component.StopAllRoutines();
        if (component._destroySource) component._destroySource->Cancel();
    }
}

// The order matters: _destroying forces the active state to false, so components are deactivated
// first, then notified, and only then is the object detached and freed.
void GameObject::DestroyNow()
{
    _destroying = true;
    UpdateActiveInHierarchy();
    NotifyDestroy();
    ++g_parentChanges;
    SceneChanges::Note();
    std::unique_ptr<GameObject> owned =
        _parent != nullptr ? Take(_parent->_children, *this) : Take(_scene->_roots, *this);
    // Frees this object, so no member may be touched afterwards.
    owned.reset();
}

void GameObject::DestroyComponentNow(Component& component)
{
    if (component._destroyed) return;
    component.Deactivate();
    component._destroyed = true;
    SceneChanges::Note();
    component.OnDestroy();
    component.StopAllRoutines();
    if (component._destroySource) component._destroySource->Cancel();
    auto found = std::find_if(_components.begin(), _components.end(),
                              [&](const auto& entry) { return entry.get() == &component; });
    // Frees the component; the reference passed in dangles from here on.
    if (found != _components.end()) _components.erase(found);
}

// Returns the first non-null result of the probe, searching the active scene, then the additive
// ones, then the persistent one. Visit cannot be stopped midway, so the null check keeps later
// objects under the same root from replacing the match.
Component* GameObject::FindComponent(const std::function<Component*(GameObject&)>& probe)
{
    SceneManager& scenes = Engine::Current().scenes();
    Component* result = nullptr;
    auto search = [&](const Scene& scene) {
        for (const auto& root : scene.roots()) {
            root->Visit([&](GameObject& object) {
                if (result == nullptr) result = probe(object);
            });
            if (result != nullptr) return true;
        }
        return false;
    };
    if (search(scenes.ActiveScene())) return result;
    for (const auto& scene : scenes.AdditiveScenes()) {
        if (search(*scene)) return result;
    }
    search(scenes.PersistentScene());
    return result;
}

GameObject* GameObject::Find(const std::string& name)
{
    Component* found = FindComponent([&](GameObject& object) -> Component* {
        return object._activeInHierarchy && object._name == name ? object._transform : nullptr;
    });
    return found != nullptr ? &found->gameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    Component* found = FindComponent([&](GameObject& object) -> Component* {
        return object._activeInHierarchy && object._tag == tag ? object._transform : nullptr;
    });
    return found != nullptr ? &found->gameObject() : nullptr;
}

void GameObject::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out)
{
    FindComponent([&](GameObject& object) -> Component* {
        if (object._activeInHierarchy && object._tag == tag) out.push_back(&object);
        // Never reports a match, so the search goes on through all the scenes and collects every
        // object.
        return nullptr;
    });
}

void GameObject::DontDestroyOnLoad(GameObject& object)
{
    GameObject& root = object.Root();
    Scene& persistent = Engine::Current().scenes().PersistentScene();
    // Already persistent, so a repeated call changes nothing.
    if (root._scene == &persistent) return;
    std::unique_ptr<GameObject> owned = Take(root._scene->_roots, root);
    root.SetSceneRecursive(&persistent);
    persistent._roots.push_back(std::move(owned));
}

void GameObject::Visit(const std::function<void(GameObject&)>& visitor)
{
    visitor(*this);
    // By index, so that children the visitor appends are visited as well.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor);
}

} // namespace brindo
