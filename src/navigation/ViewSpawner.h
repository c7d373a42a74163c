// ViewSpawner: the navigator's spawn and despawn handlers for views made
// from registered templates through a dependency-injection container. A view
// is made one frame after it is asked for, under its layer's group, injected
// before it wakes; a released view is destroyed at the end of the frame.
#pragma once
#include "navigation/NavigationBase.h"
#include <string>

namespace brindo {

class DiContainer;

class ViewSpawner {
public:
    // Spawns the template at folder + "/" + name (or name when folder is empty).
    // The container must outlive the navigator's use of the handler.
    [[nodiscard]] static NavigationBase::SpawnAsyncHandler FromTemplates(DiContainer& container,
                                                                           std::string folder);
    [[nodiscard]] static NavigationBase::DespawnHandler Destroying();
};

} // namespace brindo
