// Installing, injecting, waking and initialising a context's scene.
#include "platform/di/Context.h"

#include "platform/engine/GameObject.h"

#include <cassert>

namespace brindo {

void Context::AddInstaller(Installer& installer)
{
    assert(!IsRunning() && "installers are added before the context runs");
    _installers.push_back(&installer);
}

void Context::AddInstaller(std::shared_ptr<Installer> installer)
{
    // The shared pointer keeps the installer alive, so the raw pointer put in the list stays valid
    // until Run uses it.
    _ownedInstallers.push_back(installer);
    AddInstaller(*installer);
}

void Context::Run()
{
    assert(!IsRunning() && "a context runs once");
    // IsRunning is true from here on, so installers and injected components can already call
    // Container.
    _container = std::make_unique<DiContainer>(ParentContainer());
    _container->SetDefaultParent(&transform());
    for (Installer* installer : _installers) _container->Install(*installer);
    // Only the raw pointers go; installers the context owns live as long as it does.
    _installers.clear();
    _container->Inject(gameObject());
    gameObject().SetActive(true);
    _container->Initialize();
}

DiContainer& Context::Container() const
{
    assert(IsRunning() && "the context's container exists once Run has begun");
    return *_container;
}

void Context::OnDestroy()
{
    if (!_container) return;
    // Disposed while _container is still set, so a disposable can reach the container through this
    // context; reset clears the pointer before it deletes.
    _container->Dispose();
    _container.reset();
}

} // namespace brindo
