// Context: a component that owns a container and brings it to life. Run
// installs the installers in the order they were added, injects this object
// and everything under it, activates the object (so its components wake up
// after they received Construct), then runs the container's initialise step.
// When the context is destroyed its container is disposed and released.
// SceneContext and ProjectContext choose the container's parent.
#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace brindo {

class Context : public Component {
public:
    // A component installer of the scene; it must live until Run.
    void AddInstaller(Installer& installer);
    // A data installer that the context keeps.
    void AddInstaller(std::shared_ptr<Installer> installer);

    // Once, after the scene under this object has been built.
    void Run();
    [[nodiscard]] bool IsRunning() const { return _container != nullptr; }

    // The container; only once Run has begun.
    [[nodiscard]] DiContainer& Container() const;

    void OnDestroy() override;

protected:
    // The parent of this context's container, or null.
    [[nodiscard]] virtual DiContainer* ParentContainer() const = 0;

private:
    std::vector<Installer*> _installers;
    std::vector<std::shared_ptr<Installer>> _ownedInstallers;
    std::unique_ptr<DiContainer> _container;
};

} // namespace brindo
