// Installer: a unit of bindings. DiContainer::Install hands it the container
// and calls InstallBindings; the installer keeps using that container
// through Container() afterwards (for example in its own start step).
// A scene installer is a component that also derives Installer; a data
// installer is a plain object that the context owns.
#pragma once

#include <cassert>

namespace brindo {

class DiContainer;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;

protected:
    [[nodiscard]] DiContainer& Container() const
    {
        assert(_container != nullptr && "the installer has not been installed into a container yet");
        return *_container;
    }

private:
    friend class DiContainer;
    DiContainer* _container = nullptr;
};

} // namespace brindo
