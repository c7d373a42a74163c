// ViewDescription: a navigator's record of one live view, by layer and name.
#pragma once
#include "navigation/NavigationEnums.h"
#include "navigation/ViewController.h"
#include "platform/engine/Object.h"
#include <ostream>
#include <string>

namespace brindo {

struct ViewDescription {
    ViewDescription(ContentLayer layer, std::string name) : Layer(layer), Name(std::move(name)) {}

    ContentLayer Layer;
    std::string Name;
    // Filled in after spawning; null once the view is gone.
    Handle<ViewController> View;

    friend std::ostream& operator<<(std::ostream& out, const ViewDescription& desc) { return out << desc.Name; }
};

} // namespace brindo
