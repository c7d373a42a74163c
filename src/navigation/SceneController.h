// SceneController: the per-scene hook of a scene change. The navigator
// finds it on a root object of the loaded scene, lets it initialise with the
// change's parameters, opens the root view it names and tells it when the
// transition is over. It is also the scene's installer of bindings.
//
// Every scene shares the "Bootstrap" scene (the process-wide parts); the
// first scene to start loads it next to itself, once per process.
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

    static constexpr const char* BOOTSTRAP_SCENE = "Bootstrap";

    // The first call starts loading "Bootstrap" next to the current scene and
    // returns the wait for it; none when it was asked for before, is loaded
    // already or no scene of that name is registered.
    [[nodiscard]] static std::optional<Task<>> LoadBootstrap();

protected:
    static inline bool _isLoadedBootstrap = false;
};

} // namespace brindo
