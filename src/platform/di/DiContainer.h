// DiContainer: the dependency-injection container. Bindings map a type (and
// an optional id) to one instance: an instance given, a value copied in, or
// one the container makes on first resolve (AsSingle, FromMethod, a new
// component on a new scene object). A container may have a parent (the
// project container of a scene container); resolving falls back to it.
//
//   container.Bind<TimeManager>().AsSingle();
//   container.Bind<GameViewModel, IInitializable, IDisposable>().AsSingle();
//   container.Bind<int>().WithId("GameClearPoint").FromValue(gameClearPoint);
//   container.Bind<GameMasterController>().FromInstance(gameMaster);
//   TimeManager& clock = container.Resolve<TimeManager>();
//
// Made instances receive injection (IInjectable) before anyone sees them.
// Initialize makes the non-lazy, initialisable and disposable instances and
// calls IInitializable::Initialize in binding order; Dispose (or the end of
// the container) calls IDisposable::Dispose newest first. Refusals are
// InjectionExceptions that name the type and id.
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/InjectionException.h"
#include "platform/di/Installer.h"
#include "platform/di/TypeName.h"
#include "platform/engine/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace brindo {

class DiContainer;
template <typename T>
class BindingBuilder;
template <typename T>
class Lazy;

namespace detail {

// One binding: the contracts it answers for under its id, and how it makes or finds its instance.
struct Binding {
    struct Contract {
        std::type_index type;
        void* (*upcast)(void* concrete);
    };

    std::string id;
    std::string typeName;
    std::vector<Contract> contracts;
    bool nonLazy = false;

    // Sets one of the three instance fields below; called once, on first resolve.
    std::function<void(DiContainer&, Binding&)> make;
    std::shared_ptr<void> owned;
    void* pointer = nullptr;
    Handle<Object> object;
    void* (*fromObject)(Object*) = nullptr;
    bool ownsObject = false;
    bool making = false;
    bool made = false;

    [[nodiscard]] const Contract* Find(std::type_index type) const;
};

template <typename T, typename Contract>
void* Upcast(void* concrete)
{
    return static_cast<Contract*>(static_cast<T*>(concrete));
}

template <typename T>
void* FromObject(Object* object)
{
    return static_cast<T*>(object);
}

} // namespace detail

class DiContainer {
public:
    // Builds an object under the parent it is given and returns it.
    using Template = std::function<GameObject&(Transform& parent)>;

    // The parent must outlive this container.
    explicit DiContainer(DiContainer* parent = nullptr);
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;
    // Disposes (if not done yet), then releases what it made, newest first.
    ~DiContainer();

    [[nodiscard]] DiContainer* Parent() const { return _parent; }

    // Adds a binding of T that also answers for Contracts (bases of T).
    // Complete it with FromInstance, FromValue, FromMethod,
    // FromNewComponentOnNewGameObject or AsSingle.
    template <typename T, typename... Contracts>
    BindingBuilder<T> Bind();

    // The instance bound to T under id here or in a parent; the container
    // itself for DiContainer. Throws when there is none, more than one, or
    // the bound scene object is gone.
    template <typename T>
    [[nodiscard]] T& Resolve(std::string_view id = {})
    {
        if constexpr (std::is_same_v<T, DiContainer>) {
            return *this;
        } else {
            return *static_cast<T*>(Find(typeid(T), id, detail::TypeName<T>(), Need::Required));
        }
    }
    // As Resolve, but null when nothing is bound.
    template <typename T>
    [[nodiscard]] T* TryResolve(std::string_view id = {})
    {
        return static_cast<T*>(Find(typeid(T), id, detail::TypeName<T>(), Need::Optional));
    }

    // Hands the installer this container and runs its InstallBindings.
    void Install(Installer& installer);

    void Inject(IInjectable& target) { target.InjectFrom(*this); }
    // Injects every IInjectable component of the object and its descendants, parents first.
    void Inject(GameObject& root);

    // Builds the template out of sight (inactive), injects it, then moves it
    // under parent (null: a root of the active scene), where it wakes up.
    // Its components thus receive Construct before Awake.
    GameObject& Instantiate(const Template& build, Transform* parent = nullptr);
    // As Instantiate, but the object stays inactive (it wakes when first activated).
    GameObject& InstantiateInactive(const Template& build, Transform* parent = nullptr);

    // Where objects made by the container go (its context's object); null: the active scene's roots.
    void SetDefaultParent(Transform* parent) { _defaultParent = parent; }
    // Expires when the container is destroyed, for holders that may outlive it.
    [[nodiscard]] std::weak_ptr<const bool> Lifetime() const { return _alive; }
    [[nodiscard]] Transform* DefaultParent() const { return _defaultParent.Get(); }

    // Makes non-lazy, initialisable and disposable instances; then calls
    // Initialize on the initialisable ones in binding order. Once.
    void Initialize();
    // Calls Dispose on the disposable instances, newest first. Once; a
    // failing Dispose is logged and the others still run.
    void Dispose();

private:
    template <typename T>
    friend class Lazy;
    enum class Need { Required, Optional };
    struct Match {
        detail::Binding* binding;
        void* (*upcast)(void*);
    };

    void* Find(std::type_index type, std::string_view id, const std::string& typeName, Need need);
    [[nodiscard]] std::vector<Match> FindOwn(std::type_index type, std::string_view id) const;
    void* InstanceOf(detail::Binding& binding);
    [[nodiscard]] static void* LiveInstance(const detail::Binding& binding);
    detail::Binding& AddBinding(std::string typeName);
    GameObject& Build(const Template& build);
    GameObject& Staging();

    DiContainer* _parent;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<detail::Binding*> _madeOrder;
    Handle<Transform> _defaultParent;
    Handle<GameObject> _staging;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    int _children = 0;
    bool _initialized = false;
    bool _disposed = false;
};

} // namespace brindo

#include "platform/di/BindingBuilder.h"

namespace brindo {

template <typename T, typename... Contracts>
BindingBuilder<T> DiContainer::Bind()
{
    static_assert((std::is_base_of_v<Contracts, T> && ...), "every contract must be a base of the bound type");
    detail::Binding& binding = AddBinding(detail::TypeName<T>());
    binding.contracts.push_back({typeid(T), &detail::Upcast<T, T>});
    (binding.contracts.push_back({typeid(Contracts), &detail::Upcast<T, Contracts>}), ...);
    return BindingBuilder<T>(binding);
}

} // namespace brindo
