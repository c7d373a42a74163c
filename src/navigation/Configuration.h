// Configuration: an immutable request to open a view or a scene, made with
// Configuration::Builder. Its parameter set is never null: Build takes an
// empty pooled one when none was given.
#pragma once
#include "navigation/NavigationEnums.h"
#include "navigation/Parameters.h"
#include <ostream>
#include <string>

namespace brindo {

// Tells SetName whether to overwrite the template name as well.
enum class TemplateNaming { Separate, SameAsName };

// Copies share one parameter set, because the pointer is copied and not the set. The class has no
// step that gives the set back to the pool; that is left to whoever handles the request.
class Configuration {
public:
    class Builder;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& TemplateName() const { return _templateName; }
    [[nodiscard]] ContentLayer Layer() const { return _layer; }
    // Gives write access even through a const configuration, and a change shows in the copies too.
    // The pointer is not checked here; Build has filled it.
    [[nodiscard]] Parameters& GetParameters() const { return *_parameters; }
    [[nodiscard]] brindo::TransitionType GetTransitionType() const { return _transitionType; }
    [[nodiscard]] bool AutoSorting() const { return _autoSorting; }

    friend std::ostream& operator<<(std::ostream& out, const Configuration& configuration)
    {
        return out << configuration._name;
    }

private:
    // Private, so that a new configuration starts in the nested Builder, which may use it, and
    // comes out through Build.
    Configuration() = default;

    std::string _name;
    std::string _templateName;
    ContentLayer _layer = ContentLayer::Page;
    Parameters* _parameters = nullptr;
    brindo::TransitionType _transitionType = brindo::TransitionType::None;
    bool _autoSorting = true;
};

// The setters write straight into an unfinished Configuration, whose defaults stand for what is
// not set: a page, no transition, auto sorting on.
class Configuration::Builder {
public:
    // With the default naming the template name is left as it was, empty if never set. SameAsName
    // replaces one set earlier.
    Builder& SetName(std::string name, TemplateNaming naming = TemplateNaming::Separate);
    Builder& SetTemplateName(std::string name);
    Builder& SetLayer(ContentLayer layer);
    Builder& SetParameters(Parameters& set);
    Builder& SetTransitionType(brindo::TransitionType type);
    Builder& SetAutoSorting(bool autoSorting);

    [[nodiscard]] const std::string& GetName() const { return _value._name; }
    [[nodiscard]] const std::string& GetTemplateName() const { return _value._templateName; }
    [[nodiscard]] ContentLayer GetUiLayer() const { return _value._layer; }
    // Null until SetParameters is called, unlike the getter of a built configuration.
    [[nodiscard]] Parameters* GetParameters() const { return _value._parameters; }
    [[nodiscard]] brindo::TransitionType GetTransitionType() const { return _value._transitionType; }
    [[nodiscard]] bool AutoSorting() const { return _value._autoSorting; }

    [[nodiscard]] Configuration Build() const;

private:
    Configuration _value;
};

} // namespace brindo
