// Template: an object tree the game makes many times (a view, a dice cell,
// an effect), registered by path as a builder function. Instantiating a
// template runs its builder under a parent and returns the new root.
#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brindo {

class GameObject;
class Transform;

// Builds one instance under `parent` (a root of the active scene when null)
// and returns its root object, which must be a direct child of `parent`.
using TemplateBuilder = std::function<GameObject&(Transform* parent)>;

// Whether a new instance starts active, or inactive so that its components
// wake only when it is first activated.
enum class InstanceActivation { Active, Inactive };

class Template {
public:
    Template(std::string path, std::shared_ptr<const TemplateBuilder> builder);

    // The path it was registered under, for example "View/TitlePage".
    [[nodiscard]] const std::string& path() const { return _path; }
    // The last segment of the path ("TitlePage").
    [[nodiscard]] std::string_view name() const;

    // A new instance with the layout its builder gives it.
    GameObject& Instantiate(Transform* parent, InstanceActivation activation = InstanceActivation::Active) const;
    // A new instance placed at a world position and rotation (degrees about z).
    GameObject& Instantiate(Transform* parent, Vector3 position, float rotation,
                            InstanceActivation activation = InstanceActivation::Active) const;

    // Two templates are equal when they come from the same registration.
    friend bool operator==(const Template& a, const Template& b) { return a._builder == b._builder; }

private:
    std::string _path;
    std::shared_ptr<const TemplateBuilder> _builder;
};

} // namespace brindo
