// Configuration::Builder: chained setters for a navigation request.
#include "navigation/Configuration.h"
#include "navigation/ParametersPool.h"

namespace brindo {

Configuration::Builder& Configuration::Builder::SetName(std::string name, TemplateNaming naming)
{
    // Must come before the move below, which takes the contents of name.
    if (naming == TemplateNaming::SameAsName) _value._templateName = name;
    _value._name = std::move(name);
    return *this;
}

Configuration::Builder& Configuration::Builder::SetTemplateName(std::string name)
{
    _value._templateName = std::move(name);
    return *this;
}

Configuration::Builder& Configuration::Builder::SetLayer(ContentLayer layer)
{
    _value._layer = layer;
    return *this;
}

// Keeps the address, not a copy: the set must outlive the builder and the configurations built
// from it.
Configuration::Builder& Configuration::Builder::SetParameters(Parameters& set)
{
    _value._parameters = &set;
    return *this;
}

Configuration::Builder& Configuration::Builder::SetTransitionType(brindo::TransitionType type)
{
    _value._transitionType = type;
    return *this;
}

Configuration::Builder& Configuration::Builder::SetAutoSorting(bool autoSorting)
{
    _value._autoSorting = autoSorting;
    return *this;
}

// Fills in the missing set on the copy, so the builder's own pointer stays null and a second Build
// asks the pool again rather than sharing the first set.
Configuration Configuration::Builder::Build() const
{
    Configuration built = _value;
    if (built._parameters == nullptr) built._parameters = &ParametersPool::Get();
    return built;
}

} // namespace brindo
