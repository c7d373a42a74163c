/*
 * Makes new object trees by running a template's builder under a parent. An active instance is
 * built straight under its final parent; an inactive one is built under a shared inactive holder,
 * switched off there and only then moved. The overload with a position goes through the same steps
 * and places the finished root afterwards.
 */
#include "platform/resources/Template.h"

#include "platform/engine/GameObject.h"

#include <cassert>

namespace brindo {
namespace {

// An inactive holder in the persistent scene: instances built under it do
// not wake until they are moved out and activated.
GameObject& StagingObject()
{
    static Handle<GameObject> staging;
    // When the handle gives no object, as on the first call, a new holder is made and remembered.
    if (GameObject* existing = staging.Get()) return *existing;
    GameObject& created = GameObject::Create("TemplateStaging");
    created.SetActive(false);
    GameObject::DontDestroyOnLoad(created);
    staging = Handle<GameObject>(created);
    return created;
}

} // namespace

Template::Template(std::string path, std::shared_ptr<const TemplateBuilder> builder)
    : _path(std::move(path)), _builder(std::move(builder))
{
    assert(_builder && *_builder && "a template needs a builder");
}

std::string_view Template::name() const
{
    // A view is searched, so substr copies nothing; the result points into _path and must not
    // outlive this template.
    const std::string_view path = _path;
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

GameObject& Template::Instantiate(Transform* parent, InstanceActivation activation) const
{
    if (activation == InstanceActivation::Active) {
        GameObject& root = (*_builder)(parent);
        assert(root.transform().parent() == parent && "a template builder must create its root under the given parent");
        return root;
    }
    Transform& staging = StagingObject().transform();
    GameObject& root = (*_builder)(&staging);
    assert(root.transform().parent() == &staging && "a template builder must create its root under the given parent");
    // Must come before the move: under an active parent the root would otherwise become active on
    // leaving the holder.
    root.SetActive(false);
    root.transform().SetParent(parent, false);
    return root;
}

GameObject& Template::Instantiate(Transform* parent, Vector3 position, float rotation,
                                  InstanceActivation activation) const
{
    GameObject& root = Instantiate(parent, activation);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

} // namespace brindo
