// ComponentHelper: putting objects under a parent: an existing object, a
// new instance of a template, or of a template found by its resource path.
#pragma once

#include <string_view>

namespace brindo {

class GameObject;
class Template;
class Transform;

class ComponentHelper {
public:
    // Moves the object under the parent with local position zero, no
    // rotation and scale one; returns the object.
    static GameObject& AddChild(Transform& parent, GameObject& object);
    // A new instance of the template under the parent, laid out as its builder places it.
    static GameObject& CreateChild(Transform& parent, const Template& source);
    // The same with the template registered at this resource path; a path
    // with no template is a NullReferenceException.
    static GameObject& CreateChildFromResources(Transform& parent, std::string_view path);
};

} // namespace brindo
