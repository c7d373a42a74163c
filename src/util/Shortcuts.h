// Shortcuts: making scene objects in one call: a named instance of a
// template, or a new empty object.
#pragma once

#include <string>

namespace brindo {

class GameObject;
class Template;
class Transform;

class Shortcuts {
public:
    // A new instance of the template under the parent (a root of the active
    // scene when null), given this name.
    static GameObject& Instantiate(const Template& source, Transform* parent, std::string name);
    // A new empty object under the parent (a root of the active scene when null).
    static GameObject& NewSceneObject(Transform* parent, std::string name);
};

} // namespace brindo
