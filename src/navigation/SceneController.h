// SceneController: the per-scene hook of a scene change. The navigator
// finds it on a root object of the loaded scene, lets it initialise with the
// change's parameters, opens the root view it names and tells it when the
// transition is over. It is also the scene's installer of bindings.
#pragma once
#include "navigation/Configuration.h"
#include "platform/core/Task.h"
#include "platform/di/Installer.h"
#include "platform/engine/Component.h"
#include <optional>

namespace brindo {

class SceneController : public Component, public Installer {
public:
    void InstallBindings() override {}
    virtual Task<> InitializeAsync(Parameters*) { return CompletedTask(); }
    virtual void Finalized() {}
    virtual void FinishTransition() {}
    // The view opened as the scene's root, or none.
    virtual std::optional<Configuration> GetRootViewConfiguration() { return std::nullopt; }
};

} // namespace brindo
